// Line names kept with a budget: stored beside the record, shown while it is open and never written to
// tfx.ini, taken back by Undo, shown by tfx-export, and ignored or refused when what is stored is not ours.
#include "app/ExportCommand.h"
#include "budget/ExampleBudget.h"
#include "controller/Controller.h"
#include "controller/RecordHistory.h"
#include "controller/SheetControls.h"
#include "labels/LineNames.h"
#include "platform/DataFiles.h"
#include "store/RecordStore.h"

#include "support/ReadOnlyDirectory.h"
#include "support/ScriptedUserInterface.h"
#include "support/StoredRecords.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include <sqlite3.h>

using namespace tfx;

namespace {

using test::fileBytes;

// Follows a budget's own line names from the bytes stored in its document to the labels on the
// sheet and to the export. Helpers lay down a document with or without names and read it back
// through a separate RecordStore, while the LineNamesTest fixture runs a whole Controller on it
// with a scripted user interface. Its tfx.ini holds other names for the same lines, so each label
// shows which source it came from. Many tests also compare files byte for byte, so a snapshot has
// to be taken after the setup and before the action under test.
const QString kIni = QString::fromLatin1(kSettingsFileName);

// Gives an equal record at each call, so tests can compare against a new budget() instead of
// keeping the first. The undo texts further down start from its income of 3100.
BudgetRecord budget()
{
    BudgetRecord record;
    record.setIncome(3100);
    record.setExpense(Column::Left, 2, Money::fromUnits(950));
    record.setBalance(1, Money::fromUnits(12000));
    record.setRate(1, Money::fromUnits(690));
    return record;
}

// The forty labels as the document would keep them: the defaults with `renamed` over them.
QByteArray namesWith(const std::map<int, QString> &renamed)
{
    // Starts from the built-in labels, not those of tfx.ini, so lines that are not renamed hold
    // their default: label 39 is "Other" here.
    Labels labels = builtInLabels();
    for (const auto &[n, name] : renamed)
        labels.text[std::size_t(n)] = fitLabel(name, Labels::labelWidth(n));
    return lineNamesBytes(labels);
}

// Label 31 is debt 1 and label 2 an expense line. Both names differ from the defaults ("Car 1",
// "Rent") and from the fixture's tfx.ini ("Credit Ca", "Lodging"), so a label on the sheet betrays
// its source.
const std::map<int, QString> kBudgetNames = {{31, QStringLiteral("Car loan")}, {2, QStringLiteral("Flat")}};

// Runs `sql` on the document at `path`, as another program would.
void runSql(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    // Copied before sqlite3_free releases the message, because the assertion at the end still
    // prints it.
    const std::string why = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    // Checked only after closing, since a failed ASSERT returns at once and would leave the
    // connection open.
    ASSERT_EQ(rc, SQLITE_OK) << why;
}

// How a document is laid down for a case.
enum class Kept { Version1, Version2, Names };

// The file's version follows from what is stored in it: a plain record is version 1, plan settings
// make it 2 and line names make it 3. The names argument is used only for Kept::Names.
void writeBudget(const QString &path, Kept kept, const QByteArray &names = namesWith(kBudgetNames))
{
    test::writeDocument(path, {budget()});
    if (kept == Kept::Version1)
        return;
    RecordStore store;
    store.open(path);
    ASSERT_EQ(store.errorCode(), NoError);
    if (kept == Kept::Version2)
        store.setPlanSettings(R"({"order": "rate"})");
    else
        store.setLineNames(names);
    // Checked before closing, so that a failed write of the settings or names is reported here and
    // not as a puzzling label later.
    ASSERT_EQ(store.errorCode(), NoError);
    store.close();
}

// What a document holds beside its record. The names stay raw bytes, so a test can compare them
// exactly or ask lineNamesFromBytes whether they count as names.
struct Stored
{
    int version = 0;
    QByteArray names;
    QByteArray plan;
};

// Opens read-only, so that looking does not disturb a file that is compared byte for byte. It uses
// EXPECT because ASSERT cannot be used in a function that returns a value.
Stored storedIn(const QString &path)
{
    RecordStore store;
    store.open(path, AccessMode::ReadOnly);
    EXPECT_EQ(store.errorCode(), NoError) << store.errorText().toStdString();
    Stored s;
    s.version = store.formatVersion();
    s.names = store.lineNames();
    s.plan = store.planSettings();
    return s;
}

// Labels and captions are filled with blanks to their width, which would otherwise have to be
// repeated in each expectation.
QString trimmed(const QString &label)
{
    return label.trimmed();
}

// One program in a private folder, its tfx.ini that of another computer, with two debts and an expense
// line renamed there, and the document it opens remembered.
class LineNamesTest : public ::testing::Test
{
protected:
    // Both initialisers use m_dir's path, so m_dir has to stay declared ahead of m_here and
    // m_settings.
    LineNamesTest()
        : m_here(m_dir.path())
        , m_settings(m_dir.path())
    { }

