// Page lists for preview tests: letter-size page images that show their own number.
#pragma once

#include "report/ui/PageImages.h"

#include <QStringList>

namespace tfx::test {

// Adds `count` pages to `images` and returns their names in page order.
QStringList syntheticPages(PageImages &images, int count);

} // namespace tfx::test
