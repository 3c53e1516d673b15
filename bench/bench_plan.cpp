// Debt-free plan timings: all three orders for ten debts over the longest plan, and one what-if
// keystroke to the plan's window redrawn.
#include "bench/BenchSupport.h"
#include "budget/Calculations.h"
#include "plan/DebtPlan.h"
#include "plan/PlanModel.h"
#include "plan/ui/DebtPlanWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

using namespace tfx;

namespace {

using bench::reportPercentiles;
using bench::SilentUserInterface;

// Ten debts of 10,000.00 at 3 % to 30 %: 1,375.00 of interest in the first month.
BudgetRecord tenDebts(std::int32_t income)
{
    BudgetRecord r;
    r.setIncome(income);
    for (int line = 1; line <= 10; ++line) {
        r.setBalance(line, Money::fromUnits(10000));
        r.setRate(line, Money::fromUnits(std::int64_t(300) * line));
    }
    // A few wants for where to cut.
    for (int line = 1; line <= 6; ++line)
        r.setExpense(Column::Left, line, Money::fromUnits(std::int64_t(20) * line));
    return r;
}

// The ten debts and one cent above their first month's interest: the longest plan they can have.
std::pair<std::vector<PlanDebt>, Money> longestPlan()
{
    const std::vector<PlanDebt> debts = planDebts(tenDebts(0), Labels());
    Money interest;
    for (const PlanDebt &d : debts)
        interest += monthlyInterest(d.balance, d.rate);
    return {debts, interest + Money::fromCents(1)};
}

// With the schedules: the sheet order (lowest rate first) runs to the 1,200-month limit.
void BM_ThreeOrdersTenDebtsLongestPlan(benchmark::State &state)
{
    const auto [debts, amount] = longestPlan();
    std::array<int, 3> months {};
    for ([[maybe_unused]] auto _ : state) {
        const std::array<DebtPlan, 3> plans = comparePlans(debts, amount, true);
        for (std::size_t i = 0; i < plans.size(); ++i)
            months[i] = plans[i].months;
        benchmark::DoNotOptimize(plans);
    }
    state.counters["months_rate"] = months[0];
    state.counters["months_balance"] = months[1];
    state.counters["months_sheet"] = months[2];
}
BENCHMARK(BM_ThreeOrdersTenDebtsLongestPlan)->Unit(benchmark::kMicrosecond);

// The same without the schedules, as the comparison and where to cut compute them.
void BM_ThreeOrdersTenDebtsLongestPlanTotalsOnly(benchmark::State &state)
{
    const auto [debts, amount] = longestPlan();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(comparePlans(debts, amount, false));
}
BENCHMARK(BM_ThreeOrdersTenDebtsLongestPlanTotalsOnly)->Unit(benchmark::kMicrosecond);

// A digit typed into "Pay extra each month" (and taken back the next time), until the window has
// recomputed the three orders and repainted the sentence, the comparison and the chart. The amount
// left is one unit above the interest, so the plan runs for hundreds of months.
void BM_WhatIfKeystrokeRedrawn(benchmark::State &state)
{
    const BudgetRecord record = tenDebts(1376 + 420);
    const PlanModel model(record, calculate(record), Labels(), NumberFormat(), currentMonth());
    SilentUserInterface ui;
    DebtPlanWindow window(model, ui);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    auto *extra = window.findChild<QLineEdit *>(QStringLiteral("PayExtra"));
    extra->setFocus();
    QApplication::processEvents();
    std::vector<double> micros;
    bool typed = false;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(extra, typed ? Qt::Key_Backspace : Qt::Key_5);
        window.repaint();
        const auto end = std::chrono::steady_clock::now();
        typed = !typed;
        const double us = std::chrono::duration<double, std::micro>(end - start).count();
        micros.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    state.counters["plan_months"] = model.plan().months;
    reportPercentiles(state, micros);
}
BENCHMARK(BM_WhatIfKeystrokeRedrawn)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tfx::bench::runWindowBenchmarks(argc, argv);
}
