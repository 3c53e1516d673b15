// Which paper the report is laid out on: the default printer's, else the locale's usual paper.
#pragma once

#include <QLocale>
#include <QPageSize>
#include <QSize>
#include <QString>

namespace tfx {

// The page in thousandths of an inch, as report layouts measure it.
QSize pageThousandths(const QPageSize &paper);
// The paper a page of that size is printed on: a standard size when it is one (A4, Letter), else a
// size of its own.
QPageSize paperOf(QSize thousandths);

// US Letter where the locale's country uses it, A4 everywhere else.
QPageSize localePaper(const QLocale &locale);

// The paper of the printer named `printer` when a layout reaching `extent` (from the paper's corner)
// fits on it, else the locale's paper (there is no printer, it is unknown, or its paper is too small).
QPageSize reportPaper(const QString &printer, const QLocale &locale, QSize extent);
// The same for the budget report's bands.
QPageSize reportPaper(const QString &printer, const QLocale &locale);

} // namespace tfx
