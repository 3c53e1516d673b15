// The sheet's hot interaction: a Tab that leaves an amount typed into an expense field stores it,
// recalculates, redisplays every control and saves; Undo and Redo, which put a saved record back,
// recalculate, redisplay and save as much.
// A Tab out of the income on a new document and on a household with ten debts and kept plan settings,
// whose line under the income the plan works out, beside that line's own work.
// Also: the time from the program's start to the sheet's event loop, splash and first-use notice left out.
#include "app/ui/DesktopWindows.h"
#include "bench/BenchSupport.h"
#include "budget/ExampleBudget.h"
#include "controller/Controller.h"
#include "controller/Recalculation.h"
#include "labels/SettingsFile.h"
#include "plan/PlanModel.h"
#include "plan/PlanSettingsFormat.h"
#include "platform/ui/QtUserInterface.h"
#include "sheet/SheetPlanLine.h"
#include "sheet/ui/BudgetSheet.h"
#include "sheet/ui/BudgetSheetWindow.h"
#include "store/RecordStore.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

using namespace tfx;

namespace {

// The program's own windows, without the two that the start shows and a person closes.
class QuietWindows : public DesktopWindows
{
public:
    using DesktopWindows::DesktopWindows;
    void splashScreen() override { }
    void firstUseNotice() override { }
};

void waitUntilActive(QWidget &window)
{
    window.activateWindow();
    QElapsedTimer timer;
    timer.start();
    while (QApplication::activeWindow() != &window && timer.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void pressTab()
{
    QWidget *focus = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(focus, &press);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
}

using bench::reportPercentiles;

// Times one call of `act` as the iteration's time.
template<typename Act> void timeIteration(benchmark::State &state, std::vector<double> &micros, Act act)
{
    const auto start = std::chrono::steady_clock::now();
    act();
    const auto end = std::chrono::steady_clock::now();
    const double us = std::chrono::duration<double, std::micro>(end - start).count();
    micros.push_back(us);
    state.SetIterationTime(us / 1e6);
}

// The next expense entry from the focus on, in Tab order: need boxes are passed over with Tab, and after
// ?MOV:C215 it starts again at ?MOV:E1. Untimed.
QLineEdit *nextExpenseEntry(BudgetSheet &sheet)
{
    QWidget *first = sheet.window().control(QStringLiteral("?MOV:E1"));
    QWidget *last = sheet.window().control(QStringLiteral("?MOV:C215"));
    auto *entry = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    while (!entry) {
        if (QApplication::focusWidget() == last)
            first->setFocus(Qt::TabFocusReason);
        else
            pressTab();
        entry = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    }
    return entry;
}

// Types a new amount into each expense entry in turn (untimed) and times the Tab that leaves it: the
// value stored, recalculated, redrawn and saved, and the next control selected.
void typeAndTabThroughExpenses(benchmark::State &state, BudgetSheet &sheet)
{
    sheet.window().control(QStringLiteral("?MOV:E1"))->setFocus(Qt::TabFocusReason);
    std::vector<double> micros;
    micros.reserve(1000);
    int amount = 1000;
    for ([[maybe_unused]] auto _ : state) {
        nextExpenseEntry(sheet)->setText(QString::number(++amount)); // as if typed over the selected value
        timeIteration(state, micros, pressTab);
    }
    reportPercentiles(state, micros);
}

// Undo, then Redo when the history is used up, then Undo again, through a history of saved changes:
// each iteration is one item chosen, to the record put back, the sheet redrawn and the record saved.
void undoAndRedo(benchmark::State &state, BudgetSheet &sheet, const Controller &controller)
{
    constexpr int kSteps = 100;
    sheet.window().control(QStringLiteral("?MOV:E1"))->setFocus(Qt::TabFocusReason);
    // Each amount typed and left with Tab is one saved change: one step of the history.
    for (int step = 1; step <= kSteps; ++step) {
        nextExpenseEntry(sheet)->setText(QString::number(step));
        pressTab();
    }
    bool undoing = true;
    std::vector<double> micros;
    micros.reserve(1000);
    for ([[maybe_unused]] auto _ : state) {
        if (undoing && !controller.history().canUndo())
            undoing = false;
        else if (!undoing && !controller.history().canRedo())
            undoing = true;
        QAction *item = undoing ? sheet.window().undoItem() : sheet.window().redoItem();
        timeIteration(state, micros, [item] { item->trigger(); });
    }
    state.counters["steps"] = double(controller.history().undoSteps() + controller.history().redoSteps());
    reportPercentiles(state, micros);
}

enum class Place {
    Memory, // a memory file system: the store's own work, without the disk's flushes
    Disk, // the temporary folder: every save commits the record to disk
};

// The example budget with ten debts, each asking a minimum, the "Car" line paying the car loan, a
// one-off amount: every part of the plan the sheet's line works out.
BudgetRecord householdWithTenDebts()
{
    BudgetRecord record = exampleBudget();
    for (int line = 1; line <= 10; ++line) {
        if (record.balance(line) <= Money()) {
            record.setBalance(line, Money::fromUnits(1500 + 700 * line));
            record.setRate(line, Money::fromUnits(450 + 190 * line));
        }
    }
    return record;
}

PlanSettings tenDebtSettings()
{
    PlanSettings settings;
    for (std::size_t line = 0; line < 10; ++line)
        settings.required[line] = Money::fromUnits(25 + 5 * std::int64_t(line));
    setPaidBy(settings, 1, 10); // Car pays Car 1
    settings.order = PlanOrder::SmallestBalance;
    const YearMonth now = currentMonth();
    settings.oneOffs = {{planCalendarMonth(now, 4), Money::fromUnits(1500)}};
    return settings;
}

// An income that leaves the household with ten debts a long plan (92 months): 4,600 less the expenses'
// 3,815.14, with the car's 329.00, is 1,113.00 a month against 1,015.73 of payments due in the first.
constexpr int kTypedIncome = 4600;

// The document the start finds in the folder: an empty folder gives a new one.
enum class Budget { New, TenDebts };

// The program on a document in a folder of its own, the sheet shown and active: `interaction` runs on it.
template<typename Interaction>
void onSheet(benchmark::State &state, Place place, Interaction interaction, Budget budget = Budget::New)
{
    const bool inMemory = place == Place::Memory && QDir(QStringLiteral("/dev/shm")).exists();
    QTemporaryDir dir(inMemory ? QStringLiteral("/dev/shm/tallyfox-bench-XXXXXX") : QString());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    if (budget == Budget::TenDebts) {
        RecordStore store;
        // The first start opens the example in its folder before anything else.
        const QString path = dir.filePath(QStringLiteral("Example.tfx"));
        store.create(path);
        store.open(path);
        store.add(householdWithTenDebts());
        store.setPlanSettings(planSettingsBytes(tenDebtSettings()));
        store.close();
    }
    {
        QtUserInterface ui;
        SettingsFile settings(dir.path());
        QuietWindows windows(ui);
        Controller controller(windows, settings);
        BudgetSheet sheet(controller, windows);
        windows.showOver(&sheet.window());
        sheet.startUp();
        waitUntilActive(sheet.window());
        interaction(state, sheet, controller);
        controller.shutDown();
    }
    QDir::setCurrent(previous);
}

void BM_TypeAndTabOutOfExpenseField(benchmark::State &state)
{
    onSheet(state, Place::Memory, [](benchmark::State &s, BudgetSheet &sheet, const Controller &) {
        typeAndTabThroughExpenses(s, sheet);
    });
}
BENCHMARK(BM_TypeAndTabOutOfExpenseField)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TypeAndTabOutOfExpenseFieldWithSave(benchmark::State &state)
{
    onSheet(state, Place::Disk, [](benchmark::State &s, BudgetSheet &sheet, const Controller &) {
        typeAndTabThroughExpenses(s, sheet);
    });
}
BENCHMARK(BM_TypeAndTabOutOfExpenseFieldWithSave)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Types one of two incomes over the income in turn (untimed) and times the Tab that leaves it, as above;
// the focus is put back into the income untimed.
void typeAndTabOutOfIncome(benchmark::State &state, BudgetSheet &sheet)
{
    auto *income = qobject_cast<QLineEdit *>(sheet.window().control(QStringLiteral("?MOV:INCOME")));
    std::vector<double> micros;
    micros.reserve(1000);
    int turn = 0;
    for ([[maybe_unused]] auto _ : state) {
        income->setFocus(Qt::TabFocusReason);
        income->setText(QString::number(kTypedIncome + (++turn % 2)));
        timeIteration(state, micros, pressTab);
    }
    reportPercentiles(state, micros);
}

// The months of the plan the sheet's line spoke of after the last Tab (0: no plan that ends).
double lineMonths(const Controller &controller)
{
    const ProgramState &shown = controller.state();
    return double(sheetPlan(shown, planSettingsFromBytes(shown.planSettings), currentMonth()).months);
}

// The Tab out of the income on a new document, whose line has no debt to plan.
void BM_TypeAndTabOutOfIncome(benchmark::State &state)
{
    onSheet(state, Place::Memory, [](benchmark::State &s, BudgetSheet &sheet, const Controller &controller) {
        typeAndTabOutOfIncome(s, sheet);
        s.counters["lineMonths"] = lineMonths(controller);
    });
}
BENCHMARK(BM_TypeAndTabOutOfIncome)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same Tab on the household with ten debts and plan settings: the line is worked out by the plan.
void BM_TypeAndTabOutOfIncomeWithPlanLine(benchmark::State &state)
{
    onSheet(
        state, Place::Memory,
        [](benchmark::State &s, BudgetSheet &sheet, const Controller &controller) {
            typeAndTabOutOfIncome(s, sheet);
            s.counters["lineMonths"] = lineMonths(controller);
        },
        Budget::TenDebts);
}
BENCHMARK(BM_TypeAndTabOutOfIncomeWithPlanLine)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// What the line adds to each of those Tabs: its text worked out from the state the Tab leaves.
void BM_PlanLineAlone(benchmark::State &state)
{
    ProgramState program;
    program.record = householdWithTenDebts();
    program.record.setIncome(kTypedIncome);
    program.planSettings = planSettingsBytes(tenDebtSettings());
    recalculate(program);
    SheetPlanLine line;
    std::vector<double> micros;
    micros.reserve(10000);
    QString text;
    for ([[maybe_unused]] auto _ : state)
        timeIteration(state, micros, [&] { text = line.text(program, currentMonth()); });
    benchmark::DoNotOptimize(text);
    const DebtPlan plan = sheetPlan(program, tenDebtSettings(), currentMonth());
    state.counters["lineMonths"] = double(plan.months);
    reportPercentiles(state, micros);
}
BENCHMARK(BM_PlanLineAlone)->Iterations(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_UndoRedo(benchmark::State &state)
{
    onSheet(state, Place::Memory, undoAndRedo);
}
BENCHMARK(BM_UndoRedo)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_UndoRedoWithSave(benchmark::State &state)
{
    onSheet(state, Place::Disk, undoAndRedo);
}
BENCHMARK(BM_UndoRedoWithSave)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From the program's start to the event loop of the sheet, which File > Exit, chosen as the loop's first
// event, leaves at once.
void BM_ProgramEntryToEventLoop(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    std::vector<double> micros;
    for ([[maybe_unused]] auto _ : state) {
        std::chrono::steady_clock::time_point reached;
        const auto start = std::chrono::steady_clock::now();
        {
            QtUserInterface ui;
            SettingsFile settings;
            settings.reportTo(&ui);
            QuietWindows windows(ui);
            Controller controller(windows, settings);
            BudgetSheet sheet(controller, windows);
            windows.showOver(&sheet.window());
            sheet.startUp();
            QTimer::singleShot(0, &sheet.window(), [&] {
                reached = std::chrono::steady_clock::now();
                sheet.window().menuItem(MenuFileExit)->trigger();
            });
            sheet.runEventLoop();
        }
        const double us = std::chrono::duration<double, std::micro>(reached - start).count();
        micros.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    reportPercentiles(state, micros);
    QDir::setCurrent(previous);
}
BENCHMARK(BM_ProgramEntryToEventLoop)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
