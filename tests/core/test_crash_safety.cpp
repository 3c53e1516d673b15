// Kills a process in the middle of its saves, again and again, and checks the document each time.
//
// The moments of the kills come from a seed that every run prints ("kill loop seed N"). To replay a
// failed run with the same moments, give that seed back:
//     TFX_KILL_LOOP_SEED=N ./tests/test_crash_safety
// The same seed gives the same waits between the open and the kill; the machine's own timing still
// varies, so a replay meets the failure more often, not always.
#include "budget/BudgetRecord.h"
#include "labels/SettingsFile.h"
#include "store/JournalCheck.h"
#include "store/RecordStore.h"
#include "support/ChildProcess.h"
#include "support/CraftedFiles.h"
#include "support/StoredRecords.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <unistd.h>

using namespace tfx;

namespace {

// The last number announced with `tag` ("b" or "d"), or -1.
long lastAnnounced(const std::string &text, char tag)
{
    long last = -1;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            break; // a line cut by the kill is not an announcement
        if (end - pos > 2 && text[pos] == tag && text[pos + 1] == ' ')
            last = std::stol(text.substr(pos + 2, end - pos - 2));
        pos = end + 1;
    }
    return last;
}

// The seed of the kill moments: `setting` (TFX_KILL_LOOP_SEED) when it is given, else a new one.
struct Seed
{
    quint32 value = 0;
    bool given = false;
    QString error; // the setting is not a number from 0 to 4294967295
};

Seed killLoopSeed(const QByteArray &setting)
{
    Seed seed;
    if (setting.isEmpty()) {
        seed.value = QRandomGenerator::system()->generate();
        return seed;
    }
    seed.given = true;
    bool ok = false;
    const qlonglong number = setting.toLongLong(&ok);
    if (!ok || number < 0 || number > qlonglong(std::numeric_limits<quint32>::max()))
        seed.error = QStringLiteral("TFX_KILL_LOOP_SEED=%1 is not a number from 0 to 4294967295")
                         .arg(QString::fromLocal8Bit(setting));
    else
        seed.value = quint32(number);
    return seed;
}

// A read-write open, as the program's next start does: it rolls back an interrupted save.
test::StoredRecords readDocument(const QString &path)
{
    return test::recordsIn(path, AccessMode::ReadWriteDenyWrite);
}

} // namespace

TEST(CrashSafety, TheKillLoopSeedIsTakenFromTheSettingOrMadeAnew)
{
    struct Case
    {
        const char *setting;
        bool given;
        quint32 value;
        bool error;
    };
    const Case cases[] = {
        {"0", true, 0, false},
        {"12345", true, 12345, false},
        {"4294967295", true, 4294967295u, false},
        {"4294967296", true, 0, true},
        {"-1", true, 0, true},
        {"12x", true, 0, true},
        {"seed", true, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting);
        const Seed seed = killLoopSeed(QByteArray(c.setting));
        EXPECT_EQ(seed.given, c.given);
        EXPECT_EQ(!seed.error.isEmpty(), c.error) << seed.error.toStdString();
        if (!c.error)
            EXPECT_EQ(seed.value, c.value);
        else
            EXPECT_TRUE(seed.error.contains(QString::fromLatin1(c.setting))) << seed.error.toStdString();
    }
    // Without a setting, each run makes its own.
    const Seed a = killLoopSeed({});
    const Seed b = killLoopSeed({});
    EXPECT_FALSE(a.given);
    EXPECT_TRUE(a.error.isEmpty());
    EXPECT_NE(a.value, b.value) << "two runs without a setting drew the same seed";
}

