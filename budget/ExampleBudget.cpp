// The example budget's figures, the places it is installed and the budget folder.
#include "budget/ExampleBudget.h"

#include "platform/DataFiles.h"

#include <QDir>
#include <QFileInfo>

namespace tfx {

namespace {

struct ExampleExpense
{
    Column column;
    int line;
    std::int64_t cents;
    bool need;
};

struct ExampleDebt
{
    int debt;
    std::int64_t cents;
    std::int64_t rate; // hundredths of a percent
};

// Lines as the default labels name them (Rent, Electric, ... in the left column, Grocery, Gifts, ... in
// the right one); a line left out is 0.
const ExampleExpense kExpenses[] = {
    {Column::Left, 2, 145000, true}, // Rent
    {Column::Left, 3, 9540, true}, // Electric
    {Column::Left, 4, 6215, true}, // Nat. Gas
    {Column::Left, 7, 8500, true}, // Mobile
    {Column::Left, 8, 5500, true}, // Internet
    {Column::Left, 9, 3860, true}, // Water
    {Column::Left, 10, 32900, true}, // Car
    {Column::Left, 11, 16000, true}, // Gas
    {Column::Left, 12, 11250, true}, // Car Ins.
    {Column::Left, 13, 4000, false}, // Car Care
    {Column::Left, 14, 12000, false}, // Food
    {Column::Left, 15, 14000, false}, // OuttoEat
    {Column::Right, 1, 62000, true}, // Grocery
    {Column::Right, 2, 5000, false}, // Gifts
    {Column::Right, 3, 8000, false}, // Clothes
    {Column::Right, 4, 4500, true}, // School
    {Column::Right, 5, 1500, false}, // Books
    {Column::Right, 8, 1099, false}, // Music
    {Column::Right, 10, 2400, false}, // Movies
    {Column::Right, 11, 15000, false}, // Vacation
    {Column::Right, 13, 3250, false}, // Coffee
    {Column::Right, 14, 4000, false}, // Hobbies
    {Column::Right, 15, 6000, false}, // Other
};

const ExampleDebt kDebts[] = {
    {1, 1485000, 690}, // Car 1
    {3, 324075, 2299}, // Visa 1
    {6, 118020, 1949}, // Amex
    {9, 960000, 450}, // Other: a student loan
};

constexpr std::int32_t kIncome = 5200;

} // namespace

BudgetRecord exampleBudget()
{
    BudgetRecord record;
    record.setIncome(kIncome);
    for (const ExampleExpense &e : kExpenses) {
        record.setExpense(e.column, e.line, Money::fromCents(e.cents));
        record.setNeed(e.column, e.line, e.need ? 1 : 0);
    }
    for (const ExampleDebt &d : kDebts) {
        record.setBalance(d.debt, Money::fromCents(d.cents));
        record.setRate(d.debt, Money::fromUnits(d.rate));
    }
    return record;
}

QStringList exampleBudgetCandidates()
{
    const QString name = QString::fromLatin1(kExampleFileName);
    return dataFileCandidates(name, QStringLiteral(TFX_BUILD_DIR "/") + name);
}

QString freshExampleName(const QString &folder)
{
    const QDir dir(folder);
    QString name = dir.filePath(QString::fromLatin1(kExampleFileName));
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = dir.filePath(QStringLiteral("Example (%1).tfx").arg(n));
    return name;
}

} // namespace tfx
