// Runs poppler's command-line tools on a PDF and collects their output.
#include "support/PdfText.h"

#include "support/ChildProcess.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace tfx::test {

namespace {

// What the tool printed; a null string, with a warning that says why, when it did not run to success.
QString run(const QString &program, const QStringList &arguments)
{
    const ChildEnd end = runChild(systemTool(program), arguments);
    // Callers get a null string on failure, so their patterns find no match and they return their
    // own "nothing" value.
    if (!end.succeeded()) {
        qWarning("%s", end.describe().c_str());
        return {};
    }
    return QString::fromUtf8(end.out);
}

} // namespace

QString pdfText(const QString &pdf)
{
    // The final "-" sends the text to standard output, where run() collects it.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

QString pdfTitle(const QString &pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption)
              .match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

std::vector<PdfWord> pdfWords(const QString &pdf)
{
    const QString html
        = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<PdfWord> words;
    int page = 0;
    // One pattern matches both page openings and words, so a single pass in document order can
    // tell which page each word belongs to. The blank in "<page " keeps other tags that merely
    // begin with "page" out.
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" "
                       "yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    for (QRegularExpressionMatchIterator it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            // The count starts at 0, so words after the first page tag get page 1.
            ++page;
            continue;
        }
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        // "&amp;" must be decoded last: "&amp;lt;" stands for the literal text "&lt;", and
        // decoding the ampersand first would turn it into "<".
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.push_back({page, text, QRectF(from, to)});
    }
    return words;
}

int pdfPageCount(const QString &pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
              .match(info);
    // The result is also -1 when pdfinfo ran but printed no "Pages:" line.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QSizeF pdfPageSize(const QString &pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch match = QRegularExpression(
        QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"), QRegularExpression::MultilineOption)
                                              .match(info);
    // A line "Page size: 595.276 x 841.89 pts (A4)" gives QSizeF(595.276, 841.89); without a match
    // the default QSizeF is invalid, which isEmpty() reports as empty.
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QImage pdfPage(const QString &pdf, int page, int dpi)
{
    // Removed with its contents on return; the image has been loaded into memory by then.
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // The same number for -f and -l renders one page, and -singlefile leaves the page number out
    // of the file name, so the output is exactly the prefix plus ".png". The result of run() is
    // not needed: without that file the QImage is null.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
            QString::number(page), QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"),
            pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace tfx::test
