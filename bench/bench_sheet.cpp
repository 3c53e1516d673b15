// The sheet's hot interaction: Tab into an expense field recalculates and redisplays every control;
// Undo and Redo, which put a saved record back, recalculate and redisplay as much.
// Also: the time from the program entry to the sheet's event loop, splash and first-use notice skipped.
#include "app/ui/Application.h"
#include "bench/BenchSupport.h"
#include "controller/ProgramState.h"
#include "controller/Recalculation.h"
#include "labels/SettingsFile.h"
#include "platform/ui/QtUserInterface.h"
#include "sheet/ui/BudgetSheet.h"
#include "sheet/ui/BudgetSheetWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

using namespace tfx;

namespace {

// Documents that only recalculate on open and never write: the sheet's own cost alone.
class NoDocuments : public SheetDocuments
{
public:
    NoDocuments(ProgramState &state, SheetDisplay &sheet)
        : m_state(state)
        , m_sheet(sheet)
    { }
    bool loadLastDocument() override { return false; }
    void openDocument() override { recalculateAndRedisplay(m_state, m_sheet); }
    void saveRecord() override { }
    bool fileNew() override { return false; }
    bool fileOpen() override { return false; }
    bool fileSaveAs() override { return false; }
    void closeDocument() override { }

private:
    ProgramState &m_state;
    SheetDisplay &m_sheet;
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

// Tabs through the sixty expense amounts and need boxes, starting again at ?MOV:E1 after the last.
// Before each Tab (untimed) the income changes, as if just typed, so every Tab's selection has a
// change to recalculate and save.
void tabThroughExpenses(benchmark::State &state, BudgetSheet &sheet)
{
    QWidget *first = sheet.window().control(QStringLiteral("?MOV:E1"));
    QWidget *last = sheet.window().control(QStringLiteral("?MOV:C215"));
    sheet.state().record.setIncome(3000);
    for (int line = 1; line <= 15; ++line)
        sheet.state().record.setExpense(Column::Left, line, Money::fromCents(1000 * line + 99));
    first->setFocus(Qt::TabFocusReason);
    std::vector<double> micros;
    micros.reserve(1000);
    std::int32_t income = 3000;
    for ([[maybe_unused]] auto _ : state) {
        if (QApplication::focusWidget() == last)
            first->setFocus(Qt::TabFocusReason);
        sheet.state().record.setIncome(++income);
        timeIteration(state, micros, pressTab);
    }
    reportPercentiles(state, micros);
}

// Types a new amount into each expense entry in turn (untimed) and times the Tab that leaves it: the
// value stored, recalculated, redrawn and saved, and the next control selected. Need boxes are passed
// over untimed; after ?MOV:C215 it starts again at ?MOV:E1.
void typeAndTabThroughExpenses(benchmark::State &state, BudgetSheet &sheet)
{
    QWidget *first = sheet.window().control(QStringLiteral("?MOV:E1"));
    QWidget *last = sheet.window().control(QStringLiteral("?MOV:C215"));
    first->setFocus(Qt::TabFocusReason);
    std::vector<double> micros;
    micros.reserve(1000);
    int amount = 1000;
    for ([[maybe_unused]] auto _ : state) {
        auto *entry = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        while (!entry) {
            if (QApplication::focusWidget() == last)
                first->setFocus(Qt::TabFocusReason);
            else
                pressTab();
            entry = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        }
        entry->setText(QString::number(++amount)); // as if typed over the selected value
        timeIteration(state, micros, pressTab);
    }
    reportPercentiles(state, micros);
}

// Undo, then Redo when the history is used up, then Undo again, through a history of saved changes:
// each iteration is one item chosen, to the record put back, the sheet redrawn and the record saved.
void undoAndRedo(benchmark::State &state, BudgetSheet &sheet)
{
    constexpr int kSteps = 100;
    QWidget *first = sheet.window().control(QStringLiteral("?MOV:E1"));
    QWidget *last = sheet.window().control(QStringLiteral("?MOV:C215"));
    first->setFocus(Qt::TabFocusReason);
    // Each Tab into an expense field saves one changed amount: one step of the history.
    for (int step = 1; step <= kSteps; ++step) {
        if (QApplication::focusWidget() == last)
            first->setFocus(Qt::TabFocusReason);
        sheet.state().record.setExpense(Column::Right, 15, Money::fromCents(100 * step + 99));
        pressTab();
    }
    bool undoing = true;
    std::vector<double> micros;
    micros.reserve(1000);
    for ([[maybe_unused]] auto _ : state) {
        if (undoing && !sheet.history().canUndo())
            undoing = false;
        else if (!undoing && !sheet.history().canRedo())
            undoing = true;
        QAction *item = undoing ? sheet.window().undoItem() : sheet.window().redoItem();
        timeIteration(state, micros, [item] { item->trigger(); });
    }
    state.counters["steps"] = double(sheet.history().undoSteps() + sheet.history().redoSteps());
    reportPercentiles(state, micros);
}

using Interaction = void (*)(benchmark::State &, BudgetSheet &);

// The sheet's own cost alone: documents that only recalculate on open and never write.
void onSheetAlone(benchmark::State &state, Interaction interaction)
{
    QTemporaryDir dir;
    ProgramState program;
    QtUserInterface ui;
    SettingsFile settings(dir.path());
    BudgetSheet sheet(program, ui, settings, {},
        [&](SheetDisplay &display) { return std::make_unique<NoDocuments>(program, display); });
    sheet.startUp();
    waitUntilActive(sheet.window());
    interaction(state, sheet);
}

// With the program's own document commands, on a new document in an empty folder: every save commits
// the record to disk.
void onSheetWithDocument(benchmark::State &state, Interaction interaction)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    {
        ProgramState program;
        QtUserInterface ui;
        SettingsFile settings(dir.path());
        BudgetSheet sheet(program, ui, settings);
        sheet.startUp();
        waitUntilActive(sheet.window());
        interaction(state, sheet);
        sheet.documents().closeDocument();
    }
    QDir::setCurrent(previous);
}

void BM_TabIntoExpenseField(benchmark::State &state)
{
    onSheetAlone(state, tabThroughExpenses);
}
BENCHMARK(BM_TabIntoExpenseField)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TabIntoExpenseFieldWithSave(benchmark::State &state)
{
    onSheetWithDocument(state, tabThroughExpenses);
}
BENCHMARK(BM_TabIntoExpenseFieldWithSave)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TypeAndTabOutOfExpenseField(benchmark::State &state)
{
    onSheetAlone(state, typeAndTabThroughExpenses);
}
BENCHMARK(BM_TypeAndTabOutOfExpenseField)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TypeAndTabOutOfExpenseFieldWithSave(benchmark::State &state)
{
    onSheetWithDocument(state, typeAndTabThroughExpenses);
}
BENCHMARK(BM_TypeAndTabOutOfExpenseFieldWithSave)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_UndoRedo(benchmark::State &state)
{
    onSheetAlone(state, undoAndRedo);
}
BENCHMARK(BM_UndoRedo)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_UndoRedoWithSave(benchmark::State &state)
{
    onSheetWithDocument(state, undoAndRedo);
}
BENCHMARK(BM_UndoRedoWithSave)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From the program entry to the event loop of the sheet, which is left at once.
void BM_ProgramEntryToEventLoop(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    std::vector<double> micros;
    for ([[maybe_unused]] auto _ : state) {
        ProgramOptions options;
        options.showSplash = false;
        options.showFirstUseNotice = false;
        std::chrono::steady_clock::time_point reached;
        options.onEventLoop = [&](BudgetSheet &sheet) {
            reached = std::chrono::steady_clock::now();
            sheet.window().menuItem(5)->trigger(); // File > Exit
        };
        const auto start = std::chrono::steady_clock::now();
        runProgram(options);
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
