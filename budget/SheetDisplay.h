// What the document commands and the recalculation need of the budget sheet window.
#pragma once

#include <QString>

namespace tfx {

class SheetDisplay
{
public:
    virtual ~SheetDisplay() = default;
    virtual void setTitle(const QString &title) = 0;
    // Shows every control's variable again through its picture.
    virtual void redisplay() = 0;
};

} // namespace tfx
