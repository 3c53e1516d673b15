// How the small windows and the label editors look: the faces their headings ask for, and the editors'
// frame and place on the screen.
#include "labels/ui/LabelEditor.h"
#include "messages/HomePage.h"
#include "messages/ui/AboutBox.h"
#include "messages/ui/DialogUnits.h"
#include "messages/ui/NewFileOpened.h"
#include "messages/ui/SplashScreen.h"
#include "sheet/ui/TextStyles.h"

#include "support/ScriptedUserInterface.h"

#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace tfx {
namespace {

// Checks fonts and window geometry on real widgets. A Windows object holds what the constructors
// need, with settings in a temporary folder of its own, and a fresh one is made for each window.
// The heading test walks a table of factories and inspects each window without showing it. The
// label editor test has to show its windows, because their frame and position count only once they
// are on the screen.
struct Windows
{
    Windows()
        : settings(dir.path())
    {
        loadLabels(labels, settings);
    }
    // Must stay ahead of settings, which is built from dir.path(): members are initialised in the
    // order of their declaration.
    QTemporaryDir dir;
    SettingsFile settings;
    Labels labels;
    ScriptedUserInterface ui;
};

struct HeadingCase
{
    const char *window;
    std::function<std::unique_ptr<QWidget>(Windows &)> make;
    const char *heading; // object name of the 14-point heading
    const char *face; // as the window's definition names it
};

const HeadingCase kHeadings[] = {
    {"splash", [](Windows &) { return std::make_unique<SplashWindow>(60s); }, "?STRING4", "Arial"},
    {"about box",
        [](Windows &w) { return std::make_unique<AboutDialog>(w.ui, QString::fromLatin1(kHomePageAddress)); },
        "?STRING12", "Ariel"},
    {"first-use notice", [](Windows &) { return std::make_unique<NewFileNotice>(); }, "?HEADING", "Ariel"},
    {"expense label editor",
        [](Windows &w) {
            return std::make_unique<LabelEditorDialog>(expenseEditorLayout(), w.labels, w.settings, w.ui);
        },
        "?STRING1", "Arial"},
    {"debt label editor",
        [](Windows &w) {
            return std::make_unique<LabelEditorDialog>(debtEditorLayout(), w.labels, w.settings, w.ui);
        },
        "?STRING1", "Arial"},
};

TEST(Headings, AskForTheFaceTheirDefinitionNames)
{
    // The sheet's styles name "Ariel" too; what the font system makes of it is the same everywhere.
    const QString sheetFace = QFontInfo(styleFont(TextStyle::Title, windowFont())).family();
    for (const HeadingCase &c : kHeadings) {
        // Declared before the window so that it is destroyed after it; the factories build dialogs
        // from its members.
        Windows w;
        const std::unique_ptr<QWidget> window = c.make(w);
        const auto *heading = window->findChild<QLabel *>(QString::fromLatin1(c.heading));
        ASSERT_NE(heading, nullptr) << c.window;
        // QFont::family() returns the name asked for, even when no such font is installed.
        // QFontInfo, used below, gives the face really in use.
        EXPECT_EQ(heading->font().family(), QString::fromLatin1(c.face)) << c.window;
        // pointSize() is -1 for a font sized in pixels, so the heading must be sized in points.
        EXPECT_EQ(heading->font().pointSize(), 14) << c.window;
        EXPECT_TRUE(heading->font().bold()) << c.window;
        if (QString::fromLatin1(c.face) == QLatin1String(kArielFace)) {
            EXPECT_EQ(QFontInfo(heading->font()).family(), sheetFace) << c.window;
        }
    }
}

TEST(LabelEditors, HaveADialogFrameWithoutButtonsAndOpenCentredOnTheScreen)
{
    for (const LabelEditorLayout *layout : {&expenseEditorLayout(), &debtEditorLayout()}) {
        Windows w;
        // The sheet stands in a corner of the screen, so centred on it and centred on the screen differ.
        QWidget sheet;
        const QRect screen = sheet.screen()->availableGeometry();
        // The sheet's centre lies about 110 by 85 pixels from the screen's corner, far more than
        // the tolerance below from the middle of any usual screen.
        sheet.setGeometry(screen.x() + 10, screen.y() + 10, 200, 150);
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));

        // Created after its parent sheet and so destroyed first, which keeps the sheet from
        // deleting an object on the stack.
        LabelEditorDialog editor(*layout, w.labels, w.settings, w.ui, &sheet);
        const Qt::WindowFlags flags = editor.windowFlags();
        // The window type is a value of several bits, and Qt::Dialog contains the bit of
        // Qt::Window, so the masked value is compared as a whole.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << layout->heading;
        // This hint turns off the default title bar decorations, leaving only those named
        // explicitly.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << layout->heading;
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << layout->heading;
        for (const Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                 Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
            EXPECT_FALSE(flags.testFlag(button)) << layout->heading << " flag " << std::hex << int(button);

        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        // The length is the sum of both axes' distances, so 2 allows a rounding pixel on each.
        // frameGeometry() includes the title bar.
        EXPECT_LE((editor.frameGeometry().center() - screen.center()).manhattanLength(), 2)
            << layout->heading;
        editor.reject();
    }
}

} // namespace
} // namespace tfx
