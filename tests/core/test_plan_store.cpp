// The household's plan settings kept with the budget: a version-1 document stays as it is until
// settings are stored, which makes it version 2 beside the untouched record; a document of a later
// version is refused by name; the settings' text survives a round trip and refuses what is out of range.
#include "controller/DocumentCommands.h"
#include "plan/PlanSettingsFormat.h"
#include "store/DocumentFormat.h"
#include "support/ReadOnlyDirectory.h"
#include "support/ScriptedUserInterface.h"
#include "support/StoredRecords.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace tfx;

namespace {

BudgetRecord budget()
{
    BudgetRecord record;
    record.setIncome(3100);
    record.setExpense(Column::Left, 10, Money::fromUnits(329));
    record.setBalance(1, Money::fromUnits(12000));
    // Rates are amounts in hundredths of a percent: 690 is 6.90 %, and 2290 below is 22.90 %.
    record.setRate(1, Money::fromUnits(690));
    record.setBalance(2, Money::fromCents(250075));
    record.setRate(2, Money::fromUnits(2290));
    return record;
}

// Sets a link, a required payment, an order of its own, a one-off amount and a month to finish by,
// so that losing one of them on the way to the document and back shows up when the result is
// compared with a fresh copy.
PlanSettings someSettings()
{
    PlanSettings s;
    setPaidBy(s, 1, 10);
    s.required[1] = Money::fromUnits(75);
    s.order = PlanOrder::Mine;
    s.myOrder = {2, 1};
    s.oneOffs = {{{2027, 4}, Money::fromUnits(1500)}};
    s.payOffBy = YearMonth {2027, 12};
    return s;
}

// Runs `sql` on the document at `path`, as another program would.
void runSql(const QString &path, const char *sql)
{
    // An ASSERT in this helper returns from the helper alone. The calling test goes on, though it
    // is already marked as failed.
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    // The text is copied before it is freed because the assertion below still needs it. SQLite
    // leaves the pointer null when nothing failed, and a std::string can't be built from null.
    const std::string why = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    // Checked only after the close: a failing ASSERT returns at once and would otherwise leave the
    // connection to the document open.
    ASSERT_EQ(rc, SQLITE_OK) << why;
}

// Gives each test its own temporary directory holding a document with one record. The order of the
// members matters: dir comes first because the others take their paths from it, and since members
// are destroyed in reverse, it removes the directory only after the rest are gone. The state, the
// scripted interface and the settings must exist before the commands that are built on them.
class PlanStoreTest : public ::testing::Test
{
protected:
    PlanStoreTest()
        : here(dir.path())
        , settings(dir.filePath(QStringLiteral("config")))
        , commands(state, ui, settings)
    {
        // openDocument is called without a path, so both the path in the state and the file itself
        // have to be in place before a test begins.
        state.documentPath = dir.filePath(QStringLiteral("budget.tfx"));
        test::writeDocument(state.documentPath, {budget()});
    }

    QTemporaryDir dir;
    test::ScopedCurrentDirectory here;
    ProgramState state;
    ScriptedUserInterface ui;
    SettingsFile settings;
    DocumentCommands commands;
};

} // namespace

TEST_F(PlanStoreTest, AVersionOneDocumentStaysAsItIsUntilSettingsAreStored)
{
    // Read before the document is first opened, so that a write made by the opening itself would
    // also be noticed.
    const QByteArray before = test::fileBytes(state.documentPath);
    ASSERT_TRUE(commands.openDocument());
    EXPECT_TRUE(state.planSettings.isEmpty());
    EXPECT_TRUE(planSettingsFromBytes(state.planSettings).isEmpty());
    // Opened, read, saved with nothing changed and closed: not a byte differs.
    state.snapshot.take(state.record);
    commands.saveRecord();
    commands.closeDocument();
    EXPECT_EQ(test::fileBytes(state.documentPath), before);

    RecordStore store;
    store.open(state.documentPath, AccessMode::ReadOnly);
    ASSERT_EQ(store.errorCode(), NoError);
    EXPECT_EQ(store.formatVersion(), 1);
    // Reading settings from a document that has none gives an empty result and is not an error,
    // which is why the error code is checked again afterwards.
    EXPECT_TRUE(store.planSettings().isEmpty());
    EXPECT_EQ(store.errorCode(), NoError);
}

TEST_F(PlanStoreTest, StoredSettingsMakeVersionTwoAndComeBackWithTheRecordUnchanged)
{
    ASSERT_TRUE(commands.openDocument());
    // Kept for the whole test: the record's image is compared with this one after the first store
    // and again after the second.
    const std::vector<BudgetRecord> recordsBefore = test::recordsIn(state.documentPath).records;
    ASSERT_EQ(recordsBefore.size(), 1u);
    EXPECT_TRUE(commands.storePlanSettings(planSettingsBytes(someSettings())));
    EXPECT_TRUE(ui.boxes().empty());
    // Storing also updates the bytes held in the state, so the new settings are there without
    // reopening the document.
    EXPECT_EQ(planSettingsFromBytes(state.planSettings), someSettings());
    commands.closeDocument();

    // The record's bytes are the ones stored before.
    const test::StoredRecords after = test::recordsIn(state.documentPath);
    ASSERT_EQ(after.openCode, NoError);
    ASSERT_EQ(after.records.size(), 1u);
    EXPECT_EQ(after.records[0].image(), recordsBefore[0].image());

    RecordStore store;
    store.open(state.documentPath, AccessMode::ReadOnly);
    ASSERT_EQ(store.errorCode(), NoError);
    EXPECT_EQ(store.formatVersion(), 2);
    EXPECT_EQ(planSettingsFromBytes(store.planSettings()), someSettings());
    store.close();

    // Reopened by the program, the settings are there; stored again, they replace the last.
    state.planSettings = {};
    // The state's copy has just been cleared, so the settings found after this opening can only
    // have come from the document.
    ASSERT_TRUE(commands.openDocument());
    EXPECT_EQ(planSettingsFromBytes(state.planSettings), someSettings());
    PlanSettings fewer;
    fewer.required[0] = Money::fromUnits(50);
    EXPECT_TRUE(commands.storePlanSettings(planSettingsBytes(fewer)));
    commands.closeDocument();
    ASSERT_TRUE(commands.openDocument());
    EXPECT_EQ(planSettingsFromBytes(state.planSettings), fewer);
    EXPECT_EQ(test::recordsIn(state.documentPath).records.at(0).image(), recordsBefore[0].image());
}