    // Stores the three names and the remembered document in a single write. "Credit Ca" and
    // "Student L" are exactly nine characters, the width of these labels, so they read back uncut.
    void writeIni(const QString &document)
    {
        ASSERT_EQ(m_settings.write(
                      {{QStringLiteral("field31"), QStringLiteral("f31"), QStringLiteral("Credit Ca")},
                          {QStringLiteral("field39"), QStringLiteral("f39"), QStringLiteral("Student L")},
                          {QStringLiteral("field2"), QStringLiteral("f2"), QStringLiteral("Lodging")},
                          {QStringLiteral("CurrentFile"), QStringLiteral("LedgerbookFile"),
                              QFileInfo(document).absoluteFilePath()}},
                      kIni),
            SettingsWrite::Written);
    }

    // The program started on `document`, which is remembered in tfx.ini. The start writes only what it
    // always writes there (the budgets opened); from then on tfx.ini is compared byte for byte.
    Controller &start(const QString &document)
    {
        // The file has to be complete before startUp(), which takes both the document to open and
        // the labels from it.
        writeIni(document);
        m_controller.emplace(m_ui, m_settings);
        m_controller->startUp();
        // Without this check a controller that opened some other budget, or none, could still
        // satisfy later assertions about tfx.ini's names.
        EXPECT_EQ(QFileInfo(m_controller->state().documentPath).absoluteFilePath(),
            QFileInfo(document).absoluteFilePath());
        const auto stored = [this](int n) {
            return m_settings.read(Labels::sectionName(n), Labels::keyName(n), QString(), kIni);
        };
        // Read from the file and not from the controller: even when the document's own names are
        // on the sheet, the start must leave tfx.ini's in place.
        EXPECT_EQ(stored(31), QStringLiteral("Credit Ca"));
        EXPECT_EQ(stored(39), QStringLiteral("Student L"));
        EXPECT_EQ(stored(2), QStringLiteral("Lodging"));
        // Taken last, after everything the start writes; iniUnchanged() means nothing before this
        // point.
        m_iniBefore = fileBytes(m_settings.pathOf(kIni));
        return *m_controller;
    }

    QString label(int n) const { return trimmed(m_controller->state().labels.text[std::size_t(n)]); }
    QString caption(int n) const { return trimmed(m_controller->state().labels.caption[std::size_t(n)]); }
    bool iniUnchanged() const { return fileBytes(m_settings.pathOf(kIni)) == m_iniBefore; }
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // The editor the program opens for label `n`, which renames it to `name` and is left as `editing`
    // says (by default OK with the choice as it opened).
    void edit(int n, const QString &name, std::optional<LabelEditing> editing = std::nullopt)
    {
        // The hook stands in for the user's typing. The fixed width of 9 suits every label except
        // 10, which is 15 wide.
        m_ui.whenEditingLabels(
            [n, name](Labels &labels) { labels.text[std::size_t(n)] = fitLabel(name, 9); });
        if (editing)
            m_ui.leaveNextLabelEditor(*editing);
        // Each editor covers its own range, 1 to 30 for expenses and 31 to 40 for debts, so the
        // label number decides which command runs.
        m_controller->run(n <= 30 ? Command::ExpenseLabels : Command::DebtLabels);
        // Cleared so that an editor opened later in the same test does not rename the line again.
        m_ui.whenEditingLabels(nullptr);
    }

