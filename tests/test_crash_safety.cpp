// Kills a process in the middle of its saves, again and again, and checks the document each time.
#include "budget/BudgetRecord.h"
#include "budget/JournalCheck.h"
#include "budget/RecordStore.h"
#include "labels/SettingsFile.h"
#include "support/CraftedJournals.h"
#include "support/StoredRecords.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace tfx;

namespace {

struct Child
{
    pid_t pid = -1;
    int out = -1;
};

Child startSaveLoop(const QString &document, const QString &settingsDir)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const QByteArray doc = document.toLocal8Bit();
    const QByteArray dir = settingsDir.toLocal8Bit();
    char *argv[] = {const_cast<char *>(TFX_SAVE_LOOP), const_cast<char *>(doc.constData()),
        const_cast<char *>(dir.constData()), nullptr};
    Child child;
    if (posix_spawn(&child.pid, TFX_SAVE_LOOP, &actions, nullptr, argv, environ) != 0)
        child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    child.out = pipeFds[0];
    return child;
}

// Reads what the child printed until `stop` appears or `timeoutMs` passes.
bool readUntil(int fd, std::string &text, const std::string &stop, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (text.find(stop) == std::string::npos) {
        const int left = timeoutMs - int(timer.elapsed());
        if (left <= 0)
            return false;
        pollfd p {fd, POLLIN, 0};
        if (::poll(&p, 1, left) <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        text.append(buffer, std::size_t(n));
    }
    return true;
}

void drain(int fd, std::string &text)
{
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, std::size_t(n));
}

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

// A read-write open, as the program's next start does: it rolls back an interrupted save.
test::StoredRecords readDocument(const QString &path)
{
    return test::recordsIn(path, AccessMode::ReadWriteDenyWrite);
}

} // namespace

TEST(CrashSafety, KilledSavesLeaveTheLastOrTheNewRecord)
{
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
    ASSERT_EQ(first.openCode, 0);
    ASSERT_EQ(first.records.size(), 1u);
    BudgetRecord before = first.records.front();

    QElapsedTimer total;
    total.start();
    int kills = 0;
    int hotJournals = 0;
    int savesCompleted = 0;
    auto *random = QRandomGenerator::global();
    while (kills < 500 && total.elapsed() < 110000) {
        Child child = startSaveLoop(document, dir.path());
        ASSERT_GT(child.pid, 0);
        std::string text;
        const bool opened = readUntil(child.out, text, "o\n", 20000);
        // Kill at a random moment: most land inside a save, some between two.
        ::usleep(static_cast<useconds_t>(random->bounded(15000)));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        drain(child.out, text);
        ::close(child.out);
        ASSERT_TRUE(opened) << "the save loop did not open the document: " << text;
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
        ASSERT_EQ(after.openCode, 0) << "kill " << kills << " left a document that does not open";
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
