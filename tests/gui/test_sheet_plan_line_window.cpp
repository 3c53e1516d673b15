// The sheet's line about the plan in the window: it follows every Tab and the settings the plan's window
// keeps, a screen reader hears it, and a click on it opens the plan with the value being typed.
#include "plan/PlanModel.h"
#include "plan/ui/DebtPlanWindow.h"
#include "support/ModalDriver.h"
#include "support/SheetFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tfx {
namespace {

// 1,000.00 at 12 % with 250 a month: five months with the interest (the sheet's rule of thumb says 4).
BudgetRecord household()
{
    BudgetRecord record;
    record.setIncome(250);
    record.setBalance(1, Money::fromUnits(1000));
    record.setRate(1, Money::fromUnits(1200));
    return record;
}

// "May 2027" for the plan's month `months`, month 1 being this one.
QString byMonth(int months)
{
    static const char *const names[] = {"January", "February", "March", "April", "May", "June", "July",
        "August", "September", "October", "November", "December"};
    const YearMonth now = currentMonth();
    const int index = now.month - 1 + months - 1;
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(names[index % 12])).arg(now.year + index / 12);
}

QLabel *planLine(SheetFixture &f)
{
    auto *line = f.window().findChild<QLabel *>(QStringLiteral("PlanLine"));
    EXPECT_NE(line, nullptr);
    return line;
}

TEST(SheetPlanLine, FollowsEveryTabAndIsHeardAsItReads)
{
    SheetFixture f;
    f.firstRecord = household();
    f.start();
    QLabel *line = planLine(f);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("With interest: 5 months, by ") + byMonth(5));
    EXPECT_EQ(f.shown(QStringLiteral("?TIMEALL")).trimmed(), QStringLiteral("4")); // kept as it is
    EXPECT_TRUE(line->isVisible());

    struct Step
    {
        const char *entry;
        const char *typed;
        QString line; // empty: the line is not shown
    };
    const Step steps[] = {
        {"?MOV:INCOME", "1010", QStringLiteral("With interest: 1 month, by ") + byMonth(1)},
        {"?MOV:INCOME", "5", QStringLiteral("With interest: never")},
        {"?MOV:INCOME", "250", QStringLiteral("With interest: 5 months, by ") + byMonth(5)},
        {"?MOV:E1", "300", QStringLiteral("With interest: never")},
        {"?MOV:E1", "0", QStringLiteral("With interest: 5 months, by ") + byMonth(5)},
        {"?MOV:DT1", "0", QString()},
        {"?MOV:DT1", "750", QStringLiteral("With interest: 4 months, by ") + byMonth(4)},
    };
    for (const Step &step : steps) {
        const std::string what = std::string(step.entry) + " " + step.typed;
        f.typeInto(QString::fromLatin1(step.entry), QString::fromLatin1(step.typed));
        f.tab();
        EXPECT_EQ(line->text(), step.line) << what;
        EXPECT_EQ(line->isVisible(), !step.line.isEmpty()) << what;
        if (step.line.isEmpty())
            continue;
        EXPECT_EQ(line->accessibleName(), QStringLiteral("Time to pay the debt with interest")) << what;
        EXPECT_TRUE(line->accessibleDescription().startsWith(step.line)) << what;
    }
}

TEST(SheetPlanLine, AClickTakesTheTypedValueAndOpensThePlan)
{
    SheetFixture f;
    f.firstRecord = household();
    std::int32_t incomeSeen = 0;
    f.ui().whenShown(QStringLiteral("debtPlan"), [&] { incomeSeen = f.state().record.income(); });
    f.start();
    QLabel *line = planLine(f);
    ASSERT_NE(line, nullptr);
    // Typed, not yet left: the click leaves the focus in the entry, and the plan takes the value first.
    f.typeInto(QStringLiteral("?MOV:INCOME"), QStringLiteral("1010"));
    QTest::mouseClick(line, Qt::LeftButton);
    EXPECT_EQ(f.asked(), QStringList {QStringLiteral("debtPlan")});
    EXPECT_EQ(incomeSeen, 1010);
    EXPECT_EQ(f.stored().income(), 1010);
    EXPECT_EQ(line->text(), QStringLiteral("With interest: 1 month, by ") + byMonth(1));
    EXPECT_EQ(f.focusName(), QStringLiteral("?MOV:INCOME"));
    // Only a click of the main button on the line itself.
    f.resetAsked();
    QTest::mouseClick(line, Qt::RightButton);
    EXPECT_TRUE(f.asked().isEmpty());
}

TEST(SheetPlanLine, FollowsTheSettingsThePlanWindowKeeps)
{
    SheetFixture f(SheetFixture::Windows::Desktop);
    f.firstRecord = household();
    f.start();
    QLabel *line = planLine(f);
    ASSERT_NE(line, nullptr);
    ModalDriver driver;
    bool shown = false;
    // The creditor asks 300 a month, more than the 250 left.
    driver.onNextModal<DebtPlanWindow>([&](DebtPlanWindow &plan) {
        shown = true;
        auto *required = plan.findChild<QLineEdit *>(QStringLiteral("PlanRequired1"));
        auto *close = plan.findChild<QPushButton *>(QStringLiteral("PlanClose"));
        ASSERT_NE(required, nullptr);
        ASSERT_NE(close, nullptr);
        required->setFocus();
        QTest::keyClicks(required, QStringLiteral("300"));
        QTest::keyClick(required, Qt::Key_Return);
        close->click();
    });
    QTest::mouseClick(line, Qt::LeftButton);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(f.state().planSettings.isEmpty());
    EXPECT_EQ(line->text(), QStringLiteral("Payments due exceed what is left"));
    // The desktop gives the sheet its activation back once the plan is closed; the offscreen one is told.
    f.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window()));
    // 50 more a month meets the payment: 300 a month, 1,000.00 at 12 %: 710.00, 417.10, 121.27, 0.
    f.typeInto(QStringLiteral("?MOV:INCOME"), QStringLiteral("300"));
    f.tab();
    EXPECT_EQ(line->text(), QStringLiteral("With interest: 4 months, by ") + byMonth(4));
}

} // namespace
} // namespace tfx