    QTemporaryDir m_dir;
    test::ScopedCurrentDirectory m_here;
    ScriptedUserInterface m_ui;
    SettingsFile m_settings;
    // Optional, so one test can shut the program down and start it anew for each case. It is built
    // from m_ui and m_settings and declared after them, so it is destroyed first.
    std::optional<Controller> m_controller;
    QByteArray m_iniBefore;
};

} // namespace

// The first half sends labels through lineNamesBytes and back; the second feeds hand-made JSON to
// the reader, which either yields all forty names or none.
TEST(LineNamesFormat, NamesSurviveTheirTextCutToTheirWidthAndAnythingElseIsNone)
{
    Labels labels = builtInLabels();
    // Exactly 15 characters: label 10 must keep its greater width on the way through.
    labels.text[10] = fitLabel(QStringLiteral("Car payment 15c"), 15);
    labels.text[12] = fitLabel(QString(), 9);
    // An accented letter and a character that QString holds as two UTF-16 units; both have to
    // survive the conversion to bytes.
    labels.text[33] = fitLabel(QStringLiteral("Caf\u00e9 \U0001F3E0"), 9);
    const std::optional<LineNames> back = lineNamesFromBytes(lineNamesBytes(labels));
    ASSERT_TRUE(back.has_value());
    for (int n = 1; n <= Labels::kCount; ++n)
        EXPECT_EQ((*back)[std::size_t(n)], labels.text[std::size_t(n)]) << n;

    QJsonArray forty;
    for (int n = 1; n <= Labels::kCount; ++n)
        forty.append(n == 3 ? QStringLiteral("Electricity bill") : QStringLiteral("x"));
    // Wraps an array the way the stored form does, under the key "names", so that the faulty
    // arrays below differ from a good one in a single point.
    const auto bytesOf = [](const QJsonArray &names) {
        return QJsonDocument(QJsonObject {{QStringLiteral("names"), names}}).toJson();
    };
    const std::optional<LineNames> cut = lineNamesFromBytes(bytesOf(forty));
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ((*cut)[3], QStringLiteral("Electrici")) << "cut to the label's width, as tfx.ini's are";

    // Each variant is a copy, so removing a name here or putting in a number below leaves forty
    // itself complete.
    QJsonArray short39 = forty;
    short39.removeLast();
    QJsonArray withNumber = forty;
    // Index 5 is the sixth name. One entry of the wrong type spoils the whole set; it is not
    // skipped or replaced by a default.
    withNumber[5] = 7;
    const struct
    {
        const char *name;
        QByteArray bytes;
    } none[] = {
        {"nothing", {}},
        {"not JSON", "\x00\xff names"},
        {"an array alone", QJsonDocument(forty).toJson()},
        {"39 names", bytesOf(short39)},
        {"a number among them", bytesOf(withNumber)},
    };
    for (const auto &c : none) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(lineNamesFromBytes(c.bytes).has_value());
    }
}

TEST(LineNamesHistory, ANamesStepSwapsTheNamesAndLeavesTheRecordAndAReadingKeepsThem)
{
    const QByteArray a = namesWith({{31, QStringLiteral("Car loan")}});
    const QByteArray b = namesWith({{31, QStringLiteral("Auto loan")}});
    BudgetRecord changed = budget();
    changed.setIncome(4000);
    RecordHistory history;
    // The state the history starts from; it is no step itself, so undo can return to it but not go
    // past it.
    history.reset(budget(), a);
    EXPECT_FALSE(history.namesSaved(a)) << "the same names are no step";
    ASSERT_TRUE(history.namesSaved(b));
    // The names step is laid first and the record step on top. Undo therefore meets the record
    // first, and the names are still b after it.
    ASSERT_TRUE(history.recordSaved(changed));
    EXPECT_EQ(history.undo(), budget());
    EXPECT_EQ(history.lastSavedNames(), b);
    EXPECT_EQ(history.undo(), budget()) << "a names step leaves the record as it stands";
    EXPECT_EQ(history.lastSavedNames(), a);
    // Two steps were made and two undone, so a third undo yields nothing.
    EXPECT_FALSE(history.undo());
    EXPECT_EQ(history.redo(), budget());
    EXPECT_EQ(history.lastSavedNames(), b);

    // Read again with another record (after the report): the history starts anew, at the same names.
    history.reread(changed);
    // One names step had been redone and could have been undone again; rereading drops it but
    // keeps the names that were in force.
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.lastSavedNames(), b);
}

