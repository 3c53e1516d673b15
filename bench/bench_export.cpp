// tfx-export timings: a call with the longest debt-free plan beside a plain export of the same document,
// and the plan's JSON text alone.
#include "export/Export.h"
#include "plan/DebtPlan.h"
#include "store/RecordStore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Times the tfx-export program from outside and its JSON plan text from inside. The first
// benchmark writes a ten-debt document to a temporary directory, then runs the program twice in
// each iteration through runExport(), which hands back time, bytes and success, and reports the
// medians and their ratio. The second computes the plan for the same debts once and times only its
// conversion to text.
extern char **environ;

using namespace tfx;

namespace {

// Ten debts of 10,000.00 at 3 % to 30 %: 1,375.00 of interest in the first month. Paying one cent
// more in sheet order (lowest rate first) runs to the 1,200-month limit.
BudgetRecord tenDebts()
{
    BudgetRecord r;
    r.setIncome(2000);
    for (int line = 1; line <= 10; ++line) {
        r.setBalance(line, Money::fromUnits(10000));
        r.setRate(line, Money::fromUnits(std::int64_t(300) * line));
    }
    return r;
}
// The ten rates add up to 165 %, so a month's interest is 10,000.00 x 1.65 / 12 = 1,375.00, plus
// one cent. BM_PlanJson1200Months passes the same amount as 137501 cents; change both together.
const char *const kLongestPlanAmount = "1375.01";

QString writeTenDebtsDocument(const QTemporaryDir &dir)
{
    QString path = dir.filePath(QStringLiteral("ten-debts.tfx"));
    RecordStore store;
    store.create(path);
    store.open(path);
    store.add(tenDebts());
    store.close();
    if (store.errorCode() != NoError) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    return path;
}

struct Call
{
    double ms = 0;
    qsizetype bytes = 0;
    bool succeeded = false;
};

// Runs tfx-export with `arguments`, reading all it prints, as a script reading its output would.
Call runExport(const std::vector<QByteArray> &arguments)
{
    static const QByteArray program = QByteArray(TFX_BUILD_DIR) + "/tfx-export";
    // The pointers borrow from `program` and `arguments`, which outlive the spawn; the list must
    // end with a null pointer.
    std::vector<char *> argv {const_cast<char *>(program.constData())};
    for (const QByteArray &a : arguments)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end before both original descriptors
    // are closed in the child.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    Call call;
    if (spawned != 0) {
        ::close(out[0]);
        return call;
    }
    char buffer[65536];
    // Reads to the end before waiting, since a child blocked on a full pipe would never exit. The
    // end (0) comes only when no write end is open, hence the parent closed its own first.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            call.bytes += n;
        else if (errno != EINTR)
            break;
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    // Taken after the wait, so the time covers start, output and exit.
    call.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    call.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return call;
}

double median(std::vector<double> values)
{
    // Sorts its own copy. An even count gives the upper middle value: of four, the third smallest;
    // none gives 0.
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The two calls in turn within each iteration, so that both meet the same machine.
void BM_ExportCallPlanBesidePlain(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray document = QFile::encodeName(writeTenDebtsDocument(dir));
    std::vector<double> plain;
    std::vector<double> plan;
    Call plainCall;
    Call planCall;
    for ([[maybe_unused]] auto _ : state) {
        plainCall = runExport({document});
        planCall = runExport({"--plan", "sheet", "--amount", kLongestPlanAmount, document});
        if (!plainCall.succeeded || !planCall.succeeded) {
            state.SkipWithError("tfx-export failed");
            return;
        }
        plain.push_back(plainCall.ms);
        plan.push_back(planCall.ms);
    }
    state.counters["plain_median_ms"] = median(plain);
    state.counters["plan_median_ms"] = median(plan);
    state.counters["plan_over_plain"] = median(plan) / median(plain);
    // Sizes come from the last iteration's calls, in units of 1,000 bytes.
    state.counters["plain_KB"] = double(plainCall.bytes) / 1000;
    state.counters["plan_KB"] = double(planCall.bytes) / 1000;
}
// Real time, because the work happens in child processes, which this process's CPU time leaves
// out.
BENCHMARK(BM_ExportCallPlanBesidePlain)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(4.0);

// The JSON of the 1,200-month plan, in process: the text alone, without starting the program.
void BM_PlanJson1200Months(benchmark::State &state)
{
    const DebtPlan plan
        = computePlan(planDebts(tenDebts(), Labels()), Money::fromCents(137501), PlanOrder::Sheet, true);
    qsizetype bytes = 0;
    for ([[maybe_unused]] auto _ : state) {
        const QByteArray json
            = exportPlan(QStringLiteral("ten-debts.tfx"), plan, {2026, 12}, ExportFormat::Json);
        bytes = json.size();
        benchmark::DoNotOptimize(json.constData());
    }
    state.counters["months"] = plan.months;
    state.counters["KB"] = double(bytes) / 1000;
}
BENCHMARK(BM_PlanJson1200Months)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize() has removed the options it knows; whatever is left ends the run with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
