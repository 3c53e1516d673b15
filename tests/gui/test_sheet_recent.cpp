// The File menu's list of the budgets opened last, through the sheet's real menu.
#include "support/SheetFixture.h"

#include "support/StoredRecords.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace tfx;

namespace {

// Walks the File menu's numbered list of budgets through one continuous story: start, open two
// files, switch back by keyboard, then lose a file from disk. The menu is read both as the visible
// texts in order and as single numbered actions. Each step relies on the list order left by the
// one before, because opening a budget moves it to the front, so the steps cannot be rearranged.
QMenu *fileMenu(SheetFixture &f)
{
    return f.window().findChild<QMenu *>(QStringLiteral("?FILE"));
}

// The File menu as the user sees it: the visible items' texts, "-" for a separator.
QStringList shownItems(SheetFixture &f)
{
    QStringList items;
    for (const QAction *action : fileMenu(f)->actions()) {
        // Hidden actions do not count as listed here, though recentItem would still find them by
        // name.
        if (action->isVisible())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return items;
}

QAction *recentItem(SheetFixture &f, int number)
{
    return f.window().findChild<QAction *>(QStringLiteral("RecentBudget%1").arg(number));
}

const QStringList kOwnItems
    = {QStringLiteral("&New Tallyfox File..."), QStringLiteral("&Open Tallyfox File ..."),
        QStringLiteral("&Save Tallyfox File As ..."), QStringLiteral("-"), QStringLiteral("E&xit")};

TEST(SheetRecent, TheFileMenuListsTheBudgetsOpenedLastAndOpensThem)
{
    SheetFixture f;
    f.start();
    EXPECT_EQ(
        shownItems(f), kOwnItems + QStringList({QStringLiteral("-"), QStringLiteral("&1 Newfile.tfx")}));

    BudgetRecord record;
    record.setIncome(100);
    const QString a = f.writeDocument(QStringLiteral("A.tfx"), record);
    const QString bc = f.writeDocument(QStringLiteral("B & C.tfx"), record);
    // The dialog's answer is set before the trigger that asks for it. B & C is opened last and so
    // comes out as number 1.
    for (const QString &path : {a, bc}) {
        f.ui().confirmNextFileDialog(path);
        f.window().menuItem(MenuFileOpen)->trigger();
    }
    // The digit is the mnemonic, so the ampersand of a file name has to be doubled to be drawn as
    // one.
    EXPECT_EQ(shownItems(f),
        kOwnItems
            + QStringList({QStringLiteral("-"), QStringLiteral("&1 B && C.tfx"), QStringLiteral("&2 A.tfx"),
                QStringLiteral("&3 Newfile.tfx")}));
    ASSERT_NE(recentItem(f, 1), nullptr);
    EXPECT_EQ(recentItem(f, 1)->statusTip(), QDir::toNativeSeparators(bc));
    EXPECT_EQ(recentItem(f, 3)->statusTip(), QDir::toNativeSeparators(f.documentPath()));
    EXPECT_TRUE(recentItem(f, 1)->property("controlNumber").isNull()) << "no control number";

    // By its mnemonic, with a value still being typed: it goes into the budget it was typed for.
    f.typeInto(QStringLiteral("?MOV:E1"), QStringLiteral("12"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    QTest::qWait(0);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // At this point number 2 is A.tfx, so the key switches away from B & C.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_2);

    EXPECT_TRUE(f.window().windowTitle().endsWith(QStringLiteral(" (") + a + QStringLiteral(")")))
        << f.window().windowTitle().toStdString();
    // The 12 typed into E1 must end the old file as 1200 cents, saved before A replaced it.
    EXPECT_EQ(test::recordsIn(bc).records.back().decimal("E1"), Money::fromCents(1200));
    EXPECT_EQ(recentItem(f, 1)->text(), QStringLiteral("&1 A.tfx"));
    EXPECT_EQ(recentItem(f, 2)->text(), QStringLiteral("&2 B && C.tfx"));

    // A listed budget removed meanwhile: the box says so, the sheet stays, the list loses it.
    ASSERT_TRUE(QFile::remove(bc));
    // A moved to the front when it was opened, so the deleted B & C is now number 2.
    recentItem(f, 2)->trigger();
    EXPECT_EQ(f.ui().boxCaptions(), QStringList({QStringLiteral("Open Tallyfox File")}));
    EXPECT_TRUE(f.window().windowTitle().endsWith(QStringLiteral(" (") + a + QStringLiteral(")")));
    EXPECT_EQ(shownItems(f),
        kOwnItems
            + QStringList(
                {QStringLiteral("-"), QStringLiteral("&1 A.tfx"), QStringLiteral("&2 Newfile.tfx")}));
    QFile ini(f.settings().pathOf(QStringLiteral("tfx.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray kept = ini.readAll();
    // The closing newline makes the whole value match, not just a path that begins the same way.
    EXPECT_TRUE(kept.contains("File1=" + a.toUtf8() + '\n')) << kept.toStdString();
    EXPECT_FALSE(kept.contains("B & C.tfx")) << kept.toStdString();
}

} // namespace
