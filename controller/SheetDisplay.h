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
    // Takes the text of the entry that has the focus as leaving it would (recalculated and saved when
    // it changed the record, refused with the usual note when it does not parse). True when the
    // record changed and has been saved.
    virtual bool takeFocusedEntry() { return false; }
};

} // namespace tfx
