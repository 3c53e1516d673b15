// The budget report's procedure: file use count, progress window, timer slices and the hand-over to the
// preview.
#include "report/BudgetReport.h"

#include "messages/StandardWarning.h"
#include "report/BudgetReportLayout.h"
#include "report/ProgressWindow.h"
#include "report/ReportPreview.h"

namespace tfx {

// Runs the budget report from opening the file to preview and printing. TFXREPORT blocks in a
// modal progress window whose signals do the work: opening it reads the first record and opens the
// report, and each timer tick then prints a slice and reads ahead. LOCALRESPONSE carries the
// outcome between the steps: 2 means cancelled or nothing to print, 1 means read to the end. Only
// 1 leads to the preview, and only a preview answer of 1 leads to the printer.
BudgetReport::BudgetReport(
    ProgramState &state, DocumentCommands &documents, UserInterface &ui, QWidget *parent)
    : m_state(state)
    , m_documents(documents)
    , m_ui(ui)
    , m_parent(parent)
    , m_printer(ui)
{ }

void BudgetReport::TFXREPORT()
{
    // 1.
    LOCALRESPONSE = 2;
    m_state.GLOBALREQUEST = 0;
    m_state.GLOBALRESPONSE = 0;
    m_lastPrint = PagePrinter::Outcome::NotPrinted;
    m_timerSlices = 0;
    FILESOPENED = false;

    // 2. The sheet holds the file open without counting itself, so this normally finds it open.
    if (m_documents.LEDGERBOOKUSED() == 0)
        m_documents.CHECKOPEN(1);
    // Paired with the decrement in PROCEDURERETURN, which FILESOPENED guards.
    m_documents.LEDGERBOOKUSED() += 1;
    FilteredRead read(m_documents.LEDGERBOOK());
    // Points to a local object, so it is set back to null before this method returns.
    m_read = &read;
    FILESOPENED = true;

    // 3. The totals as they stand now; the report does not recalculate.
    m_results = m_state.results;
    RECORDSPROCESSED = 0;
    PERCENTPROGRESS = 0;
    PROGRESSTHERMOMETER = 0;

    // 4.
    ProgressWindow window(m_parent);
    // Non-null only while the window's exec() runs; the handlers test it before touching the
    // window.
    PROGRESSWINDOW = &window;
    window.setThermometer(0);
    window.setPercentText(QStringLiteral("0% Completed"));
    window.setUserString(QString());
    QObject::connect(&window, &ProgressWindow::opened, &window, [this] { windowOpened(); });
    QObject::connect(&window, &ProgressWindow::timerTick, &window, [this] { timerTick(); });
    QObject::connect(&window, &ProgressWindow::cancelAccepted, &window, [this] { cancelAccepted(); });
    m_documents.LEDGERBOOK().send(QStringLiteral("QUICKSCAN=on"));

    // 5. Application modal, as exec() makes a window that has no modality of its own.
    window.exec();
    // Covers a window that was closed without going through closeProgressWindow.
    window.stopTimer();
    PROGRESSWINDOW = nullptr;

    // 6.
    m_documents.LEDGERBOOK().send(QStringLiteral("QUICKSCAN=off"));

    // 7.
    if (LOCALRESPONSE == 1) {
        // Ends the last page before the preview is given the queue.
        REPORT.endPage();
        REPORTPREVIEW();
        if (m_state.GLOBALRESPONSE == 1)
            m_lastPrint = m_printer.print(m_images, PRINTPREVIEWQUEUE);
    }

    // 8.
    REPORT.close();
    // Must follow printing, which still reads the queue.
    PRINTPREVIEWQUEUE.clear();
    read.close();
    m_read = nullptr;
    PROCEDURERETURN();
}

void BudgetReport::windowOpened()
{
    ProgressWindow &window = *PROGRESSWINDOW;
    window.setWindowTitle(QStringLiteral("Generating Report"));
    m_documents.LEDGERBOOK().setToStart();
    m_read->setFilter(QStringLiteral("MOV:income <> 0"));
    if (m_read->errorCode() != 0)
        STANDARDWARNING(m_ui, *m_read, 36);
    m_read->start();
    if (m_read->errorCode() != 0)
        STANDARDWARNING(m_ui, *m_read, 36);
    // The first record is read before the report opens, so a budget the filter rejects closes the
    // window with LOCALRESPONSE at 2 and shows no preview.
    GETNEXTRECORD();
    VALIDATERECORD();
    if (LOCALRESPONSE == 2) {
        closeProgressWindow();
        return;
    }
    REPORT.open(budgetReportLayout(m_results, m_record), m_images, PRINTPREVIEWQUEUE);
    if (progressOpened)
        progressOpened(window);
    // The hook above may already have closed the window, and then no ticks are wanted.
    if (window.isVisible())
        window.startTimer();
}

void BudgetReport::timerTick()
{
    // A tick may arrive when the window is gone or the report is not open.
    if (!PROGRESSWINDOW || !REPORT.isOpen())
        return;
    ++m_timerSlices;
    // Prints the record read earlier, then fetches the next. With a single record, the first pass
    // prints it, the read finds no more, 2 turns into 1 and the window closes.
    for (int i = 0; i < RECORDSPERCYCLE; ++i) {
        REPORT.printDetail();
        GETNEXTRECORD();
        VALIDATERECORD();
        // Between records the answer is "cancelled"; it becomes "completed" once the read runs out.
        if (LOCALRESPONSE == 2) {
            LOCALRESPONSE = 1;
            break;
        }
        LOCALRESPONSE = 2;
    }
    if (LOCALRESPONSE == 1)
        closeProgressWindow();
}

void BudgetReport::cancelAccepted()
{
    LOCALRESPONSE = 2;
    closeProgressWindow();
}

void BudgetReport::closeProgressWindow()
{
    if (!PROGRESSWINDOW)
        return;
    PROGRESSWINDOW->stopTimer();
    // The dialog code is the same for finishing and cancelling; LOCALRESPONSE tells them apart.
    PROGRESSWINDOW->done(QDialog::Accepted);
}

// Sets LOCALRESPONSE to 1 when a record was read and 2 when not. Running out of records is silent,
// while other errors show a warning first.
void BudgetReport::GETNEXTRECORD()
{
    // 1.-2.
    m_read->next(m_record);
    if (m_read->errorCode() != 0) {
        if (m_read->errorCode() != RecordNotAvailable)
            STANDARDWARNING(m_ui, *m_read, 35, QStringLiteral("Ledgerbook"));
        LOCALRESPONSE = 2;
        return;
    }
    // 3.
    LOCALRESPONSE = 1;
    RECORDSPROCESSED += m_read->recordSize();
    // 4. Bytes read against the fixed 10000: one record is already more than all of it.
    if (PERCENTPROGRESS < 100) {
        // Widened before multiplying so that the product can't overflow. 2500 bytes of 10000 give
        // 25; 12000 give 120, cut to 100.
        std::int64_t percent = std::int64_t(RECORDSPROCESSED) * 100 / RECORDSTOPROCESS;
        if (percent > 100)
            percent = 100;
        PERCENTPROGRESS = static_cast<std::uint8_t>(percent);
        if (PERCENTPROGRESS != PROGRESSTHERMOMETER && PROGRESSWINDOW) {
            PROGRESSTHERMOMETER = PERCENTPROGRESS;
            PROGRESSWINDOW->setThermometer(PROGRESSTHERMOMETER);
            PROGRESSWINDOW->setPercentText(
                QString::number(PERCENTPROGRESS).rightJustified(3, QLatin1Char(' '))
                + QStringLiteral("% Completed"));
            // Paints at once, since the event loop has to wait until the slice is done.
            PROGRESSWINDOW->repaint();
        }
    }
}

void BudgetReport::VALIDATERECORD()
{
    RECORDSTATUS = LOCALRESPONSE == 2 ? 1 : 0;
}

void BudgetReport::REPORTPREVIEW()
{
    ReportPreview preview(PRINTPREVIEWQUEUE, m_images, m_parent);
    preview.openWindow();
    if (previewOpened)
        previewOpened(preview);
    m_state.GLOBALRESPONSE = preview.run();
}

// Gives up this report's use of the file and closes it only when no other use is counted. Clearing
// FILESOPENED keeps a second call from counting down twice. The final answer replaces the
// preview's, which has been acted on by then.
void BudgetReport::PROCEDURERETURN()
{
    if (FILESOPENED) {
        FILESOPENED = false;
        m_documents.LEDGERBOOKUSED() -= 1;
        if (m_documents.LEDGERBOOKUSED() == 0)
            m_documents.LEDGERBOOK().close();
    }
    // A report read to the end answers 1 whether or not it was printed.
    m_state.GLOBALRESPONSE = LOCALRESPONSE != 0 ? LOCALRESPONSE : 2;
}

} // namespace tfx
