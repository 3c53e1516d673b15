// The windows and commands the budget sheet starts but does not own; empty hooks do nothing.
#pragma once

#include <functional>

namespace tfx {

struct SheetHooks
{
    std::function<void()> splashScreen; // SplashScreen(), start-up step 4
    std::function<void()> newFileOpened; // showNewFileOpened(), step 12
    std::function<void()> aboutBox; // AboutBox()
    std::function<void()> customNames; // editExpenseLabels()
    std::function<void()> customDebtNames; // editDebtLabels()
    std::function<void()> helpContents; // "How to Use Tallyfox ..."
    std::function<void()> helpSearch; // "Search Tallyfox Help..."
    std::function<void()> report; // BudgetReport::run()
    std::function<void()> debtPlan; // the debt-free plan's window
    std::function<void()> numberFormat; // "Currency and Number Format...": sets the labels' "fcurr"
};

} // namespace tfx
