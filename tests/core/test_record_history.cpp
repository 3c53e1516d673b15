// The history of saved record changes: steps, undo and redo, the bound, and the names of the changes.
#include "controller/RecordHistory.h"

#include "labels/SettingsFile.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

using namespace tfx;

namespace {

// Amounts are given in whole cents: 45050 is shown as $450.50 and -500 as $(5.00).
Money cents(std::int64_t c)
{
    return Money::fromCents(c);
}

// The default labels, as a first start loads them.
Labels defaultLabels()
{
    // The directory is new and empty, so no settings file is found and the labels come out as
    // their defaults. It is deleted on return, after the labels have been loaded.
    QTemporaryDir dir;
    SettingsFile settings(dir.path());
    Labels labels;
    loadLabels(labels, settings);
    return labels;
}

// A record told apart from others by its income.
BudgetRecord withIncome(std::int32_t income)
{
    // Everything but the income stays as in a default record, so two records made with the same
    // income are equal and saving one after the other is no step.
    BudgetRecord record;
    record.setIncome(income);
    return record;
}

} // namespace

// Each case makes a history of exactly one step, from the record that "before" prepares to the
// copy that "after" changes, and reads its name from both sides: as Undo first, then as Redo once
// it is undone.
TEST(RecordHistory, ChangesAreNamedByLabelAndShownValues)
{
    struct Case
    {
        const char *what;
        // Runs on a default record and sets the old value. The other function runs on a copy of
        // the result, so it names just the fields that are to change.
        std::function<void(BudgetRecord &)> before;
        std::function<void(BudgetRecord &)> after;
        const char *undo;
    };
    // For the cases whose old value is that of a default record, shown as $0.00.
    const auto nothing = [](BudgetRecord &) {};
    // The units differ by field: expenses and balances are cents, an income is whole dollars (2500
    // gives $2,500.00), and a rate counts hundredths of a percent (1800 gives 18.00%). A tick has
    // no values to show, so setting and clearing it read the same.
    const Case cases[] = {
        {"an amount", [](BudgetRecord &r) { r.setExpense(Column::Left, 2, cents(45050)); },
            [](BudgetRecord &r) { r.setExpense(Column::Left, 2, cents(50000)); },
            "Undo Rent: $450.50 → $500.00"},
        {"a tick (right column, line 1)", nothing, [](BudgetRecord &r) { r.setNeed(Column::Right, 1, 1); },
            "Undo Grocery need"},
        {"a tick cleared", [](BudgetRecord &r) { r.setNeed(Column::Left, 14, 1); },
            [](BudgetRecord &r) { r.setNeed(Column::Left, 14, 0); }, "Undo Food need"},
        {"a rate", [](BudgetRecord &r) { r.setRate(1, Money::fromUnits(1800)); },
            [](BudgetRecord &r) { r.setRate(1, Money::fromUnits(1900)); },
            "Undo Car 1 rate: 18.00% → 19.00%"},
        {"a balance of debt line 10", nothing, [](BudgetRecord &r) { r.setBalance(10, cents(12345678)); },
            "Undo Mortgage balance: $0.00 → $123,456.78"},
        {"the income", [](BudgetRecord &r) { r.setIncome(2500); },
            [](BudgetRecord &r) { r.setIncome(-3000); }, "Undo Income: $2,500.00 → $(3,000.00)"},
        {"the last expense line", nothing,
            [](BudgetRecord &r) { r.setExpense(Column::Right, 15, cents(-500)); },
            "Undo Other: $0.00 → $(5.00)"},
        {"three fields at once", nothing,
            [](BudgetRecord &r) {
                // Set in the order balance, need, income, but expected as income, need, balance:
                // the names come in the history's own order, not in that of the edits.
                r.setBalance(2, cents(100));
                r.setNeed(Column::Left, 1, 1);
                r.setIncome(1);
            },
            "Undo 3 changes (Income, Mortgage need, Car 2 balance)"},
        {"more than three", nothing,
            [](BudgetRecord &r) {
                // Five changed lines: the count covers them all, but the first three alone are
                // named and an ellipsis stands for the rest. Exactly three changes, as in the case
                // above, need no ellipsis.
                for (int line = 1; line <= 5; ++line)
                    r.setExpense(Column::Left, line, cents(line));
            },
            "Undo 5 changes (Mortgage, Rent, Electric, …)"},
        {"a field no one edits on the sheet", nothing, [](BudgetRecord &r) { r.setLong("CHANGEDDATE", 7); },
            "Undo change"},
    };
    const Labels labels = defaultLabels();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        BudgetRecord before;
        c.before(before);
        // Copied after the preparation, so the two records differ by the tested change alone.
        BudgetRecord after = before;
        c.after(after);
        RecordHistory history;
        // Sets the starting record without making a step. Without it the values that "before" sets
        // would count as part of the change.
        history.reset(before);
        ASSERT_TRUE(history.recordSaved(after));
        EXPECT_EQ(history.undoText(labels), QString::fromUtf8(c.undo));
        // With no step on a side, its text is the bare word.
        EXPECT_EQ(history.redoText(labels), QStringLiteral("Redo"));
        // Redo names the same change as the Undo that made it possible.
        ASSERT_TRUE(history.undo());
        // mid(4) cuts off "Undo" and keeps the blank after it: "Undo Grocery need" leaves "
        // Grocery need", which makes "Redo Grocery need".
        EXPECT_EQ(history.redoText(labels), QStringLiteral("Redo") + QString::fromUtf8(c.undo).mid(4));
        EXPECT_EQ(history.undoText(labels), QStringLiteral("Undo"));
    }
}

