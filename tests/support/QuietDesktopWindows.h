// The program's own windows for tests: boxes and dialogs scripted, the splash left out unless asked for.
#pragma once

#include "app/ui/DesktopWindows.h"
#include "support/ScriptedUserInterface.h"

#include <functional>

namespace tfx {

// The real report, plan, editors, about box, first-use notice and help over the sheet; the splash only
// when a test asks for it, and "Currency and Number Format..." scripted when a test sets it.
class QuietDesktopWindows : public DesktopWindows
{
public:
    explicit QuietDesktopWindows(ScriptedUserInterface &ui)
        : DesktopWindows(ui)
    { }

    bool showsSplash = false;
    // Changes the labels as the number format window would; unset, the real window opens.
    std::function<void(Labels &)> numberFormat;

    void splashScreen() override
    {
        if (showsSplash)
            DesktopWindows::splashScreen();
    }
    bool chooseNumberFormat(Labels &labels, SettingsFile &settings) override
    {
        if (!numberFormat)
            return DesktopWindows::chooseNumberFormat(labels, settings);
        numberFormat(labels);
        return true;
    }
};

} // namespace tfx
