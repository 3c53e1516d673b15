// The base layout tables of the budget sheet, read by one loop that scales them.
#include "sheet/SheetLayout.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace tfx {

namespace {

struct FixedBox
{
    const char *useName;
    int x, y, width, height;
};

constexpr int kKeep = -1;

// Section pictures and the fixed controls of the three sections.
const FixedBox kFixedBoxes[] = {
    {"?PANELUSE", 5, 10, 203, 250},
    {"?PANELTOT", 212, 10, 210, 88},
    {"?PANELDEBT", 212, 100, 210, 160},

    {"?EXPENSETITLE", 120, 16, kKeep, 16},
    {"?EXPENSE1", 10, 30, kKeep, 9},
    {"?EXPENSENEED1", 80, 30, kKeep, 9},
    {"?EXPENSE2", 110, 30, kKeep, 9},
    {"?EXPENSENEED2", 190, 30, kKeep, 9},
    {"?WANTSTR", 37, 224, kKeep, 18},
    {"?NEEDSTR", 37, 235, kKeep, 9},
    {"?TOTALSTR", 37, 246, kKeep, 9},
    {"?WANTTOT", 100, 224, kKeep, 9},
    {"?NEEDTOT", 100, 235, kKeep, 9},
    {"?EXPENSETOT", 100, 246, kKeep, 9},

    {"?INCOMETITLE", 365, 16, kKeep, 16},
    {"?INCOMESTR", 240, 23, kKeep, 9},
    {"?MOV:INCOME", 300, 22, kKeep, 9},
    {"?INCOMEEXPTOTSTR", 240, 42, kKeep, 9},
    {"?INCOMEEXPTOT", 330, 43, kKeep, 9},
    {"?INCOMENEEDSSTR", 240, 54, kKeep, 9},
    {"?INCOMENEEDS", 330, 55, kKeep, 9},
    {"?TIMEALLSTR", 240, 66, kKeep, 9},
    {"?TIMEALL", 317, 66, kKeep, 9},
    {"?DAYS1", 352, 67, kKeep, 9},
    {"?TIMENEEDSSTR", 240, 78, kKeep, 9},
    {"?TIMENEEDS", 317, 78, kKeep, 9},
    {"?DAYS2", 352, 78, kKeep, 9},

    {"?DEBTTITLE", 373, 105, kKeep, 9},
    {"?CREDITOR", 226, 108, kKeep, 9},
    {"?DEBTBALANCE", 270, 108, kKeep, 9},
    {"?DEBTRATE", 330, 108, kKeep, 9},
    {"?DEBTTOTBALANCE", 226, 242, kKeep, 9},
    {"?DEBTTOT", 260, 242, kKeep, 9},
    {"?DEBTTOTRATE", 310, 242, kKeep, 9},
    {"?MONTHLYDEBT", 375, 242, kKeep, 9},
};

// Expense rows: the caption's base Y of row n; entries and need boxes sit 2 higher.
constexpr int kExpenseRowY[15] = {41, 53, 65, 77, 89, 101, 113, 127, 139, 151, 163, 175, 187, 199, 211};

// The three controls of an expense line, per column.
struct ExpenseColumnBox
{
    const char *prefix;
    int leftX, rightX, width;
    int yOffset; // from the row's caption Y
    int heightRow3; // the amounts of lines 3 and 23 are one base unit lower
};

const ExpenseColumnBox kExpenseColumns[] = {
    {"?FE", 10, 110, kKeep, 0, 9},
    {"?MOV:E", 39, 150, 40, -2, 8},
    {"?MOV:C", 85, 195, kKeep, -2, 9},
};

// Debt rows: row 0 holds debt line 10, row r line r.
constexpr int kDebtRowLine[10] = {10, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int kDebtFirstRowY = 118;
constexpr int kDebtRowStep = 12;

struct DebtColumnBox
{
    const char *prefix;
    int x, width;
};

const DebtColumnBox kDebtColumns[] = {
    {"?FD", 226, kKeep},
    {"?MOV:DT", 270, 40},
    {"?MOV:DR", 330, 40},
    {"?MI", 380, kKeep},
};

std::vector<LayoutBox> buildBaseLayout()
{
    std::vector<LayoutBox> boxes;
    for (const FixedBox &b : kFixedBoxes)
        boxes.push_back({QString::fromLatin1(b.useName), b.x, b.y, b.width, b.height});

    for (int n = 1; n <= 15; ++n) {
        for (const ExpenseColumnBox &col : kExpenseColumns) {
            for (const bool right : {false, true}) {
                const QString line = right ? QStringLiteral("2%1").arg(n) : QString::number(n);
                boxes.push_back({QString::fromLatin1(col.prefix) + line, right ? col.rightX : col.leftX,
                    kExpenseRowY[n - 1] + col.yOffset, col.width, n == 3 ? col.heightRow3 : 9});
            }
        }
    }

    for (int r = 0; r < 10; ++r)
        for (const DebtColumnBox &col : kDebtColumns)
            boxes.push_back({QString::fromLatin1(col.prefix) + QString::number(kDebtRowLine[r]), col.x,
                kDebtFirstRowY + kDebtRowStep * r, col.width, 9});
    return boxes;
}

int scale(int base, int kThousandths)
{
    // The product has at most three decimals; the window reads it as whole dialog units.
    return base * kThousandths / 1000;
}

} // namespace

const std::vector<LayoutBox> &baseLayout()
{
    static const std::vector<LayoutBox> boxes = buildBaseLayout();
    return boxes;
}

LayoutBox planLineBox()
{
    // Below the last row (78, 9 high), inside the section's picture (to 98).
    return {QString(), 240, 89, kKeep, 9};
}

LayoutBox scaleBox(const LayoutBox &base, int kThousandths)
{
    LayoutBox scaled = base;
    scaled.x = scale(base.x, kThousandths);
    scaled.y = scale(base.y, kThousandths);
    scaled.height = scale(base.height, kThousandths);
    if (base.width != kKeep)
        scaled.width = scale(base.width, kThousandths);
    return scaled;
}

std::vector<LayoutBox> scaledLayout(int kThousandths)
{
    std::vector<LayoutBox> boxes;
    boxes.reserve(baseLayout().size());
    for (const LayoutBox &b : baseLayout())
        boxes.push_back(scaleBox(b, kThousandths));
    return boxes;
}

std::vector<std::vector<QString>> columnOrders()
{
    // One kind per use name without its line number; within a kind, left to right, then top to bottom.
    static const QRegularExpression lineNumber(QStringLiteral("\\d+$"));
    std::map<QString, std::vector<const LayoutBox *>> kinds;
    for (const LayoutBox &box : baseLayout())
        if (box.useName.startsWith(QLatin1String("?MOV:")))
            kinds[QString(box.useName).remove(lineNumber)].push_back(&box);
    std::vector<std::vector<QString>> orders;
    for (auto &[kind, boxes] : kinds) {
        std::stable_sort(boxes.begin(), boxes.end(), [](const LayoutBox *a, const LayoutBox *b) {
            return std::pair(a->x, a->y) < std::pair(b->x, b->y);
        });
        std::vector<QString> names;
        for (const LayoutBox *box : boxes)
            names.push_back(box->useName);
        orders.push_back(std::move(names));
    }
    return orders;
}

} // namespace tfx
