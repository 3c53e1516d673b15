// One SAVERECORD against raw SQLite doing the same transaction and a raw 14 KB write + fdatasync.
#include "budget/DocumentCommands.h"
#include "budget/Recalculation.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace tfx;

namespace {

class NullUserInterface : public UserInterface
{
public:
    int messageBox(const QString &caption, const QString &text, MessageIcon, int, int defaultButton) override
    {
        std::fprintf(stderr, "unexpected box %s: %s\n", qPrintable(caption), qPrintable(text));
        return defaultButton;
    }
    bool fileDialog(FileDialogKind, const QString &, const QString &, QString &) override { return false; }
    [[noreturn]] void halt(const QString &text) override
    {
        std::fprintf(stderr, "halt: %s\n", qPrintable(text));
        std::exit(1);
    }
    void beep() override { }
    void openUrl(const QString &) override { }
};

class NullSheet : public SheetDisplay
{
public:
    void setTitle(const QString &) override { }
    void redisplay() override { }
};

// Per-iteration wall-clock samples of each benchmark, for the medians, p99 and ratios at the end.
std::map<std::string, std::vector<double>> &samples()
{
    static std::map<std::string, std::vector<double>> all;
    return all;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t index = std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

// Times each iteration of `body` (not `setup`) and reports its median and 99th percentile in
// microseconds. Only the final run of a benchmark keeps its samples.
template<typename Setup, typename Body>
void timed(benchmark::State &state, const char *name, Setup setup, Body body)
{
    std::vector<double> &mine = samples()[name];
    mine.clear();
    for (auto _ : state) {
        state.PauseTiming();
        setup();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        body();
        const auto end = std::chrono::steady_clock::now();
        mine.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    state.counters["median_us"] = percentile(mine, 0.5);
    state.counters["p99_us"] = percentile(mine, 0.99);
}

BudgetRecord sampleRecord()
{
    BudgetRecord record;
    record.setIncome(3000);
    record.setExpense(Column::Left, 1, Money::fromUnits(1200));
    record.setBalance(1, Money::fromUnits(5000));
    record.setRate(1, Money::fromUnits(1800));
    return record;
}

void BM_SaveRecord(benchmark::State &state)
{
    QTemporaryDir dir;
    ProgramState program;
    NullUserInterface ui;
    NullSheet sheet;
    SettingsFile settings(dir.path());
    DocumentCommands commands(program, ui, settings, sheet);
    program.LEDGERBOOKFILE = dir.filePath(QStringLiteral("bench.tfx"));
    commands.LEDGERBOOK().create(program.LEDGERBOOKFILE);
    commands.LEDGERBOOK().open(program.LEDGERBOOKFILE);
    commands.LEDGERBOOK().add(sampleRecord());
    commands.closeDocument();
    commands.OPENLEDGERBOOK();
    int units = 0;
    timed(
        state, "SAVERECORD",
        [&] {
            // What a Tab does before the save: a new value, recalculated into the snapshot.
            program.record.setIncome(++units);
            DISPLAYSELECTION(program, sheet);
        },
        [&] { commands.SAVERECORD(); });
    commands.closeDocument();
}

void BM_RawSqliteSave(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("raw.db")));
    sqlite3 *db = nullptr;
    sqlite3_open(path.constData(), &db);
    sqlite3_exec(db,
        "PRAGMA journal_mode=DELETE; PRAGMA synchronous=EXTRA; "
        "CREATE TABLE r(seq INTEGER PRIMARY KEY, image BLOB NOT NULL); INSERT INTO r(image) "
        "VALUES(zeroblob(13982))",
        nullptr, nullptr, nullptr);
    sqlite3_stmt *remove = nullptr;
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "DELETE FROM r WHERE seq = ?1", -1, &remove, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO r(image) VALUES(?1)", -1, &insert, nullptr);
    sqlite3_int64 current = 1;
    BudgetRecord record = sampleRecord();
    int units = 0;
    timed(
        state, "raw SQLite", [&] { record.setIncome(++units); },
        [&] {
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_bind_int64(remove, 1, current);
            sqlite3_step(remove);
            sqlite3_reset(remove);
            sqlite3_bind_blob(insert, 1, record.bytes().data(), kRecordSize, SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
            current = sqlite3_last_insert_rowid(db);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        });
    sqlite3_finalize(remove);
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

void BM_RawWriteFdatasync(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("raw.bin")));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    std::vector<char> bytes(kRecordSize, 'x');
    timed(
        state, "write+fdatasync", [&] { ++bytes[0]; },
        [&] {
            if (::pwrite(fd, bytes.data(), bytes.size(), 0) != qint64(bytes.size()) || ::fdatasync(fd) != 0)
                std::abort();
        });
    ::close(fd);
}

BENCHMARK(BM_SaveRecord)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_RawSqliteSave)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_RawWriteFdatasync)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const auto &all = samples();
    std::printf("\n%-18s %10s %10s %10s\n", "per save", "samples", "median us", "p99 us");
    for (const char *name : {"SAVERECORD", "raw SQLite", "write+fdatasync"}) {
        const auto found = all.find(name);
        if (found == all.end())
            continue;
        std::printf("%-18s %10zu %10.1f %10.1f\n", name, found->second.size(), percentile(found->second, 0.5),
            percentile(found->second, 0.99));
    }
    if (all.count("SAVERECORD") && all.count("raw SQLite") && all.count("write+fdatasync")) {
        const double ours = percentile(all.at("SAVERECORD"), 0.5);
        const double sqlite = percentile(all.at("raw SQLite"), 0.5);
        const double disk = percentile(all.at("write+fdatasync"), 0.5);
        std::printf("SAVERECORD / raw SQLite      = %.2fx (median)\n", ours / sqlite);
        std::printf("SAVERECORD / write+fdatasync = %.2fx (median)\n", ours / disk);
        std::printf("raw SQLite / write+fdatasync = %.2fx (median)\n", sqlite / disk);
    }
    return 0;
}
