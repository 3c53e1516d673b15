// Text fields are filled out with blanks; this is how their trailing blanks come off again.
#pragma once

#include <QString>

namespace tfx {

// Only blanks count: tabs and other characters are the text's own.
inline QString withoutTrailingBlanks(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n);
}

} // namespace tfx
