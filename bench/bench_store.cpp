// One saveRecord against raw SQLite doing the same transaction and a raw 14 KB write + fdatasync.
#include "controller/DocumentCommands.h"
#include "controller/Recalculation.h"
#include "store/RecordStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace tfx;

namespace {

// Lets DocumentCommands run without a window: a box is printed to stderr and answered with its
// default, so an unexpected question shows in the output and does not block the run.
class NullUserInterface : public UserInterface
{
public:
    int messageBox(const QString &caption, const QString &text, MessageIcon, int, int defaultButton) override
    {
        std::fprintf(stderr, "unexpected box %s: %s\n", qPrintable(caption), qPrintable(text));
        return defaultButton;
    }
    int choiceBox(const QString &caption, const QString &text, MessageIcon, const QStringList &,
        int defaultChoice) override
    {
        std::fprintf(stderr, "unexpected box %s: %s\n", qPrintable(caption), qPrintable(text));
        return defaultChoice;
    }
    bool fileDialog(FileDialogKind, const QString &, const QString &, QString &) override { return false; }
    // Must not return to its caller, so it ends the process with status 1.
    [[noreturn]] void halt(const QString &text) override
    {
        std::fprintf(stderr, "halt: %s\n", qPrintable(text));
        std::exit(1);
    }
    void beep() override { }
    void openUrl(const QString &) override { }
};

// Per-iteration wall-clock samples of each benchmark, for the medians, p99 and ratios at the end.
std::map<std::string, std::vector<double>> &samples()
{
    // A map keeps references to its values valid while other names are added; timed and
    // BM_Interleaved hold such references through their loops.
    static std::map<std::string, std::vector<double>> all;
    return all;
}

// Nearest rank, with p from 0 to 1; an empty list gives 0. For ten values, p = 0.5 gives 4.5,
// rounded to index 5, the sixth smallest; p = 0.99 gives 8.91, rounded to index 9, the largest.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    // Sorts the function's own copy, so the caller's samples keep the order in which they were
    // taken.
    std::sort(values.begin(), values.end());
    const std::size_t index
        = std::min(values.size() - 1, std::size_t(std::llround(p * double(values.size() - 1))));
    return values[index];
}

