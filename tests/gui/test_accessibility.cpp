// What a screen reader is told about each control: names in the user's words that follow the labels.
#include "support/SheetFixture.h"
#include "support/SyntheticPages.h"

#include "labels/ui/LabelEditor.h"
#include "report/ui/ReportPreview.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tfx;

namespace {

// The label of line `n`, stored through the label editor.
void rename(SheetFixture &f, int n, const char *label)
{
    // The edit is handed over before the command runs, because the editor asks for it while the
    // command is running; set afterwards, it would miss that editor.
    f.ui().whenEditingLabels([n, label](Labels &labels) {
        // Padded with blanks to the line's width, so "Housing" on a line of 9 gets two blanks and
        // "" becomes a label of blanks only. A longer text is not cut here.
        labels.text[std::size_t(n)] = QString::fromLatin1(label).leftJustified(Labels::labelWidth(n));
    });
    f.controller().run(Command::ExpenseLabels);
}

} // namespace

TEST(Accessibility, EverySheetControlIsNamedInTheUsersWords)
{
    SheetFixture f;
    // Nothing is typed or renamed after the start, so the cases can expect the default labels and
    // zero figures such as "$0.00".
    f.start();
    const struct
    {
        const char *control;
        const char *name;
        const char *description; // nullptr: not checked
    } cases[] = {
        {"?MOV:E2", "Rent, monthly amount", "What Rent costs a month"},
        {"?MOV:C2", "Rent is a need", nullptr},
        {"?MOV:E21", "Grocery, monthly amount", nullptr},
        {"?MOV:C215", "Other is a need", nullptr},
        {"?MOV:DT1", "Car 1, balance", "What is still owed on Car 1"},
        {"?MOV:DR1", "Car 1, yearly rate", "Yearly interest rate of Car 1, in percent"},
        {"?MOV:DT10", "Mortgage, balance", nullptr},
        {"?MOV:INCOME", "Monthly income", nullptr},
        {"?MI3", "Visa 1, monthly interest", "$0.00"},
        {"?WANTTOT", "Total monthly wants", "$0.00"},
        {"?TIMEALL", "Months to pay the debt, all expenses", "0 months"},
        {"?FE2", "Rent", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.control);
        QWidget *control = f.control(QString::fromLatin1(c.control));
        // A missing control ends the test here, since the next checks dereference the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->accessibleName(), QString::fromLatin1(c.name));
        if (c.description) {
            EXPECT_EQ(control->accessibleDescription(), QString::fromLatin1(c.description));
        }
    }
    // Every control that takes the focus has a name, and none reads like an object name.
    for (QWidget *w : f.window().findChildren<QWidget *>()) {
        // The sweep covers entries and check boxes; captions and totals such as "?FE2" and
        // "?WANTTOT" are checked by the table alone.
        if (!(qobject_cast<QLineEdit *>(w) || qobject_cast<QCheckBox *>(w)))
            continue;
        // Object names here look like "?MOV:E2", so a "?" or "MOV" in a spoken name means that the
        // object name leaked through.
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        EXPECT_FALSE(w->accessibleName().contains(QLatin1Char('?'))) << w->objectName().toStdString();
        EXPECT_FALSE(w->accessibleName().contains(QLatin1String("MOV"))) << w->objectName().toStdString();
    }
}

TEST(Accessibility, NamesFollowTheLabelsAndTheValues)
{
    SheetFixture f;
    f.start();
    rename(f, 2, "Housing");
    rename(f, 31, ""); // a cleared label names its line
    f.typeInto(QStringLiteral("?MOV:E2"), QStringLiteral("450.50"));
    // Leaving the entry takes the typed value; the total checked below depends on it. The line is
    // not marked as a need and no other amount is entered, so the wants come to exactly $450.50.
    f.tab();
    EXPECT_EQ(
        f.control(QStringLiteral("?MOV:E2"))->accessibleName(), QStringLiteral("Housing, monthly amount"));
    EXPECT_EQ(f.control(QStringLiteral("?MOV:C2"))->accessibleName(), QStringLiteral("Housing is a need"));
    EXPECT_EQ(
        f.control(QStringLiteral("?MOV:DT1"))->accessibleName(), QStringLiteral("Debt line 1, balance"));
    EXPECT_EQ(f.control(QStringLiteral("?WANTTOT"))->accessibleDescription(), QStringLiteral("$450.50"));
    rename(f, 2, "");
    f.window().redisplay();
    EXPECT_EQ(f.control(QStringLiteral("?MOV:E2"))->accessibleName(),
        QStringLiteral("Expense line 2, monthly amount"));
}

TEST(Accessibility, LabelEditorEntriesAreNamedAfterTheirLine)
{
    // The new folder holds no settings file, so the labels loaded from it are the defaults, "Rent"
    // and "Car 1" among them.
    QTemporaryDir dir;
    SettingsFile settings(dir.path());
    Labels labels;
    loadLabels(labels, settings);
    ScriptedUserInterface ui;
    LabelEditorDialog expenses(expenseEditorLayout(), labels, settings, ui);
    EXPECT_EQ(expenses.entry(2)->accessibleName(), QStringLiteral("Custom name for Rent"));
    EXPECT_TRUE(expenses.entry(2)->accessibleDescription().contains(QStringLiteral("9 characters")));
    LabelEditorDialog debts(debtEditorLayout(), labels, settings, ui);
    // Entries are looked up by label number, so the first debt is 31 in this editor, not 1.
    EXPECT_EQ(debts.entry(31)->accessibleName(), QStringLiteral("Custom name for Car 1"));
    for (int n = 1; n <= 30; ++n)
        EXPECT_FALSE(expenses.entry(n)->accessibleName().isEmpty()) << n;
}

TEST(Accessibility, PreviewButtonsAndSpinBoxesSayWhatTheyDo)
{
    PageImages images;
    const QStringList queue = test::syntheticPages(images, 2);
    ReportPreview preview(queue, images);
    int buttons = 0;
    for (QToolButton *button : preview.findChildren<QToolButton *>()) {
        if (!button->objectName().startsWith(QLatin1Char('?')))
            continue; // the menu bar's own overflow button
        ++buttons;
        EXPECT_FALSE(button->accessibleName().isEmpty()) << button->objectName().toStdString();
        EXPECT_EQ(button->accessibleName(), button->toolTip());
    }
    // Guards the loop above: if the name filter matched no button, its checks would pass without
    // testing anything.
    EXPECT_GE(buttons, 3);
    for (QAbstractSpinBox *spin : preview.findChildren<QAbstractSpinBox *>())
        EXPECT_FALSE(spin->accessibleName().isEmpty()) << spin->objectName().toStdString();
    EXPECT_EQ(preview.findChild<QWidget *>(QStringLiteral("pageArea"))->accessibleName(),
        QStringLiteral("Report page"));
}