TEST_F(LineNamesTest, TheDocumentsOwnNamesWinOverTfxIniWhichStaysAsItWasByteForByte)
{
    const struct
    {
        const char *name;
        Kept kept;
        const char *debt1; // the label of debt 1 while it is open
        const char *line2;
        int version; // after the session
    } cases[] = {
        {"version 1, no names", Kept::Version1, "Credit Ca", "Lodging", 1},
        {"version 2, no names", Kept::Version2, "Credit Ca", "Lodging", 2},
        {"its own names", Kept::Names, "Car loan", "Flat", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString document = path("budget.tfx");
        writeBudget(document, c.kept);
        // Taken before the program starts, so that a write during opening would show up as well as
        // one on closing.
        const QByteArray before = fileBytes(document);
        start(document);
        EXPECT_EQ(label(31), QString::fromLatin1(c.debt1));
        // The caption is checked separately because it is derived from the label and could be left
        // at the old name.
        EXPECT_EQ(caption(31), QString::fromLatin1(c.debt1) + QLatin1Char(':'));
        EXPECT_EQ(label(2), QString::fromLatin1(c.line2));
        // Lines neither names: the document's default or tfx.ini's, as stored.
        EXPECT_EQ(label(39), c.kept == Kept::Names ? QStringLiteral("Other") : QStringLiteral("Student L"));
        // Saved with nothing changed, and closed: not a byte differs, in either file.
        m_controller->run(Command::Exit);
        m_controller->shutDown();
        EXPECT_EQ(fileBytes(document), before);
        EXPECT_TRUE(iniUnchanged());
        // Opening and closing does not raise the version: a version 1 file with no names of its
        // own stays version 1.
        EXPECT_EQ(storedIn(document).version, c.version);
        // The next pass lays a new document at the same path, so the old controller must be gone
        // by then.
        m_controller.reset();
    }
}

TEST_F(LineNamesTest, OkInAnEditorKeepsTheNamesWithTheBudgetOrLeavesThemToTfxIni)
{
    const struct
    {
        const char *name;
        Kept kept;
        int label;
        // The first flag is accepted, meaning OK and not Cancel; the second is keepWithBudget.
        // {false, true} is therefore a Cancel with the choice ticked, which must store nothing.
        LabelEditing editing;
        bool keptAfter; // the document keeps names afterwards
        const char *debt1; // the label of debt 1 afterwards
        // A step exists only where the names in the document changed. Taking them out counts as a
        // change; pressing OK without keeping them, when there were none, does not.
        bool undoable;
    } cases[] = {
        // The scripted editors write no tfx.ini; what OK writes there is the real editors' (GUI tests).
        {"no names, OK", Kept::Version1, 31, {true, false}, false, "Renamed", false},
        {"no names, OK kept", Kept::Version1, 31, {true, true}, true, "Renamed", true},
        {"no names, kept, Cancel", Kept::Version2, 31, {false, true}, false, "Renamed", false},
        {"names, OK kept", Kept::Names, 31, {true, true}, true, "Renamed", true},
        {"names, OK not kept", Kept::Names, 31, {true, false}, false, "Renamed", true},
        // The expense editor took its own lines away: the debt lines are tfx.ini's again.
        {"names, expense editor OK not kept", Kept::Names, 5, {true, false}, false, "Credit Ca", true},
        {"names, Cancel", Kept::Names, 31, {false, false}, true, "Renamed", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString document = path("budget.tfx");
        writeBudget(document, c.kept);
        const Stored before = storedIn(document);
        const BudgetRecord record = test::recordsIn(document).records.at(0);
        start(document);
        edit(c.label, QStringLiteral("Renamed"), c.editing);
        // Holds after Cancel too: the hook changed the label in the controller's state, while the
        // document's names, checked further down, stay as they were.
        EXPECT_EQ(label(c.label), QStringLiteral("Renamed"));
        EXPECT_EQ(label(31), QString::fromLatin1(c.debt1));
        EXPECT_EQ(caption(31), QString::fromLatin1(c.debt1) + QLatin1Char(':'));
        EXPECT_EQ(m_controller->history().canUndo(), c.undoable);
        EXPECT_TRUE(m_ui.boxes().empty());

        const Stored after = storedIn(document);
        const std::optional<LineNames> names = lineNamesFromBytes(after.names);
        // Judged by whether the bytes parse as names, so the test does not depend on how a
        // document without names represents that.
        EXPECT_EQ(names.has_value(), c.keptAfter);
        if (names && c.editing.accepted) {
            EXPECT_EQ(trimmed((*names)[std::size_t(c.label)]), QStringLiteral("Renamed"));
            // The other lines as they were shown: the document's own, or tfx.ini's when it had none.
            EXPECT_EQ(trimmed((*names)[2]),
                c.kept == Kept::Names ? QStringLiteral("Flat") : QStringLiteral("Lodging"));
        }
        if (!c.editing.accepted) {
            // Compared as raw bytes, which also rules out a rewrite of the same names in another
            // form.
            EXPECT_EQ(after.names, before.names);
        }
        // Matters for the version 2 case, whose plan settings share the document with the names.
        EXPECT_EQ(after.plan, before.plan);
        // Storing names brings the file to version 3, but taking them out does not bring it back:
        // the case "names, OK not kept" starts at 3 and ends at 3.
        EXPECT_EQ(after.version, c.editing.keepWithBudget && c.editing.accepted ? 3 : before.version);
        EXPECT_EQ(test::recordsIn(document).records.at(0).image(), record.image())
            << "the record is untouched";
        EXPECT_TRUE(iniUnchanged());
        m_controller->shutDown();
        m_controller.reset();
    }
}

TEST_F(LineNamesTest, UndoAndRedoTakeANamesChangeBackLikeARecordChange)
{
    const QString document = path("budget.tfx");
    // Begins without names, so the undo steps also cover the way back to a document that has none.
    writeBudget(document, Kept::Version1);
    Controller &c = start(document);
    const auto income = [&c](const char *text) {
        const ControlDef *entry = findControl(QStringLiteral("?MOV:INCOME"));
        ASSERT_NE(entry, nullptr);
        // typedTaken must be true, because a refused entry would make no step and shift everything
        // that follows by one.
        ASSERT_TRUE(c.entryAccepted({entry->number, QString::fromLatin1(text)}).typedTaken);
    };
    income("3200");
    edit(31, QStringLiteral("Car loan"), LabelEditing {true, true});
    edit(31, QStringLiteral("Auto loan"), LabelEditing {true, true});
    income("3300");
    // Income to 3200, first names, second names, income to 3300: record and names changes count
    // alike in a single history.
    EXPECT_EQ(c.history().undoSteps(), 4u);

    const struct
    {
        Command command;
        // Describes the next step that Undo would take, not the one just taken. After the first
        // Undo has brought the income back to 3200, it offers the change from Car loan to Auto
        // loan.
        const char *undoText; // after the step
        int income; // stored
        // Null after the third Undo: the step that first gave the document names is reversed by
        // removing them, and the sheet falls back to tfx.ini's "Credit Ca". The income stays at
        // 3200, since that change is a separate step.
        const char *keptDebt1; // the document's name for debt 1; null for none
        const char *shown; // the label of debt 1 on the sheet
    } steps[] = {
        {Command::Undo, "Undo Car loan → Auto loan", 3200, "Auto loan", "Auto loan"},
        {Command::Undo, "Undo line names", 3200, "Car loan", "Car loan"},
        {Command::Undo, "Undo Income: $3,100.00 → $3,200.00", 3200, nullptr, "Credit Ca"},
        {Command::Redo, "Undo line names", 3200, "Car loan", "Car loan"},
        {Command::Redo, "Undo Car loan → Auto loan", 3200, "Auto loan", "Auto loan"},
        {Command::Redo, "Undo Income: $3,200.00 → $3,300.00", 3300, "Auto loan", "Auto loan"},
        {Command::Undo, "Undo Car loan → Auto loan", 3200, "Auto loan", "Auto loan"},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.undoText);
        c.run(s.command);
        // The expected texts contain an arrow, so they have to be decoded as UTF-8.
        EXPECT_EQ(c.history().undoText(c.state().labels), QString::fromUtf8(s.undoText));
        EXPECT_EQ(test::recordsIn(document).records.at(0).income(), s.income);
        const std::optional<LineNames> kept = lineNamesFromBytes(storedIn(document).names);
        ASSERT_EQ(kept.has_value(), s.keptDebt1 != nullptr);
        if (kept) {
            EXPECT_EQ(trimmed((*kept)[31]), QString::fromUtf8(s.keptDebt1));
        }
        EXPECT_EQ(label(31), QString::fromUtf8(s.shown));
        EXPECT_EQ(caption(31), QString::fromUtf8(s.shown) + QLatin1Char(':'));
    }
    EXPECT_TRUE(m_ui.boxes().empty());
    // Seven steps changed the names on the sheet and in the document, and none of them reached
    // tfx.ini.
    EXPECT_TRUE(iniUnchanged());
}

TEST_F(LineNamesTest, ABudgetReplacedByAnotherProgramShowsItsNamesAndMineGoWithMyCopy)
{
    const QString kOpenTheirs = QStringLiteral("Open Theirs");
    const QString kKeepMine = QStringLiteral("Keep Mine as a Copy…");
    // The same conflict is played twice, once for each answer, and each pass builds its own
    // document and controller.
    for (const QString &choice : {kOpenTheirs, kKeepMine}) {
        SCOPED_TRACE(choice.toStdString());
        const QString document = path("budget.tfx");
        writeBudget(document, Kept::Names);
        start(document);
        // As a sync client does: their budget, without names, written beside the file and renamed over it.
        const QString beside = path("budget.tfx.sync");
        writeBudget(beside, Kept::Version1);
        // The old file is removed first because QFile::rename does not overwrite an existing one.
        ASSERT_TRUE(QFile::remove(document) && QFile::rename(beside, document));
        const QByteArray theirs = fileBytes(document);
        // m_ui lives through both passes and keeps counting, so the new box is measured against
        // this number.
        const std::size_t boxesBefore = m_ui.choiceBoxes().size();
        // Queued ahead of time, because the box opens and is answered inside entryAccepted below.
        m_ui.answerNextChoice(choice);
        const QString mine = path("mine.tfx");
        if (choice == kKeepMine)
            m_ui.confirmNextFileDialog(mine);
        const ControlDef *income = findControl(QStringLiteral("?MOV:INCOME"));
        ASSERT_NE(income, nullptr);
        // The entry makes the program save, and that is when it notices the replaced file and
        // asks.
        m_controller->entryAccepted({income->number, QStringLiteral("3300")});
        ASSERT_EQ(m_ui.choiceBoxes().size(), boxesBefore + 1);

        if (choice == kOpenTheirs) {
            // Theirs keeps no names: tfx.ini's are shown, and Undo brings mine back into their file.
            EXPECT_EQ(label(31), QStringLiteral("Credit Ca"));
            EXPECT_EQ(label(2), QStringLiteral("Lodging"));
            m_controller->run(Command::Undo);
            const std::optional<LineNames> kept = lineNamesFromBytes(storedIn(document).names);
            ASSERT_TRUE(kept.has_value());
            EXPECT_EQ(trimmed((*kept)[31]), QStringLiteral("Car loan"));
            EXPECT_EQ(label(31), QStringLiteral("Car loan"));
        } else {
            // My copy keeps the names shown with it; their file is never written.
            EXPECT_EQ(QFileInfo(m_controller->state().documentPath).absoluteFilePath(), mine);
            const std::optional<LineNames> kept = lineNamesFromBytes(storedIn(mine).names);
            ASSERT_TRUE(kept.has_value());
            EXPECT_EQ(trimmed((*kept)[31]), QStringLiteral("Car loan"));
            EXPECT_EQ(label(31), QStringLiteral("Car loan"));
            // Compared with the bytes taken right after the swap: neither the typed income nor the
            // names went into their file.
            EXPECT_EQ(fileBytes(document), theirs);
            // tfx.ini now remembers my copy, and its names are as they were.
            EXPECT_EQ(m_settings.read(QStringLiteral("field31"), QStringLiteral("f31"), QString(), kIni),
                QStringLiteral("Credit Ca"));
        }
        // Only for this choice, since keeping a copy makes tfx.ini remember a new path.
        if (choice == kOpenTheirs) {
            EXPECT_TRUE(iniUnchanged());
        }
        m_controller->shutDown();
        m_controller.reset();
        // Clears the copy away for a following pass; after Open Theirs there is none, and the
        // result of remove is ignored.
        QFile::remove(mine);
    }
}

TEST_F(LineNamesTest, NamesThatAreNotOursAreIgnoredAndLeftAsTheyAreATableOfAnotherShapeIsRefused)
{
    // zeroblob(n) makes SQLite store n zero bytes, so an oversized value needs no literal of that
    // length.
    const QString oversized = QStringLiteral("UPDATE line_names SET names = zeroblob(%1)");
    const struct
    {
        const char *name;
        QString sql;
        // Bad content in a good table still opens with NoError. Only a table whose declaration
        // differs turns the whole document away.
        StoreCode open; // what the store's open says
    } cases[] = {
        {"not JSON", QStringLiteral("UPDATE line_names SET names = X'00FF0102'"), NoError},
        {"39 names", QStringLiteral("UPDATE line_names SET names = CAST('{\"names\": [\"a\"]}' AS BLOB)"),
            NoError},
        {"names as text", QStringLiteral("UPDATE line_names SET names = CAST(names AS TEXT)"), NoError},
        {"a number", QStringLiteral("UPDATE line_names SET names = 12"), NoError},
        {"larger than names of ours", oversized.arg(kMaxLineNamesBytes + 1), NoError},
        {"larger than any value the store reads", oversized.arg(1024 * 1024), NoError},
        {"a table of another shape",
            QStringLiteral(
                "DROP TABLE line_names; CREATE TABLE line_names(id INTEGER PRIMARY KEY, names TEXT)"),
            InvalidRecordDeclaration},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString document = path("budget.tfx");
        writeBudget(document, Kept::Names);
        runSql(document, c.sql);
        // Taken after the SQL has run, so the damaged file is the state that has to be preserved.
        const QByteArray before = fileBytes(document);
        {
            // The inner block closes this store before the controller opens the same file.
            RecordStore store;
            store.open(document);
            ASSERT_EQ(store.errorCode(), c.open) << store.errorText().toStdString();
            if (c.open == NoError) {
                // Whatever lineNames() hands back for such content, it must not parse as names,
                // and asking must not leave an error in the store.
                EXPECT_FALSE(lineNamesFromBytes(store.lineNames()).has_value());
                EXPECT_EQ(store.errorCode(), NoError);
            }
        }
        // start() also checks the document path, so even a refused document remains the one the
        // program refers to.
        start(document);
        // The sheet shows tfx.ini's names, and nothing reaches either file.
        EXPECT_EQ(label(31), QStringLiteral("Credit Ca"));
        m_controller->run(Command::Exit);
        m_controller->shutDown();
        // Leaving the program neither repairs nor clears names it could not read.
        EXPECT_EQ(fileBytes(document), before);
        EXPECT_TRUE(iniUnchanged());
        m_controller.reset();
    }

    // Names stored by the user replace what was there.
    const QString document = path("budget.tfx");
    writeBudget(document, Kept::Names);
    // One byte over the limit, the smallest value that is too large.
    runSql(document, oversized.arg(kMaxLineNamesBytes + 1));
    start(document);
    // Keeping names is an explicit choice by the user, so here the unreadable value is overwritten
    // with a full set.
    edit(31, QStringLiteral("Car loan"), LabelEditing {true, true});
    const std::optional<LineNames> kept = lineNamesFromBytes(storedIn(document).names);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(trimmed((*kept)[31]), QStringLiteral("Car loan"));
    EXPECT_EQ(trimmed((*kept)[39]), QStringLiteral("Student L")) << "the rest as shown: tfx.ini's";
}

TEST_F(LineNamesTest, TheExampleBudgetKeepsItsOwnNamesAgainstWhateverTfxIniSays)
{
    // This is the example that comes with the program, looked up among its candidate places and
    // read without a controller first.
    const QString example = findDataFile(exampleBudgetCandidates());
    ASSERT_FALSE(example.isEmpty());
    const Stored stored = storedIn(example);
    EXPECT_EQ(stored.version, 3);
    const std::optional<LineNames> names = lineNamesFromBytes(stored.names);
    ASSERT_TRUE(names.has_value());
    // Every other line blank: its default name, in the language the program speaks.
    for (int n = 1; n <= Labels::kCount; ++n) {
        // Only the two renamed debts carry text. The other 38 names must be stored blank, because
        // a default written out would fix it in one language.
        const QString expected = n == 31 ? QStringLiteral("Car loan")
            : n == 39                    ? QStringLiteral("Stud loan")
                                         : QString();
        EXPECT_EQ(trimmed((*names)[std::size_t(n)]), expected) << n;
    }

    // Opened on a computer whose tfx.ini renamed those lines, it shows its own.
    const QString copy = path("Example.tfx");
    // The program works on a copy, so the original cannot be altered by the session.
    ASSERT_TRUE(QFile::copy(example, copy));
    start(copy);
    EXPECT_EQ(label(31), QStringLiteral("Car loan"));
    EXPECT_EQ(label(39), QStringLiteral("Stud loan"));
    // tfx.ini says "Lodging" for this line, but a blank name in the document stands for the
    // default and not for tfx.ini's name.
    EXPECT_EQ(label(2), QStringLiteral("Rent"));
    EXPECT_TRUE(iniUnchanged());
}

TEST(LineNamesExport, TfxExportShowsTheDocumentsOwnNamesElseTfxInis)
{
    QTemporaryDir dir;
    SettingsFile settings; // tfx-export's own, in this process's private configuration folder
    ASSERT_EQ(
        settings.write(QStringLiteral("field31"), QStringLiteral("f31"), QStringLiteral("Credit Ca"), kIni),
        SettingsWrite::Written);
    const struct
    {
        const char *name;
        Kept kept;
        const char *debt1;
        const char *line2;
    } cases[] = {
        {"without names", Kept::Version2, "Credit Ca", "Rent"},
        {"with names", Kept::Names, "Car loan", "Flat"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString document = dir.filePath(QStringLiteral("budget.tfx"));
        writeBudget(document, c.kept);
        const QByteArray before = fileBytes(document);
        // Both output forms are made from the same document; the option goes in front of the file
        // name.
        for (const bool csv : {false, true}) {
            QByteArray out;
            QByteArray err;
            QStringList arguments {document};
            if (csv)
                arguments.prepend(QStringLiteral("--csv"));
            ASSERT_EQ(runExport(arguments, out, err), 0) << err.toStdString();
            if (csv) {
                // The commas on both sides make the match exact, so a name that was cut short or
                // carried filling blanks would not be found.
                EXPECT_TRUE(out.contains("debt,DT1," + QByteArray(c.debt1) + ',')) << out.toStdString();
                EXPECT_TRUE(out.contains("expense,E2," + QByteArray(c.line2) + ',')) << out.toStdString();
                continue;
            }
            const QJsonObject json = QJsonDocument::fromJson(out).object();
            // Debt 1 is the only debt with an amount in budget() and is expected first in the
            // list.
            const QJsonArray debts = json.value(QStringLiteral("debts")).toArray();
            ASSERT_FALSE(debts.isEmpty()) << out.toStdString();
            EXPECT_EQ(debts.at(0).toObject().value(QStringLiteral("label")).toString(),
                QString::fromLatin1(c.debt1));
        }
        // Checked after both exports: reading names for output must not write to the document.
        EXPECT_EQ(fileBytes(document), before);
    }
}