// Times each iteration of `body` (not `setup`) and reports its median and 99th percentile in
// microseconds. Only the final run of a benchmark keeps its samples.
template<typename Setup, typename Body>
void timed(benchmark::State &state, const char *name, Setup setup, Body body)
{
    std::vector<double> &mine = samples()[name];
    // The library calls a benchmark again with more iterations until its minimum time is reached;
    // this drops the samples of the shorter trial runs.
    mine.clear();
    for ([[maybe_unused]] auto _ : state) {
        // Pausing keeps setup out of the library's own time. The clock around body is separate: it
        // gives one value per iteration, which a percentile needs and an average cannot supply.
        state.PauseTiming();
        setup();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        body();
        const auto end = std::chrono::steady_clock::now();
        // Stored after the end is taken, so that growth of the vector is not part of the sample.
        mine.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    state.counters["median_us"] = percentile(mine, 0.5);
    state.counters["p99_us"] = percentile(mine, 0.99);
}

// The starting record of both OurSave and RawSqliteSave, so that the two begin with the same
// content.
BudgetRecord sampleRecord()
{
    BudgetRecord record;
    record.setIncome(3000);
    record.setExpense(Column::Left, 1, Money::fromUnits(1200));
    record.setBalance(1, Money::fromUnits(5000));
    record.setRate(1, Money::fromUnits(1800));
    return record;
}

// The program's own save: DocumentCommands on a real document, as the sheet calls it after a Tab.
struct OurSave
{
    // The order of these members matters: settings needs the folder's path and commands needs the
    // three before it. Destruction runs in reverse after the destructor has closed the document,
    // so the folder goes last.
    QTemporaryDir dir;
    ProgramState program;
    NullUserInterface ui;
    SettingsFile settings {dir.path()};
    DocumentCommands commands {program, ui, settings};
    int units = 0;

    OurSave()
    {
        program.documentPath = dir.filePath(QStringLiteral("bench.tfx"));
        {
            // The inner block ends this store's life before openDocument turns to the same path.
            RecordStore store;
            store.create(program.documentPath);
            store.open(program.documentPath);
            store.add(sampleRecord());
        }
        commands.openDocument();
    }
    ~OurSave() { commands.closeDocument(); }
    // What a Tab does before the save: a new value, recalculated into the snapshot.
    void prepare()
    {
        // A different income each time, so that no save is handed the record it saved before.
        program.record.setIncome(++units);
        recalculate(program);
    }
    void save() { commands.saveRecord(); }
};

// Raw SQLite doing the program's transaction, same settings: the row updated in place, as a save
// does; or, beside it, deleted and inserted again, as saves did before.
template<bool InPlace> struct RawSqliteSave
{
    QTemporaryDir dir;
    sqlite3 *db = nullptr;
    sqlite3_stmt *remove = nullptr;
    sqlite3_stmt *insert = nullptr;
    sqlite3_stmt *update = nullptr;
    // The constructor's INSERT into the empty table gives its row seq 1.
    sqlite3_int64 current = 1;
    BudgetRecord record = sampleRecord();
    int units = 0;

    RawSqliteSave()
    {
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("raw.db")));
        sqlite3_open(path.constData(), &db);
        // The journal and sync settings come first, so they already hold for the table's creation.
        // EXTRA also syncs the folder after the rollback journal is deleted. The zero-filled row
        // gives the first save something to update or delete.
        sqlite3_exec(db,
            "PRAGMA journal_mode=DELETE; PRAGMA synchronous=EXTRA; "
            "CREATE TABLE r(seq INTEGER PRIMARY KEY, image BLOB NOT NULL); INSERT INTO r(image) "
            "VALUES(zeroblob(13982))",
            nullptr, nullptr, nullptr);
        // The row statements are prepared once here, so a save does not spend its time parsing
        // them; only BEGIN and COMMIT are parsed on each save.
        sqlite3_prepare_v2(db, "DELETE FROM r WHERE seq = ?1", -1, &remove, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO r(image) VALUES(?1)", -1, &insert, nullptr);
        sqlite3_prepare_v2(db, "UPDATE r SET image = ?1 WHERE seq = ?2", -1, &update, nullptr);
    }
    ~RawSqliteSave()
    {
        // Statements go before the connection, because sqlite3_close refuses to close one that
        // still has unfinalized statements.
        sqlite3_finalize(remove);
        sqlite3_finalize(insert);
        sqlite3_finalize(update);
        sqlite3_close(db);
    }
    void prepare() { record.setIncome(++units); }
    void save()
    {
        // IMMEDIATE takes the write lock at once instead of at the first change.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (InPlace) {
            // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the bytes
            // must stay unchanged until the step is done.
            sqlite3_bind_blob(update, 1, record.bytes().data(), kRecordSize, SQLITE_STATIC);
            sqlite3_bind_int64(update, 2, current);
            sqlite3_step(update);
            // A statement that was stepped must be reset before the next save can bind new values
            // to it.
            sqlite3_reset(update);
        } else {
            sqlite3_bind_int64(remove, 1, current);
            sqlite3_step(remove);
            sqlite3_reset(remove);
            sqlite3_bind_blob(insert, 1, record.bytes().data(), kRecordSize, SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
            // The table was just emptied and seq has no AUTOINCREMENT, so SQLite gives out 1
            // again; reading the number back ties the next DELETE to the row that is really there.
            current = sqlite3_last_insert_rowid(db);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
};

// The floor: the record's bytes written in place and made durable.
struct RawWrite
{
    QTemporaryDir dir;
    int fd = -1;
    std::vector<char> bytes = std::vector<char>(kRecordSize, 'x');

    RawWrite()
    {
        // The file starts empty: the first save extends it, and later ones overwrite the same
        // range.
        fd = ::open(QFile::encodeName(dir.filePath(QStringLiteral("raw.bin"))).constData(),
            O_RDWR | O_CREAT | O_TRUNC, 0600);
    }
    ~RawWrite() { ::close(fd); }
    void prepare() { ++bytes[0]; }
    void save()
    {
        // Offset 0 on each call keeps the write in place without a seek. A short write or a failed
        // sync aborts, since its time would not be that of a durable save.
        if (::pwrite(fd, bytes.data(), bytes.size(), 0) != qint64(bytes.size()) || ::fdatasync(fd) != 0)
            std::abort();
    }
};

// Fixture needs prepare() and save(). It is built once per call, before the timed loop, so
// creating files and opening databases is not measured.
template<typename Fixture> void run(benchmark::State &state, const char *name)
{
    Fixture fixture;
    timed(
        state, name, [&] { fixture.prepare(); }, [&] { fixture.save(); });
}

void BM_SaveRecord(benchmark::State &state)
{
    run<OurSave>(state, "saveRecord");
}
void BM_RawSqliteSave(benchmark::State &state)
{
    run<RawSqliteSave<true>>(state, "raw SQLite");
}
void BM_RawWriteFdatasync(benchmark::State &state)
{
    run<RawWrite>(state, "write+fdatasync");
}

// The three in turn within each iteration, so that they meet the same disk: the ratios come from here.
void BM_Interleaved(benchmark::State &state)
{
    // Four savers take part in each round, each in a temporary folder of its own.
    OurSave ours;
    RawSqliteSave<true> sqlite;
    RawSqliteSave<false> reinserted;
    RawWrite raw;
    std::vector<double> &a = samples()["interleaved saveRecord"];
    std::vector<double> &b = samples()["interleaved raw SQLite"];
    std::vector<double> &c = samples()["interleaved write+fdatasync"];
    std::vector<double> &d = samples()["interleaved raw delete+insert"];
    a.clear();
    b.clear();
    c.clear();
    d.clear();
    // Preparation runs before the clock starts. The library's timer is not paused here, so its own
    // figure covers all four savers with their preparation; the samples are what tell them apart.
    auto time = [](auto &fixture, std::vector<double> &into) {
        fixture.prepare();
        const auto start = std::chrono::steady_clock::now();
        fixture.save();
        into.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    };
    for ([[maybe_unused]] auto _ : state) {
        time(ours, a);
        time(sqlite, b);
        time(raw, c);
        time(reinserted, d);
    }
}

// Real time, because a save mostly waits for the disk and CPU time would leave that wait out.
BENCHMARK(BM_SaveRecord)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_RawSqliteSave)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_RawWriteFdatasync)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Interleaved)->UseRealTime()->MinTime(4.0);

} // namespace

