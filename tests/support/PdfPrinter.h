// The local CUPS PDF printer that scripts/test.sh starts: a queue of its own paper made this process's
// default printer, and the wait for what a print job writes.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <string>

namespace tfx::test {

// The folder where printed PDFs arrive (TFX_PDF_PRINTER_OUT); empty when no PDF printer was started.
QString pdfPrinterArrivals();

// A PDF queue of its own whose paper is `pageSize`, the default printer of this process (PRINTER) while
// the object lives.
class PdfQueue
{
public:
    PdfQueue(const QString &name, const QString &pageSize);
    ~PdfQueue();
    PdfQueue(const PdfQueue &) = delete;
    PdfQueue &operator=(const PdfQueue &) = delete;
    bool made() const { return m_made; }
    // How lpadmin ended when it added the queue.
    const std::string &addition() const { return m_addition; }

private:
    QString m_name;
    QByteArray m_previous;
    bool m_made = false;
    std::string m_addition;
};

// The PDF in `folder` that is not among `before` and whose name starts with `job` (the job's title,
// its blanks written as "_", as the PDF printer names its files; empty: any name), once its size has
// settled. Empty when none has come within a minute. CUPS converts a job in the background.
QString waitForPrintedPdf(const QDir &folder, const QStringList &before, const QString &job = {});

} // namespace tfx::test
