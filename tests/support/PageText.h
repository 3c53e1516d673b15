// The texts a page image draws, in drawing order, read by replaying it into a recording device.
#pragma once

#include "report/ui/PageImages.h"

#include <QStringList>

namespace tfx::test {

// Every text run of page image `name`, exactly as drawn (blanks kept); empty when there is none.
QStringList pageTexts(const PageImages &images, const QString &name);

} // namespace tfx::test