// The version decides before the tables do: version 4 is reported as newer even with an unknown
// table beside it, while a version from 1 to 3 whose tables don't match is reported as damaged.
TEST_F(PlanStoreTest, ADocumentOfALaterVersionIsRefusedByItsVersion)
{
    const struct
    {
        const char *name;
        const char *sql;
        StoreCode code;
    } cases[] = {
        {"version 4", "UPDATE tallyfox_format SET version = 4", NewerDocumentFormat},
        {"version 4 with a table of its own",
            "CREATE TABLE budget_goals(id INTEGER); UPDATE tallyfox_format SET version = 4",
            NewerDocumentFormat},
        // Claims a version without its tables: damaged, not newer.
        {"version 2 without the plan table", "UPDATE tallyfox_format SET version = 2",
            InvalidRecordDeclaration},
        {"version 3 without the names table",
            "CREATE TABLE plan_settings(id INTEGER PRIMARY KEY CHECK(id = 1), settings BLOB NOT NULL); "
            "UPDATE tallyfox_format SET version = 3",
            InvalidRecordDeclaration},
        {"version 0", "UPDATE tallyfox_format SET version = 0", InvalidRecordDeclaration},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, so the changes made by one case's SQL don't carry over into
        // the next.
        test::writeDocument(state.documentPath, {budget()});
        runSql(state.documentPath, c.sql);
        // Taken after the SQL has run, so the comparison at the end covers only what the refused
        // opening did.
        const QByteArray bytes = test::fileBytes(state.documentPath);
        RecordStore store;
        store.open(state.documentPath);
        EXPECT_EQ(store.errorCode(), c.code) << store.errorText().toStdString();
        EXPECT_FALSE(store.isOpen());
        if (c.code == NewerDocumentFormat) {
            // Both cases with this code claim version 4. A case with another number would need its
            // own expected version and text here.
            EXPECT_EQ(store.newerFormatVersion(), 4);
            EXPECT_EQ(store.errorText(), QStringLiteral("Made By A Newer Tallyfox (Format Version 4)"));
        }
        // Refused, the file is left exactly as it was.
        EXPECT_EQ(test::fileBytes(state.documentPath), bytes);
    }

    // The program says so, naming the document and its version, and never calls it a stranger.
    test::writeDocument(state.documentPath, {budget()});
    runSql(state.documentPath, "UPDATE tallyfox_format SET version = 4");
    EXPECT_FALSE(commands.openDocument());
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, QStringLiteral("Can't Open TFX"));
    EXPECT_EQ(ui.boxes()[0].text,
        QStringLiteral(
            "The document %1 was made by a newer Tallyfox: its format is version 4, and this Tallyfox "
            "reads versions 1 to 3.  Open it with the newer Tallyfox.")
            .arg(state.documentPath));
    // A refused document is reported in one box and does not halt the program.
    EXPECT_TRUE(ui.halts().isEmpty());
}

TEST(PlanSettingsFormat, SettingsSurviveTheirTextAndValuesOutOfRangeAreLeftOut)
{
    EXPECT_EQ(planSettingsFromBytes(planSettingsBytes(someSettings())), someSettings());
    EXPECT_EQ(planSettingsFromBytes(planSettingsBytes(PlanSettings {})), PlanSettings {});
    EXPECT_EQ(planSettingsFromBytes(QByteArray()), PlanSettings {});
    EXPECT_EQ(planSettingsFromBytes("not json"), PlanSettings {});

    // Each list mixes values to be dropped with values to be kept, so one bad entry must not cost
    // its neighbours. The unknown order and the year 99999 have no line in the expected settings:
    // both fall back to their defaults.
    const QByteArray hostile = R"({"required": [-100, 1.5, 1e20, 500], "paidBy": [31, 10, 10, -1],
        "order": "upside-down", "myOrder": [0, 11, 3, 3, 2],
        "oneOffs": [{"year": 2027, "month": 13, "cents": 100}, {"year": 2027, "month": 5, "cents": -1},
                    {"year": 2027, "month": 6, "cents": 2500}],
        "payOffBy": {"year": 99999, "month": 1}})";
    PlanSettings expected;
    expected.required[3] = Money::fromCents(500);
    expected.paidBy[2] = 10; // one expense line pays one debt: the last that names it
    // Of 0, 11, 3, 3, 2 the first two are no debt lines and the second 3 is a repeat; what remains
    // keeps its order.
    expected.myOrder = {3, 2};
    expected.oneOffs = {{{2027, 6}, Money::fromCents(2500)}};
    EXPECT_EQ(planSettingsFromBytes(hostile), expected);
}