// The values in the texts are written as the sheet writes them under each number format ("fcurr").
TEST(RecordHistory, ValuesFollowTheNumberFormat)
{
    // The German format puts a no-break space before the euro sign. It looks like a blank but
    // compares unequal to one, so it is spelled out here.
    const QString nb(QChar(0x00A0));
    // The formats differ in more than the currency sign: de_DE swaps point and comma and marks a
    // negative amount with a minus, where the dollar formats use parentheses. Rates keep two
    // digits before the separator, hence 00,00%.
    const struct
    {
        const char *format;
        const char *what;
        std::function<void(BudgetRecord &)> change;
        QString undo;
    } cases[] = {
        {"de_DE", "an amount", [](BudgetRecord &r) { r.setExpense(Column::Left, 2, cents(123456)); },
            QStringLiteral("Undo Rent: 0,00") + nb + QStringLiteral("€ → 1.234,56") + nb
                + QStringLiteral("€")},
        {"de_DE", "a negative income", [](BudgetRecord &r) { r.setIncome(-2500); },
            QStringLiteral("Undo Income: 0,00") + nb + QStringLiteral("€ → -2.500,00") + nb
                + QStringLiteral("€")},
        {"de_DE", "a rate", [](BudgetRecord &r) { r.setRate(1, Money::fromUnits(1850)); },
            QStringLiteral("Undo Car 1 rate: 00,00% → 18,50%")},
        {"en_GB", "a balance", [](BudgetRecord &r) { r.setBalance(10, cents(123456)); },
            QStringLiteral("Undo Mortgage balance: £0.00 → £1,234.56")},
        {"US", "an amount", [](BudgetRecord &r) { r.setExpense(Column::Left, 2, cents(123456)); },
            QStringLiteral("Undo Rent: $0.00 → $1,234.56")},
        {"", "an amount, no format set", [](BudgetRecord &r) { r.setExpense(Column::Left, 2, cents(-500)); },
            QStringLiteral("Undo Rent: $0.00 → $(5.00)")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.format) + ": " + c.what);
        Labels labels = defaultLabels();
        // As the settings hold it, padded to its field.
        labels.currency = QString::fromLatin1(c.format).leftJustified(Labels::kSettingWidth);
        // There is no reset in this test: a new history starts from a default record, which is why
        // every old value below is zero.
        BudgetRecord after;
        c.change(after);
        RecordHistory history;
        ASSERT_TRUE(history.recordSaved(after));
        EXPECT_EQ(history.undoText(labels), c.undo);
        ASSERT_TRUE(history.undo());
        EXPECT_EQ(history.redoText(labels), QStringLiteral("Redo") + c.undo.mid(4));
    }
}

// The labels are passed in with each request for a text, so a step keeps no names: one and the
// same step reads as Cable, then Streaming, then Expense 5 as the label changes under it.
TEST(RecordHistory, NamesFollowTheLabelsOfTheMomentAndNameBlankLabelsByPlace)
{
    Labels labels = defaultLabels();
    RecordHistory history;
    BudgetRecord after;
    after.setExpense(Column::Left, 5, cents(100));
    ASSERT_TRUE(history.recordSaved(after));
    EXPECT_EQ(history.undoText(labels), QStringLiteral("Undo Cable: $0.00 → $1.00"));
    // Labels are padded with blanks to their width; the padding must not show before the colon.
    labels.text[5] = QStringLiteral("Streaming").leftJustified(9);
    EXPECT_EQ(history.undoText(labels), QStringLiteral("Undo Streaming: $0.00 → $1.00"));
    labels.text[5] = QString(9, QLatin1Char(' '));
    EXPECT_EQ(history.undoText(labels), QStringLiteral("Undo Expense 5: $0.00 → $1.00"));

    // Starts from the record saved last, so the rate is the one difference. From a default record
    // the expense going back to zero would be a second change.
    BudgetRecord debt = after;
    debt.setRate(3, Money::fromUnits(250));
    ASSERT_TRUE(history.recordSaved(debt));
    labels.text[33] = QString(9, QLatin1Char(' '));
    // Rates read as their entry shows them.
    EXPECT_EQ(history.undoText(labels), QStringLiteral("Undo Debt 3 rate: 00.00% → 02.50%"));
}

