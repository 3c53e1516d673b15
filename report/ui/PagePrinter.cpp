// Printing the report's pages with QPrinter; the no-printer and refused-job paths talk to the user.
#include "report/ui/PagePrinter.h"

#include "report/ReportLayout.h"
#include "report/ui/ReportPaper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

namespace tfx {

namespace {

QPageSize pageSizeOf(const PageImages &images, const QStringList &queue)
{
    // The first page decides the paper for the whole job. An empty queue or a first name without
    // an image falls back to kLetterPage.
    const QSize size = queue.isEmpty() ? QSize() : images.pageSize(queue.first());
    return paperOf(size.isEmpty() ? kLetterPage : size);
}

// Shared by the printer and the PDF path so that both get the same page setup. It must run before
// render(), whose painter starts the job.
void preparePrinter(
    QPrinter &printer, const PageImages &images, const QStringList &queue, const QString &title)
{
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Tallyfox"));
    // Page images are measured from the paper's corner, not from the printable area.
    printer.setFullPage(true);
    printer.setPageSize(pageSizeOf(images, queue));
    printer.setPageOrientation(QPageLayout::Portrait);
}

} // namespace

PagePrinter::PagePrinter(UserInterface &ui, QString title, Words words)
    : m_ui(ui)
    , m_title(std::move(title))
    , m_words(std::move(words))
{ }

PagePrinter::Words PagePrinter::reportWords()
{
    // Filled by position in the order of the fields of Words; print() replaces the %1 in the last
    // two.
    return {
        QCoreApplication::translate("tfx::PagePrinter", "Print Report"),
        QCoreApplication::translate("tfx::PagePrinter",
            "No printer is set up on this computer, so the report cannot be printed.\n\n"
            "Do you want to save the report as a PDF file instead?"),
        QCoreApplication::translate("tfx::PagePrinter", "Save the Report as PDF"),
        QCoreApplication::translate("tfx::PagePrinter", "The report could not be saved as\n%1"),
        QCoreApplication::translate("tfx::PagePrinter",
            "The printer \"%1\" did not accept the report.\n"
            "Check that it is switched on and ready, then print again."),
    };
}

bool PagePrinter::render(QPrinter &printer, const PageImages &images, const QStringList &queue)
{
    QPainter painter;
    // Nothing has been drawn when the printer or the PDF file cannot be opened, so there is no
    // painter to end.
    if (!painter.begin(&printer))
        return false;
    for (int i = 0; i < queue.size(); ++i) {
        // begin() already provides the first page, so a new one is asked for only from the second
        // on: three images take two calls.
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        const QSize size = images.pageSize(queue.at(i));
        if (size.isEmpty())
            continue; // an image that cannot be found prints as an empty page
        // Turns thousandths of an inch into printer dots: a page 8500 wide at 1200 dots per inch
        // becomes 10200. Dividing by 1000.0 keeps the fraction.
        const QRectF target(0, 0, size.width() * printer.resolution() / 1000.0,
            size.height() * printer.resolution() / 1000.0);
        images.paint(painter, queue.at(i), target);
    }
    // end() runs first because it finishes the job; the state is read afterwards, so an error or
    // abort that shows up while finishing also gives false.
    return painter.end() && printer.printerState() != QPrinter::Error
        && printer.printerState() != QPrinter::Aborted;
}

bool PagePrinter::writePdf(
    const PageImages &images, const QStringList &queue, const QString &path, const QString &title)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    preparePrinter(printer, images, queue, title);
    return render(printer, images, queue);
}

PagePrinter::Outcome PagePrinter::print(const PageImages &images, const QStringList &queue)
{
    // An empty report ends here without a message, before the user is asked about a printer or a
    // file.
    if (queue.isEmpty())
        return Outcome::NotPrinted;

    // Asked for on each call, so a default printer changed since the last printout is taken into
    // account.
    const QString printerName = m_ui.defaultPrinterName();
    if (printerName.isEmpty()) {
        const int answer = m_ui.messageBox(
            m_words.caption, m_words.noPrinter, MessageIcon::Question, ButtonYes | ButtonNo, ButtonYes);
        // Declining here or cancelling the file dialog below is the user's choice, so it gives
        // NotPrinted and no message, unlike Failed.
        if (answer != ButtonYes)
            return Outcome::NotPrinted;
        QString path = QDir::current().filePath(m_title + QStringLiteral(".pdf"));
        if (!m_ui.fileDialog(FileDialogKind::Save, m_words.saveAs, QStringLiteral("PDF|*.pdf|ALL|*.*"), path))
            return Outcome::NotPrinted;
        // Only a name without a suffix gets one: "budget" becomes "budget.pdf", while "budget.txt"
        // stays as it is.
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".pdf");
        if (writePdf(images, queue, path, m_title))
            return Outcome::SavedAsPdf;
        m_ui.messageBox(
            m_words.caption, m_words.notSaved.arg(path), MessageIcon::Exclamation, ButtonOk, ButtonOk);
        return Outcome::Failed;
    }

    // A default that the system no longer knows is refused here rather than printed elsewhere.
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    // An unknown printer and a failed render() both fall through to the same message below, and
    // only a complete job returns Printed.
    if (!info.isNull()) {
        QPrinter printer(info, QPrinter::HighResolution);
        preparePrinter(printer, images, queue, m_title);
        if (render(printer, images, queue))
            return Outcome::Printed;
    }
    m_ui.messageBox(
        m_words.caption, m_words.refused.arg(printerName), MessageIcon::Exclamation, ButtonOk, ButtonOk);
    // The user has already been told at this point, so a caller can take Failed without showing a
    // message of its own.
    return Outcome::Failed;
}

} // namespace tfx
