// The budget report's procedure: file use count, progress window, timer slices and the hand-over to the
// preview.
#include "report/ui/BudgetReport.h"

#include "messages/StandardWarning.h"
#include "report/BudgetReportLayout.h"
#include "report/ui/ProgressWindow.h"
#include "report/ui/ReportPaper.h"
#include "report/ui/ReportPreview.h"

#include <QCoreApplication>

namespace tfx {

BudgetReport::BudgetReport(
    ProgramState &state, DocumentCommands &documents, UserInterface &ui, QWidget *parent)
    : m_state(state)
    , m_documents(documents)
    , m_ui(ui)
    , m_parent(parent)
    , m_printer(ui)
{ }

void BudgetReport::run()
{
    // Nothing answered yet: the run counts as cancelled until its read runs out.
    m_response = ReportResponse::Cancelled;
    m_state.reportResponse = ReportResponse::None;
    m_lastPrint = PagePrinter::Outcome::NotPrinted;
    m_timerSlices = 0;

    // The document is borrowed for the run and read through the income filter.
    m_document.emplace(m_documents);
    FilteredRead read(*m_document);
    m_read = &read;

    // The totals as they stand now; the report does not recalculate.
    m_results = m_state.results;
    m_recordsProcessed = 0;
    m_percentProgress = 0;
    m_thermometerShown = 0;

    // The progress window at 0 %, and quick reads while it runs.
    ProgressWindow window(m_parent);
    m_progressWindow = &window;
    window.setThermometer(0);
    window.setPercentText(QCoreApplication::translate("tfx::BudgetReport", "%1% Completed").arg(0));
    window.setUserString(QString());
    QObject::connect(&window, &ProgressWindow::opened, &window, [this] { windowOpened(); });
    QObject::connect(&window, &ProgressWindow::timerTick, &window, [this] { timerTick(); });
    QObject::connect(&window, &ProgressWindow::cancelAccepted, &window, [this] { cancelAccepted(); });
    m_document->send(QStringLiteral("QUICKSCAN=on"));

    // The read runs in the progress window's loop, application modal, as exec() makes a window that
    // has no modality of its own.
    window.exec();
    window.stopTimer();
    m_progressWindow = nullptr;

    // The read is over: the quick reads end.
    m_document->send(QStringLiteral("QUICKSCAN=off"));

    // A run read to the end goes to the preview, and a Print there to the printer.
    if (m_response == ReportResponse::Completed) {
        m_engine.endPage();
        showPreview();
        if (m_state.reportResponse == ReportResponse::Completed)
            m_lastPrint = m_printer.print(m_images, m_previewQueue);
    }

    // The layout, the page list and the read are closed, and the document given back.
    m_engine.close();
    m_previewQueue.clear();
    read.close();
    m_read = nullptr;
    finishReport();
}

void BudgetReport::windowOpened()
{
    ProgressWindow &window = *m_progressWindow;
    window.setWindowTitle(QCoreApplication::translate("tfx::BudgetReport", "Generating Report"));
    m_document->setToStart();
    m_read->setFilter(QStringLiteral("MOV:income <> 0"));
    if (m_read->errorCode() != NoError)
        showWarning(m_ui, *m_read, Warning::ViewOpenError);
    m_read->start();
    if (m_read->errorCode() != NoError)
        showWarning(m_ui, *m_read, Warning::ViewOpenError);
    readNextRecord();
    if (m_response == ReportResponse::Cancelled) {
        closeProgressWindow();
        return;
    }
    // Laid out on the paper it will be printed on, so that the preview shows that paper.
    const QSize page = pageThousandths(reportPaper(m_ui.defaultPrinterName(), QLocale()));
    m_engine.open(budgetReportLayout(m_results, m_record, m_state.numbers, page), m_images, m_previewQueue);
    if (window.isVisible())
        window.startTimer();
}

void BudgetReport::timerTick()
{
    if (!m_progressWindow || !m_engine.isOpen())
        return;
    ++m_timerSlices;
    for (int i = 0; i < kRecordsPerCycle; ++i) {
        m_engine.printDetail();
        readNextRecord();
        // Between records the answer is "cancelled"; it becomes "completed" once the read runs out.
        if (m_response == ReportResponse::Cancelled) {
            m_response = ReportResponse::Completed;
            break;
        }
        m_response = ReportResponse::Cancelled;
    }
    if (m_response == ReportResponse::Completed)
        closeProgressWindow();
}

void BudgetReport::cancelAccepted()
{
    m_response = ReportResponse::Cancelled;
    closeProgressWindow();
}

void BudgetReport::closeProgressWindow()
{
    if (!m_progressWindow)
        return;
    m_progressWindow->stopTimer();
    m_progressWindow->done(QDialog::Accepted);
}

void BudgetReport::readNextRecord()
{
    // A failed read says why unless it is the end; either way the answer becomes Cancelled, which the
    // timer takes for the end of the read.
    m_read->next(m_record);
    if (m_read->errorCode() != NoError) {
        if (m_read->errorCode() != RecordNotAvailable)
            showWarning(m_ui, *m_read, Warning::RecordRetrievalError, QStringLiteral("Ledgerbook"));
        m_response = ReportResponse::Cancelled;
        return;
    }
    // A record was read: its bytes count towards the thermometer.
    m_response = ReportResponse::Completed;
    m_recordsProcessed += m_read->recordSize();
    // Bytes read against the fixed 10000: one record is already more than all of it.
    if (m_percentProgress < 100) {
        std::int64_t percent = std::int64_t(m_recordsProcessed) * 100 / kRecordsToProcess;
        if (percent > 100)
            percent = 100;
        m_percentProgress = static_cast<std::uint8_t>(percent);
        if (m_percentProgress != m_thermometerShown && m_progressWindow) {
            m_thermometerShown = m_percentProgress;
            m_progressWindow->setThermometer(m_thermometerShown);
            m_progressWindow->setPercentText(
                QCoreApplication::translate("tfx::BudgetReport", "%1% Completed")
                    .arg(QString::number(m_percentProgress).rightJustified(3, QLatin1Char(' '))));
            m_progressWindow->repaint();
        }
    }
}

void BudgetReport::showPreview()
{
    ReportPreview preview(m_previewQueue, m_images, m_parent);
    m_state.reportResponse = preview.run();
}

void BudgetReport::finishReport()
{
    m_document.reset(); // the last user to give it back closes the document
    // A report read to the end answers Completed whether or not it was printed.
    m_state.reportResponse = m_response != ReportResponse::None ? m_response : ReportResponse::Cancelled;
}

} // namespace tfx
