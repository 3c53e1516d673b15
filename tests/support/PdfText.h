// Reads back what a PDF shows: its text through pdftotext, its pages as images through pdftoppm.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace tfx::test {

// The text of `pdf` in physical layout (-layout), or a null string when pdftotext cannot run.
QString pdfText(const QString &pdf);
// The document's title as pdfinfo reports it; a null string when pdfinfo cannot run or there is none.
QString pdfTitle(const QString &pdf);
// One word of a page's text and where it stands, in points from the page's top left corner.
struct PdfWord
{
    int page = 1;
    QString text;
    QRectF box;
};
// Every word of `pdf` as pdftotext -bbox places it; empty when it cannot run.
std::vector<PdfWord> pdfWords(const QString &pdf);
// The number of pages pdfinfo reports, -1 when it cannot run.
int pdfPageCount(const QString &pdf);
// The first page's size in points as pdfinfo reports it ("Page size: 595.276 x 841.89 pts (A4)"); empty
// when pdfinfo cannot run.
QSizeF pdfPageSize(const QString &pdf);
// Page `page` (1-based) rendered at `dpi`; null when pdftoppm cannot run.
QImage pdfPage(const QString &pdf, int page, int dpi);

} // namespace tfx::test
