// The PDF printer's queues through lpadmin, and its files as they arrive.
#include "support/PdfPrinter.h"

#include "support/ChildProcess.h"
#include "support/PdfText.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <QtGlobal>

namespace tfx::test {

// Creates a temporary CUPS queue, makes it the default through the PRINTER variable, and polls the
// arrival folder for the finished file. A caller lists the folder before printing, since the wait
// recognises a new file by its absence from that list.
QString pdfPrinterArrivals()
{
    return qEnvironmentVariable("TFX_PDF_PRINTER_OUT");
}

PdfQueue::PdfQueue(const QString &name, const QString &pageSize)
    : m_name(name)
    , m_previous(qgetenv("PRINTER"))
{
    const ChildEnd added = runChild(systemTool(QStringLiteral("lpadmin")),
        {QStringLiteral("-p"), name, QStringLiteral("-v"), QStringLiteral("cups-pdf:/"), QStringLiteral("-m"),
            QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"), QStringLiteral("-o"),
            QStringLiteral("PageSize=") + pageSize, QStringLiteral("-E")});
    m_made = added.succeeded();
    m_addition = added.describe();
    // Set even when lpadmin failed, so made() has to be checked before printing.
    qputenv("PRINTER", name.toUtf8());
}

PdfQueue::~PdfQueue()
{
    // An unset and an empty PRINTER both read as empty, and both end up unset.
    if (m_previous.isEmpty())
        qunsetenv("PRINTER");
    else
        qputenv("PRINTER", m_previous);
    if (m_made)
        runChild(systemTool(QStringLiteral("lpadmin")), {QStringLiteral("-x"), m_name});
}

QString waitForPrintedPdf(const QDir &folder, const QStringList &before, const QString &job)
{
    const QString prefix = QString(job).replace(QLatin1Char(' '), QLatin1Char('_'));
    QString arrived;
    QElapsedTimer clock;
    clock.start();
    qint64 lastSize = -1;
    while (clock.elapsed() < 60000) {
        // Newest first, so the latest matching file wins.
        const QStringList now = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
        for (const QString &name : now)
            if (!before.contains(name) && name.startsWith(prefix)) {
                arrived = folder.filePath(name);
                break;
            }
        if (!arrived.isEmpty()) {
            const qint64 size = QFileInfo(arrived).size();
            // Finished means the same nonzero size in two successive polls, 250 ms apart, and a
            // page count pdfinfo can read; a half-written file fails one of these.
            if (size > 0 && size == lastSize && pdfPageCount(arrived) > 0)
                return arrived;
            lastSize = size;
        }
        QTest::qWait(250);
    }
    // Reached only after a minute: a file that appeared but never settled is still returned.
    return arrived;
}

} // namespace tfx::test