TEST(CrashSafety, KilledSavesLeaveTheLastOrTheNewRecord)
{
    const Seed seed = killLoopSeed(qgetenv("TFX_KILL_LOOP_SEED"));
    ASSERT_TRUE(seed.error.isEmpty()) << seed.error.toStdString();
    std::printf("kill loop seed %u%s (replay with TFX_KILL_LOOP_SEED=%u)\n", seed.value,
        seed.given ? " from TFX_KILL_LOOP_SEED" : "", seed.value);
    (void)std::fflush(stdout); // the seed is also in the test's record and its trace
    RecordProperty("seed", std::to_string(seed.value));
    SCOPED_TRACE("kill loop seed " + std::to_string(seed.value));
    QRandomGenerator random(seed.value);
    const test::Program saveLoop = test::builtProgram(QStringLiteral("tfx_save_loop"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString document = dir.filePath(QStringLiteral("budget.tfx"));
    {
        // A document whose catalogue text must survive every save byte for byte.
        BudgetRecord record;
        record.setString("CAST", QByteArray("kept through every save"));
        ASSERT_TRUE(record.setExpense(Column::Left, 1, Money::fromCents(120000)));
        test::writeDocument(document, {record});
    }

    const test::StoredRecords first = readDocument(document);
    ASSERT_EQ(first.openCode, NoError);
    ASSERT_EQ(first.records.size(), 1u);
    BudgetRecord before = first.records.front();

    QElapsedTimer total;
    total.start();
    int kills = 0;
    int hotJournals = 0;
    int savesCompleted = 0;
    while (kills < 500 && total.elapsed() < 110000) {
        test::ChildProcess child(saveLoop, {document, dir.path()});
        ASSERT_TRUE(child.start()) << child.failure().toStdString();
        const bool opened = child.waitForOutput("o\n", 20000);
        // Kill at a random moment: most land inside a save, some between two.
        ::usleep(static_cast<useconds_t>(random.bounded(15000)));
        child.kill();
        const test::ChildEnd end = child.finish();
        const std::string text = end.out.toStdString();
        ASSERT_TRUE(opened) << "the save loop did not open the document: " << text << "; " << end.describe();
        ++kills;

        const long begun = lastAnnounced(text, 'b');
        const long done = lastAnnounced(text, 'd');
        if (done > 0)
            savesCompleted += int(done - before.income());
        QFileInfo journal(document + QStringLiteral("-journal"));
        if (journal.exists() && journal.size() > 0) {
            ++hotJournals;
            // A real crash's journal is one the store accepts as its own and rolls back.
            const JournalFinding finding = inspectJournal(QFile::encodeName(journal.absoluteFilePath()),
                test::documentPageSize(document), QFileInfo(document).size());
            ASSERT_NE(finding.kind, JournalKind::Foreign)
                << "kill " << kills << ": " << finding.reason.toStdString();
        }

        const test::StoredRecords after = readDocument(document);
        ASSERT_EQ(after.openCode, NoError) << "kill " << kills << " left a document that does not open";
        ASSERT_EQ(after.records.size(), 1u) << "kill " << kills;
        const BudgetRecord &record = after.records.front();
        const long stored = record.income();
        // The stored record is the one of the last finished save, or of the save in flight.
        const long lastGood = done > 0 ? done : long(before.income());
        ASSERT_TRUE(stored == lastGood || (begun > 0 && stored == begun))
            << "kill " << kills << ": stored " << stored << ", last finished " << lastGood << ", in flight "
            << begun;
        BudgetRecord expected = before;
        expected.setIncome(std::int32_t(stored));
        ASSERT_EQ(record.image(), expected.image()) << "kill " << kills;

        // The settings file, rewritten by every open, is always whole.
        SettingsFile settings(dir.path());
        ASSERT_EQ(settings.read(QString::fromLatin1(kCurrentFileSection),
                      QString::fromLatin1(kLedgerbookFileKey), {}, QString::fromLatin1(kSettingsFileName)),
            document);
        before = record;
    }
    EXPECT_GE(kills, 100) << "too few kills in the time allowed";
    RecordProperty("kills", kills);
    RecordProperty("hot_journals", hotJournals);
    RecordProperty("saves_completed", savesCompleted);
    std::printf("kills %d, hot journals rolled back %d, saves completed %d, %lld ms\n", kills, hotJournals,
        savesCompleted, static_cast<long long>(total.elapsed()));
}