TEST(RecordHistory, UndoAndRedoWalkTheSavedRecordsAndANewChangeDropsTheRedoSide)
{
    const Labels labels = defaultLabels();
    RecordHistory history;
    history.reset(withIncome(0));
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    // With no step to take, undo and redo give back an empty optional, not the current record.
    EXPECT_FALSE(history.undo());
    EXPECT_FALSE(history.redo());

    // Together with the reset to 0 this makes three steps: 0 to 100, 100 to 200 and 200 to 300.
    for (std::int32_t income : {100, 200, 300})
        ASSERT_TRUE(history.recordSaved(withIncome(income)));
    // A save that changed nothing is no step.
    EXPECT_FALSE(history.recordSaved(withIncome(300)));
    EXPECT_EQ(history.undoSteps(), 3u);

    // One move and the state expected after it. The rows share one history, so each builds on
    // where the row before it stopped and their order matters.
    struct Step
    {
        bool undo; // else redo
        std::int32_t income; // of the record given back
        // The two always add up to 3 in these rows, since a move shifts a step from one side to
        // the other and drops none.
        std::size_t undoSteps, redoSteps;
        const char *undoText, *redoText;
    };
    // The incomes walked through are 300, 200, 100, 200, 100, 0, 100. The walk ends with one step
    // to undo and two to redo, which the checks after the loop start from.
    const Step steps[] = {
        {true, 200, 2, 1, "Undo Income: $100.00 → $200.00", "Redo Income: $200.00 → $300.00"},
        {true, 100, 1, 2, "Undo Income: $0.00 → $100.00", "Redo Income: $100.00 → $200.00"},
        {false, 200, 2, 1, "Undo Income: $100.00 → $200.00", "Redo Income: $200.00 → $300.00"},
        {true, 100, 1, 2, "Undo Income: $0.00 → $100.00", "Redo Income: $100.00 → $200.00"},
        {true, 0, 0, 3, "Undo", "Redo Income: $0.00 → $100.00"},
        {false, 100, 1, 2, "Undo Income: $0.00 → $100.00", "Redo Income: $100.00 → $200.00"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.undoText);
        const std::optional<BudgetRecord> record = s.undo ? history.undo() : history.redo();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->income(), s.income);
        // A record given back becomes the one that the next save is compared with. That is why
        // saving 100 after the loop is no step.
        EXPECT_EQ(history.lastSaved(), *record);
        EXPECT_EQ(history.undoSteps(), s.undoSteps);
        EXPECT_EQ(history.redoSteps(), s.redoSteps);
        EXPECT_EQ(history.undoText(labels), QString::fromUtf8(s.undoText));
        EXPECT_EQ(history.redoText(labels), QString::fromUtf8(s.redoText));
    }
    // Saving what Undo gave back is no new step: the redo side stays.
    EXPECT_FALSE(history.recordSaved(withIncome(100)));
    EXPECT_EQ(history.redoSteps(), 2u);

    // At income 100 with two steps to redo, a save of 150 drops both. What remains is 0 to 100 and
    // 100 to 150, so two undos lead to 100 and 0.
    ASSERT_TRUE(history.recordSaved(withIncome(150)));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undoText(labels), QStringLiteral("Undo Income: $100.00 → $150.00"));
    EXPECT_EQ(history.undo()->income(), 100);
    EXPECT_EQ(history.undo()->income(), 0);
    EXPECT_FALSE(history.undo());
}

TEST(RecordHistory, KeepsTheLatestThousandStepsAndNoMore)
{
    RecordHistory history;
    history.reset(withIncome(0));
    // Five saves above the bound, so that the five oldest steps have to give way.
    const std::int32_t saves = std::int32_t(RecordHistory::kMaxSteps) + 5;
    for (std::int32_t income = 1; income <= saves; ++income)
        ASSERT_TRUE(history.recordSaved(withIncome(income)));
    EXPECT_EQ(history.undoSteps(), RecordHistory::kMaxSteps);
    // A step keeps what its save changed, not a whole record: a thousand one-field steps stay in 1 MB.
    const std::size_t held = history.bytesHeld();
    EXPECT_LE(held, std::size_t(1000000));

    // Back step by step to the oldest kept: the first five records are forgotten.
    for (std::int32_t income = saves - 1; income >= 5; --income) {
        const std::optional<BudgetRecord> record = history.undo();
        ASSERT_TRUE(record) << income;
        ASSERT_EQ(record->income(), income);
    }
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.redoSteps(), RecordHistory::kMaxSteps);
    // Undo and redo only move steps from one side to the other: the bound holds for both together.
    EXPECT_EQ(history.bytesHeld(), held);
    // The first redo goes from 5 to 6, the last one back to the newest save.
    for (std::int32_t income = 6; income <= saves; ++income)
        ASSERT_EQ(history.redo()->income(), income);
    EXPECT_FALSE(history.canRedo());
}

