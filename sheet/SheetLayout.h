// The sheet's base layout and its scaling by scaleToResolution into dialog units.
#pragma once

#include <QString>

#include <vector>

namespace tfx {

// A control's place; width -1 keeps the width the control has of its own.
struct LayoutBox
{
    QString useName;
    int x = 0;
    int y = 0;
    int width = -1;
    int height = 9;
};

// The scale factor K with three decimal places, held in thousandths.
inline constexpr int kResolutionK = 1550;

// Every control's base box in base units, in the order the tables list them.
const std::vector<LayoutBox> &baseLayout();

// The base box of the line under "Time to Pay Debt (needs)" that says when the debts are paid off with
// interest: in the income section's room below its last row, as wide as the section leaves it. It has
// no use name.
LayoutBox planLineBox();

// `base` x K, truncated: one base unit is K dialog units. Width -1 stays -1.
LayoutBox scaleBox(const LayoutBox &base, int kThousandths = kResolutionK);

// The whole base layout scaled, in dialog units.
std::vector<LayoutBox> scaledLayout(int kThousandths = kResolutionK);

// The record-bound controls of each kind (amounts, need boxes, balances, rates, income) in the order
// the sheet shows them: down the left column, then down the right. Up, Down and Enter move along it.
std::vector<std::vector<QString>> columnOrders();

} // namespace tfx
