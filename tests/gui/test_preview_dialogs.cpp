// The preview's two page dialogs, driven through their real windows.
#include "report/ui/PreviewDialogs.h"

#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace tfx;

namespace {

// Searches all descendants of the dialog by object name, so a renamed or missing box is reported
// here together with the name that was asked for.
QSpinBox *spin(QWidget *dialog, const char *name)
{
    auto *box = dialog->findChild<QSpinBox *>(QString::fromLatin1(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
}

// Sends real key presses instead of calling setValue, so the box's own validation takes part.
// Selecting the old number first makes the new one replace it: without selectAll, a 6 typed beside
// the 3 already shown would form a two-digit number.
void type(QSpinBox *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

TEST(JumpToPage, SevenPagesFromPageThree)
{
    struct Way
    {
        const char *name;
        const char *typed;
        std::function<void(QWidget *)> leave;
        int answer;
    };
    // The dialog opens on page 3, so 3 is the answer wherever the typed page is not taken. The two
    // key rows send their key to the widget holding the focus, which is the spin box that type()
    // has just used, as a real keyboard would.
    const Way ways[] = {
        {"OK", "6", [](QWidget *d) { ModalDriver::clickButton(d, QStringLiteral("OK")); }, 6},
        {"Enter", "6", [](QWidget *d) { QTest::keyClick(d->focusWidget(), Qt::Key_Return); }, 6},
        {"Cancel", "6", [](QWidget *d) { ModalDriver::clickButton(d, QStringLiteral("Cancel")); }, 3},
        {"Escape", "6", [](QWidget *d) { QTest::keyClick(d->focusWidget(), Qt::Key_Escape); }, 3},
        // The spin box refuses a page beyond the last; what stays is within 1 .. 7.
        {"beyond the last", "9", [](QWidget *d) { ModalDriver::clickButton(d, QStringLiteral("OK")); }, 3},
    };
    // An owner in the top left corner: the dialog stands in the middle of the screen, not over its owner.
    QWidget owner;
    owner.setGeometry(0, 0, 200, 150);
    owner.show();
    for (const Way &way : ways) {
        ModalDriver driver;
        int startedAt = 0, maximum = 0;
        driver.onNextModal([&](QWidget *dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Jump to a Report Page"));
            // Give or take the frame added once it is shown.
            const QPoint offset
                = dialog->frameGeometry().center() - dialog->screen()->availableGeometry().center();
            // The length is the sum of both distances, so an offset of 2 and 2 passes while 3 and
            // 2 fails.
            EXPECT_LE(offset.manhattanLength(), 4) << way.name << ": " << offset.x() << ", " << offset.y();
            QSpinBox *page = spin(dialog, "?JUMPPAGE");
            startedAt = page->value();
            maximum = page->maximum();
            type(page, QString::fromLatin1(way.typed));
            way.leave(dialog);
        });
        // The callback above runs while this call is waiting for the dialog. If it did not run,
        // startedAt and maximum would keep their 0 and the next two checks would fail.
        EXPECT_EQ(preview::askJumpPage(3, 7, &owner), way.answer) << way.name;
        EXPECT_EQ(startedAt, 3) << way.name;
        EXPECT_EQ(maximum, 7) << way.name;
    }
}

TEST(SelectDisplay, ChangesTheCallersVariablesInPlace)
{
    // Two different numbers, so that boxes or variables mixed up with each other would show.
    int across = 2, down = 3;
    int shownAcross = 0, shownDown = 0;
    ModalDriver driver;
    driver.onNextModal([&](QWidget *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Change the Report Display"));
        shownAcross = spin(dialog, "?INPUT:PAGESACROSS")->value();
        shownDown = spin(dialog, "?INPUT:PAGESDOWN")->value();
        type(spin(dialog, "?INPUT:PAGESACROSS"), QStringLiteral("4"));
        ModalDriver::clickButton(dialog, QStringLiteral("OK"));
    });
    // Nothing is returned: the accepted values come back through the two arguments. Just the first
    // box was typed into, so down has to keep its 3.
    preview::askDisplaySize(across, down);
    EXPECT_EQ(shownAcross, 2);
    EXPECT_EQ(shownDown, 3);
    EXPECT_EQ(across, 4);
    EXPECT_EQ(down, 3);
}

TEST(SelectDisplay, HasNoCancelAndKeepsWhatWasAcceptedWhenClosed)
{
    int across = 1, down = 1;
    ModalDriver driver;
    driver.onNextModal([&](QWidget *dialog) {
        // OK is its only button.
        QStringList buttons;
        for (const QPushButton *button : dialog->findChildren<QPushButton *>())
            buttons.push_back(button->text());
        // Comparing the whole list checks the number of buttons as well as the text.
        EXPECT_EQ(buttons, QStringList {QStringLiteral("OK")});
        QSpinBox *downBox = spin(dialog, "?INPUT:PAGESDOWN");
        // Raises the value from 1 to 2 without leaving typed text behind. The dialog is then
        // closed without OK, and down must still come back as 2 while the untouched across stays
        // 1.
        downBox->stepUp(); // accepted by the arrows
        EXPECT_EQ(spin(dialog, "?INPUT:PAGESACROSS")->maximum(), 10);
        dialog->close();
    });
    preview::askDisplaySize(across, down);
    EXPECT_EQ(across, 1);
    EXPECT_EQ(down, 2);
}
