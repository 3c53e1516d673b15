// The budget's computing steps, from the record to every total, monthly interest and payoff month.
#include "budget/Calculations.h"

#include <cstdint>

namespace tfx {

namespace {

constexpr int kTotalDigits = 15;
constexpr int kInterestDigits = 7;

MoneyResult moneyResult(Money value, int digits)
{
    return {value, value.fitsDigits(digits)};
}

WholeResult wholeResult(std::int64_t value)
{
    return {value, value >= INT32_MIN && value <= INT32_MAX};
}

// Rule 4: the whole units of an exact amount in cents, fraction dropped toward zero.
std::int64_t wholeUnits(int128 cents)
{
    return std::int64_t(decimal::divideTruncated(cents, 100));
}

// The months: the debt divided by a whole-number surplus, stored as whole months.
std::int64_t months(Money debt, std::int64_t surplus)
{
    return std::int64_t(decimal::divideTruncated(int128(debt.cents()), int128(surplus) * 100));
}

} // namespace

BudgetResults calculate(const BudgetRecord &record)
{
    BudgetResults r;

    // Wants and needs: every amount goes into exactly one of the two totals by its flag. Thirty
    // 13-digit amounts cannot leave 64 bits.
    const BudgetFigures f = record.figures();
    Money want;
    Money need;
    for (std::size_t c = 0; c < 2; ++c) {
        for (std::size_t n = 0; n < 15; ++n) {
            if (f.need[c][n] != 0)
                need += f.expense[c][n];
            else
                want += f.expense[c][n];
        }
    }
    r.WANTTOT = moneyResult(want, kTotalDigits);
    r.NEEDTOT = moneyResult(need, kTotalDigits);
    r.EXPENSETOT = moneyResult(want + need, kTotalDigits);

    Money debt;
    Money monthly;
    for (std::size_t i = 0; i < 10; ++i) {
        const Money balance = f.balance[i];
        debt += balance;
        // balance × rate / 120000, both in cents: cents² / 100 / 120000 gives cents.
        const int128 interest
            = decimal::divideRounded(int128(balance.cents()) * f.rate[i].cents(), int128(100) * 120000);
        // At most 10^15 × 10^7 / 1.2·10^7 cents: always within 64 bits.
        const Money mi = *Money::fromWideCents(interest);
        r.MI[i] = moneyResult(mi, kInterestDigits);
        monthly += mi; // the sum of the already rounded values
    }
    r.DEBTTOT = moneyResult(debt, kTotalDigits);
    r.MONTHLYDEBT = moneyResult(monthly, kTotalDigits);

    // The differences and the months. A difference outside 32 bits keeps its exact whole value, which also
    // serves as the divisor of the months.
    r.INCOMEEXPTOT = wholeResult(incomeLessExpenses(f.income, need + want));
    r.INCOMENEEDS = wholeResult(incomeLessExpenses(f.income, need));
    if (debt.isZero()) {
        r.TIMEALL = wholeResult(0);
        r.TIMENEEDS = wholeResult(0);
    } else {
        r.TIMEALL = wholeResult(months(debt, r.INCOMEEXPTOT.value));
        r.TIMENEEDS = wholeResult(months(debt, r.INCOMENEEDS.value));
        // A surplus of zero, below zero or not above the interest that the debt costs each month
        // never pays it down: no month count answers that.
        if (debt.cents() > 0) {
            r.TIMEALL.never = int128(r.INCOMEEXPTOT.value) * 100 <= monthly.cents();
            r.TIMENEEDS.never = int128(r.INCOMENEEDS.value) * 100 <= monthly.cents();
        }
    }
    return r;
}

std::int64_t incomeLessExpenses(std::int32_t income, Money expenses)
{
    return wholeUnits(int128(income) * 100 - expenses.cents());
}

} // namespace tfx
