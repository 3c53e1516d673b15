// A budget sheet that shows nothing, for document commands whose display a test or benchmark does not look
// at.
#pragma once

#include "controller/SheetDisplay.h"

namespace tfx::test {

struct NoSheet : SheetDisplay
{
    void setTitle(const QString &) override { }
    void redisplay() override { }
};

} // namespace tfx::test
