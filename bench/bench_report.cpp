// Report timings: report start to preview shown, one page to a printer-resolution PDF, a 10 x 10 grid.
#include "bench/BenchSupport.h"
#include "budget/Calculations.h"
#include "controller/DocumentCommands.h"
#include "report/BudgetReportLayout.h"
#include "report/ui/BudgetReport.h"
#include "report/ui/PagePrinter.h"
#include "report/ui/ReportEngine.h"
#include "report/ui/ReportPreview.h"
#include "store/RecordStore.h"
#include "support/SyntheticPages.h"
#include "support/WorkedExample.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

using namespace tfx;

namespace {

using bench::SilentUserInterface;

// Hands each report preview to `shown` once its event loop runs, as the user first sees it.
class PreviewWatcher : public QObject
{
public:
    explicit PreviewWatcher(std::function<void(ReportPreview &)> shown)
        : m_shown(std::move(shown))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *preview = qobject_cast<ReportPreview *>(watched))
                QTimer::singleShot(0, preview, [this, preview] { m_shown(*preview); });
        return false;
    }

private:
    std::function<void(ReportPreview &)> m_shown;
};

// The report from its start to the preview drawn on screen: file count, progress window, the filtered
// read, the first 1/100-second timer slice that prints the band, the preview window built and painted.
void BM_ReportStartToPreviewShown(benchmark::State &state)
{
    QTemporaryDir dir;
    ProgramState program;
    SilentUserInterface ui;
    SettingsFile settings(dir.path());
    DocumentCommands documents(program, ui, settings);
    program.documentPath = dir.filePath(QStringLiteral("bench.tfx"));
    {
        RecordStore store;
        store.create(program.documentPath);
        store.open(program.documentPath);
        store.add(test::workedExample());
    }
    program.record = test::workedExample();
    program.results = calculate(program.record);

    BudgetReport report(program, documents, ui);
    QElapsedTimer clock;
    const PreviewWatcher watcher([&](ReportPreview &preview) {
        QImage shot = preview.grab().toImage();
        benchmark::DoNotOptimize(shot.bits());
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        preview.reject();
    });
    for ([[maybe_unused]] auto _ : state) {
        // The sheet holds the document open between reports; the report closes it when done.
        documents.openOrCreate();
        clock.start();
        report.run();
    }
}
BENCHMARK(BM_ReportStartToPreviewShown)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OnePageToPrinterResolutionPdf(benchmark::State &state)
{
    const BudgetRecord record = test::workedExample();
    const BudgetResults results = calculate(record);
    PageImages images;
    QStringList queue;
    ReportEngine engine;
    engine.open(budgetReportLayout(results, record), images, queue);
    engine.printDetail();
    engine.endPage();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(PagePrinter::writePdf(images, queue, pdf));
}
BENCHMARK(BM_OnePageToPrinterResolutionPdf)->Unit(benchmark::kMillisecond);

// A 100-page list in a 10 x 10 grid: the window opens on one cell, then the grid is built and filled.
void BM_TenByTenGridBuiltAndFilled(benchmark::State &state)
{
    PageImages images;
    const QStringList queue = test::syntheticPages(images, 100);
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        auto preview = std::make_unique<ReportPreview>(queue, images);
        preview->openWindow();
        auto *across = preview->findChild<QSpinBox *>(QStringLiteral("?PAGESACROSS"));
        auto *down = preview->findChild<QSpinBox *>(QStringLiteral("?PAGESDOWN"));
        down->setValue(10); // a 1 x 10 grid first, outside the timing
        QApplication::processEvents();
        state.ResumeTiming();
        across->setValue(10); // 10 x 10: the 10 cells removed, 100 built, positioned, filled, drawn
        QApplication::processEvents();
        QImage shot = preview->grab().toImage();
        benchmark::DoNotOptimize(shot.bits());
        state.PauseTiming();
        preview.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TenByTenGridBuiltAndFilled)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tfx::bench::runWindowBenchmarks(argc, argv);
}