int main(int argc, char **argv)
{
    // Initialize takes the flags it knows out of argv, so whatever is left is reported as
    // unrecognized and ends the program with status 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Holds entries only for benchmarks that ran, so a filter on the command line shortens the
    // table.
    const auto &all = samples();
    std::printf("\n%-30s %8s %10s %10s\n", "per save", "samples", "median us", "p99 us");
    for (const auto &[name, values] : all)
        std::printf("%-30s %8zu %10.1f %10.1f\n", name.c_str(), values.size(), percentile(values, 0.5),
            percentile(values, 0.99));
    const char *ours = "interleaved saveRecord";
    const char *sqlite = "interleaved raw SQLite";
    const char *disk = "interleaved write+fdatasync";
    // at() throws on an absent name, so the ratios are printed only if the interleaved benchmark
    // ran.
    if (all.count(ours) && all.count(sqlite) && all.count(disk)) {
        for (double p : {0.5, 0.99}) {
            const double a = percentile(all.at(ours), p);
            const double b = percentile(all.at(sqlite), p);
            const double c = percentile(all.at(disk), p);
            // These are ratios of percentiles, not percentiles of each round's ratio: medians of
            // 300, 200 and 100 us print 1.50x, 3.00x and 2.00x.
            std::printf("p%-2.0f saveRecord / raw SQLite = %.2fx, saveRecord / write+fdatasync = %.2fx, raw "
                        "SQLite / write+fdatasync = %.2fx\n",
                p * 100, a / b, a / c, b / c);
            if (all.count("interleaved raw delete+insert"))
                std::printf("    raw delete+insert / raw SQLite in place = %.2fx\n",
                    percentile(all.at("interleaved raw delete+insert"), p) / b);
        }
    }
    return 0;
}
