// Reads back what a PDF shows: its text through pdftotext, its pages as images through pdftoppm.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

namespace tfx::test {

// The text of `pdf` in physical layout (-layout), or a null string when pdftotext cannot run.
QString pdfText(const QString &pdf);
// The document's title as pdfinfo reports it; a null string when pdfinfo cannot run or there is none.
QString pdfTitle(const QString &pdf);
// The number of pages pdfinfo reports, -1 when it cannot run.
int pdfPageCount(const QString &pdf);
// The first page's size in points as pdfinfo reports it ("Page size: 595.276 x 841.89 pts (A4)"); empty
// when pdfinfo cannot run.
QSizeF pdfPageSize(const QString &pdf);
// Page `page` (1-based) rendered at `dpi`; null when pdftoppm cannot run.
QImage pdfPage(const QString &pdf, int page, int dpi);

} // namespace tfx::test