// A step keeps only the bytes its save changed: whichever bytes those are, Undo and Redo give back
// every record byte for byte.
TEST(RecordHistory, StepsGiveBackEveryByteWhereverTheChangeLies)
{
    // The change works on the raw image instead of through the setters, so it can reach bytes that
    // belong to no field in particular.
    struct Case
    {
        const char *what;
        std::function<void(std::array<std::uint8_t, kRecordSize> &)> change;
    };
    // Returns a function that changes the one byte at the given place. XOR with a value other than
    // zero changes a byte whatever it held.
    const auto flip = [](std::size_t at) {
        return [at](std::array<std::uint8_t, kRecordSize> &bytes) { bytes[at] ^= 0xA5; };
    };
    const Case cases[] = {
        {"the first byte", flip(0)},
        {"the last byte", flip(kRecordSize - 1)},
        {"every byte",
            [](auto &bytes) {
                for (std::uint8_t &byte : bytes)
                    byte = std::uint8_t(~byte);
            }},
        {"bytes with gaps of every width between them",
            [](auto &bytes) {
                // The gap is raised before the position moves, so the changed bytes are 100, 102,
                // 105, 109 and so on up to 154, with one, two, three and finally nine untouched
                // bytes between them.
                std::size_t at = 100;
                for (std::size_t gap = 0; gap <= 9; ++gap, at += gap + 1)
                    bytes[at] ^= 0xFF;
            }},
        {"a run that ends at the last byte",
            [](auto &bytes) {
                for (std::size_t at = kRecordSize - 300; at < kRecordSize; at += 3)
                    bytes[at] ^= 0x0F;
            }},
    };
    // A record with something in every byte, so that no change can hide behind a zero.
    std::array<std::uint8_t, kRecordSize> base {};
    for (std::size_t i = 0; i < kRecordSize; ++i)
        base[i] = std::uint8_t(i * 7 + 3);
    const auto record = [](const std::array<std::uint8_t, kRecordSize> &bytes) {
        BudgetRecord r;
        // EXPECT and not ASSERT: a fatal check returns without a value, which a function that
        // returns a record does not allow.
        EXPECT_TRUE(r.setImage(QByteArray(reinterpret_cast<const char *>(bytes.data()), kRecordSize)));
        return r;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::array<std::uint8_t, kRecordSize> changed = base;
        c.change(changed);
        std::array<std::uint8_t, kRecordSize> again = changed;
        // One byte in the middle differs from the second record, so the second save is a step of
        // its own in every case.
        again[kRecordSize / 2] ^= 0x11; // a second step after it
        const BudgetRecord first = record(base), second = record(changed), third = record(again);

        RecordHistory history;
        history.reset(first);
        ASSERT_TRUE(history.recordSaved(second));
        ASSERT_TRUE(history.recordSaved(third));
        // The second round starts from records that were themselves rebuilt by undo and redo, so
        // it also shows that walking the steps does not wear them out.
        for (int round = 0; round < 2; ++round) {
            // An empty optional equals no record, so a missing step fails here as well.
            EXPECT_EQ(history.undo(), second);
            EXPECT_EQ(history.undo(), first);
            EXPECT_EQ(history.redo(), second);
            EXPECT_EQ(history.redo(), third);
        }
        EXPECT_EQ(history.lastSaved(), third);
    }
}

TEST(RecordHistory, ResetAndARereadThatDiffersStartANewHistory)
{
    RecordHistory history;
    history.reset(withIncome(1));
    ASSERT_TRUE(history.recordSaved(withIncome(2)));
    ASSERT_TRUE(history.recordSaved(withIncome(3)));
    ASSERT_TRUE(history.undo());

    // The document still holds what was saved last: the history goes on.
    history.reread(withIncome(2));
    EXPECT_EQ(history.undoSteps(), 1u);
    EXPECT_EQ(history.redoSteps(), 1u);

    // It holds something else: no step leads back from it.
    history.reread(withIncome(9));
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.lastSaved().income(), 9);

    ASSERT_TRUE(history.recordSaved(withIncome(10)));
    // Leaves a step on the redo side, so that the reset has something to clear.
    ASSERT_TRUE(history.undo());
    history.reset(withIncome(20));
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.lastSaved().income(), 20);
    // The record given to the reset is the new starting point: saving it again is no change.
    EXPECT_FALSE(history.recordSaved(withIncome(20)));
}
