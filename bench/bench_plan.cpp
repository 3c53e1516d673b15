// Debt-free plan timings: the orders for ten debts over the longest plan, with and without what the
// household already pays, the pay-off-by search, and one what-if keystroke to the plan's window redrawn.
#include "bench/BenchSupport.h"
#include "budget/Calculations.h"
#include "plan/DebtPlan.h"
#include "plan/PlanModel.h"
#include "plan/PlanSettings.h"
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

// The ten debts of a household that already pays them: expense lines E7 (25.00) and E8 (50.00) pay the
// two cheapest, each other debt requires its interest (75.00 to 250.00), and twelve one-off amounts of
// 1.00 come in, one every other April. On the sheet it leaves 1,301.00: one unit above the interest.
constexpr YearMonth kFirstMonth {2027, 1};

BudgetRecord payingHousehold()
{
    BudgetRecord r = tenDebts(1301 + 495);
    r.setExpense(Column::Left, 7, Money::fromUnits(25));
    r.setNeed(Column::Left, 7, 1);
    r.setExpense(Column::Left, 8, Money::fromUnits(50));
    r.setNeed(Column::Left, 8, 1);
    return r;
}

PlanSettings payingSettings()
{
    PlanSettings s;
    setPaidBy(s, 1, 7);
    setPaidBy(s, 2, 8);
    for (int line = 3; line <= 10; ++line)
        s.required[std::size_t(line - 1)] = Money::fromUnits(std::int64_t(25) * line);
    s.order = PlanOrder::Mine;
    s.myOrder = {2, 1, 3, 5, 4, 6, 7, 8, 10, 9};
    for (int year = 0; year < 12; ++year)
        s.oneOffs.push_back({{kFirstMonth.year + 2 * year, 4}, Money::fromUnits(1)});
    return s;
}

struct PayingPlan
{
    std::vector<PlanDebt> debts;
    Money amount; // one cent above the interest: the longest plan
    Money linked; // what the linked lines bring
    PlanExtras extras;
};

PayingPlan payingPlan()
{
    const BudgetRecord record = payingHousehold();
    const PlanSettings settings = payingSettings();
    PayingPlan p {planDebts(record, Labels(), settings), Money(), linkedExpenseAmount(record, settings),
        planExtras(settings, kFirstMonth)};
    for (const PlanDebt &d : p.debts)
        p.amount += monthlyInterest(d.balance, d.rate);
    p.amount += Money::fromCents(1);
    return p;
}

// The four orders of the household that already pays its debts, with their month-by-month schedules
// (schedules:1) or without them (schedules:0), as the comparison computes the orders not shown.
void BM_FourOrdersTenDebtsLinkedWithOneOffs(benchmark::State &state)
{
    const PayingPlan p = payingPlan();
    const bool withSchedule = state.range(0) != 0;
    std::array<int, 4> months {};
    for ([[maybe_unused]] auto _ : state) {
        for (std::size_t i = 0; i < kAllPlanOrders.size(); ++i) {
            const DebtPlan plan = computePlan(p.debts, p.amount, kAllPlanOrders[i], withSchedule, p.extras);
            months[i] = plan.months;
            benchmark::DoNotOptimize(plan);
        }
    }
    state.counters["months_rate"] = months[0];
    state.counters["months_balance"] = months[1];
    state.counters["months_sheet"] = months[2];
    state.counters["months_mine"] = months[3];
}
BENCHMARK(BM_FourOrdersTenDebtsLinkedWithOneOffs)
    ->ArgName("schedules")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

// The least amount that pays the same debts off by month N, in the household's own order: the search
// halves its way down from the amount that pays everything in the first month.
void BM_PayOffBySearch(benchmark::State &state)
{
    const PayingPlan p = payingPlan();
    const int by = int(state.range(0));
    Money needed;
    for ([[maybe_unused]] auto _ : state) {
        needed = amountToPayOffBy(p.debts, p.linked, by, PlanOrder::Mine, p.extras).value_or(Money());
        benchmark::DoNotOptimize(needed);
    }
    state.counters["needed"] = double(needed.cents()) / 100;
}
BENCHMARK(BM_PayOffBySearch)->ArgName("months")->Arg(12)->Arg(120)->Arg(1200)->Unit(benchmark::kMicrosecond);

// A digit typed into "Pay extra each month" (and taken back the next time), until the window has
// recomputed the three orders and repainted the sentence, the comparison and the chart. The amount
// left is one unit above the interest, so the plan runs for hundreds of months.
// The window over `model`, a digit typed into "Pay extra each month" (or taken back) and repainted.
void typeWhatIfAndRedraw(benchmark::State &state, const PlanModel &model)
{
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

void BM_WhatIfKeystrokeRedrawn(benchmark::State &state)
{
    const BudgetRecord record = tenDebts(1376 + 420);
    const PlanModel model(record, calculate(record), Labels(), NumberFormat(), currentMonth());
    typeWhatIfAndRedraw(state, model);
}
BENCHMARK(BM_WhatIfKeystrokeRedrawn)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same keystroke for the household that already pays its debts, in its own order and with a month
// to be debt-free by: four orders, where to cut and the pay-off-by search follow each keystroke.
void BM_WhatIfKeystrokeRedrawnPayingHousehold(benchmark::State &state)
{
    const BudgetRecord record = payingHousehold();
    PlanSettings settings = payingSettings();
    settings.payOffBy = YearMonth {kFirstMonth.year + 10, kFirstMonth.month};
    const PlanModel model(record, calculate(record), Labels(), NumberFormat(), kFirstMonth, settings);
    typeWhatIfAndRedraw(state, model);
}
BENCHMARK(BM_WhatIfKeystrokeRedrawnPayingHousehold)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tfx::bench::runWindowBenchmarks(argc, argv);
}
