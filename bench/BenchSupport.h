// What several benchmarks share: a user interface that never shows a box, latency percentiles, a main.
#pragma once

#include "platform/UserInterface.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tfx::bench {

// Answers every box with its default; the benchmarks never reach one.
struct SilentUserInterface : UserInterface
{
    int messageBox(const QString &, const QString &, MessageIcon, int, int defaultButton) override
    {
        return defaultButton;
    }
    int choiceBox(
        const QString &, const QString &, MessageIcon, const QStringList &, int defaultChoice) override
    {
        return defaultChoice;
    }
    bool fileDialog(FileDialogKind, const QString &, const QString &, QString &) override { return false; }
    [[noreturn]] void halt(const QString &) override { std::abort(); }
    void beep() override { }
    void openUrl(const QString &) override { }
};

// The median, 99th percentile and largest of `micros` as the benchmark's counters (sorts `micros`).
inline void reportPercentiles(benchmark::State &state, std::vector<double> &micros)
{
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[std::min(micros.size() - 1, std::size_t(q * double(micros.size())))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

// The main of a benchmark of windows: on the offscreen platform unless another one is asked for.
inline int runWindowBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tfx::bench
