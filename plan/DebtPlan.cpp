// The debt-free plan's arithmetic: exact cents month by month, the three orders and where to cut.
#include "plan/DebtPlan.h"

#include "budget/Calculations.h"
#include "budget/Pictures.h"
#include "platform/FixedText.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace tfx {

YearMonth planCalendarMonth(YearMonth first, int planMonth)
{
    const int index = first.year * 12 + (first.month - 1) + (planMonth - 1);
    return {index / 12, index % 12 + 1};
}

int planMonthOf(YearMonth first, YearMonth month)
{
    return (month.year - first.year) * 12 + (month.month - first.month) + 1;
}

Money PlanExtras::oneOffIn(int month) const
{
    Money total;
    for (const OneOff &o : oneOffs) {
        if (o.month == month)
            total += o.amount;
    }
    return total;
}

std::vector<PlanDebt> planDebts(const BudgetRecord &record, const Labels &labels)
{
    std::vector<PlanDebt> debts;
    for (int line = 1; line <= 10; ++line) {
        const Money balance = record.balance(line);
        if (balance <= Money())
            continue;
        debts.push_back({line, withoutTrailingBlanks(labels.text[30 + std::size_t(line)]), balance,
            record.rate(line), Money(), 0});
    }
    return debts;
}

namespace {

// One month's interest, as monthlyInterest() says. A plan computes it for every debt every month, so
// the usual case stays in 64 bits with a constant divisor: a balance below 2^43 cents (88 billion) at a
// rate below 2^20 cents (more than 99.99 %) gives a product below 2^63.
inline Money interestOf(Money balance, Money rate)
{
    const std::int64_t b = balance.cents();
    const std::int64_t r = rate.cents();
    if (r < 0)
        return Money();
    // Both in cents: cents x cents / 100 / 120000 gives cents.
    constexpr std::int64_t kDivisor = std::int64_t(100) * 120000;
    if (b >= 0 && b < (std::int64_t(1) << 43) && r < (std::int64_t(1) << 20))
        return Money::fromCents((b * r + kDivisor / 2) / kDivisor); // half up, as it is never negative
    // A 15-digit balance at a 99.99 % rate stays far inside 128 bits, and its interest inside 64.
    return *Money::fromWideCents(decimal::divideRounded(int128(b) * r, int128(kDivisor)));
}

} // namespace

Money monthlyInterest(Money balance, Money rate)
{
    return interestOf(balance, rate);
}

std::vector<std::size_t> planSequence(
    const std::vector<PlanDebt> &debts, PlanOrder order, const std::vector<int> &myOrder)
{
    std::vector<std::size_t> sequence(debts.size());
    std::iota(sequence.begin(), sequence.end(), std::size_t(0));
    // A negative rate counts as 0 here too, so it ties with a debt at 0 %.
    const auto rate = [&debts](std::size_t i) { return std::max(debts[i].rate, Money()); };
    const auto before = [&](std::size_t a, std::size_t b) {
        const PlanDebt &x = debts[a];
        const PlanDebt &y = debts[b];
        switch (order) {
        case PlanOrder::HighestRate:
            if (rate(a) != rate(b))
                return rate(a) > rate(b);
            if (x.balance != y.balance)
                return x.balance < y.balance;
            break;
        case PlanOrder::SmallestBalance:
            if (x.balance != y.balance)
                return x.balance < y.balance;
            if (rate(a) != rate(b))
                return rate(a) > rate(b);
            break;
        case PlanOrder::Mine: {
            // A line the household did not place comes after every line it did.
            const auto place = [&myOrder](int line) {
                return std::size_t(std::find(myOrder.begin(), myOrder.end(), line) - myOrder.begin());
            };
            if (place(x.line) != place(y.line))
                return place(x.line) < place(y.line);
            break;
        }
        case PlanOrder::Sheet:
            break;
        }
        return x.line < y.line;
    };
    std::stable_sort(sequence.begin(), sequence.end(), before);
    return sequence;
}

namespace {

// What a debt requires in a month: its required payment, at least its interest, at most what pays it off.
Money requiredPayment(Money balance, Money interest, Money required)
{
    return std::min(std::max(required, interest), balance + interest);
}

} // namespace

namespace {

// The plan as computePlan() makes it, given up after `monthLimit` months: the pay-off-by search needs
// to know only whether a plan ends by its month.
DebtPlan planUpTo(const std::vector<PlanDebt> &debts, Money amount, PlanOrder order, bool withSchedule,
    const PlanExtras &extras, int monthLimit)
{
    DebtPlan plan;
    plan.order = order;
    plan.amount = amount;

    const std::vector<std::size_t> sequence = planSequence(debts, order, extras.myOrder);
    std::vector<Money> balance;
    std::vector<Money> rate;
    std::vector<Money> required;
    for (std::size_t i : sequence) {
        if (debts[i].balance <= Money())
            continue;
        plan.debts.push_back({debts[i], 0, Money()});
        balance.push_back(debts[i].balance);
        rate.push_back(debts[i].rate);
        required.push_back(std::max(debts[i].required, Money()));
        plan.startingDebt += debts[i].balance;
    }
    const std::size_t n = plan.debts.size();
    if (n == 0) {
        plan.outcome = DebtPlan::Outcome::NoDebts;
        return plan;
    }
    for (std::size_t d = 0; d < n; ++d) {
        const Money interest = monthlyInterest(balance[d], rate[d]);
        plan.firstMonthInterest += interest;
        plan.firstMonthRequired += requiredPayment(balance[d], interest, required[d]);
    }
    // What the debts require never grows, since balances only fall: an amount that covers the first
    // month covers every month. Where they require no more than their interest, the interest decides.
    if (amount < plan.firstMonthRequired && plan.firstMonthRequired > plan.firstMonthInterest) {
        plan.outcome = DebtPlan::Outcome::RequiredAboveAmount;
        plan.stillOwed = plan.startingDebt;
        return plan;
    }
    // Interest never grows either, since every month pays it all: an amount that does not exceed the
    // first month's interest never pays anything off, unless one-off amounts do, and one that does
    // always ends.
    if (amount <= plan.firstMonthInterest && extras.oneOffs.empty()) {
        plan.outcome = DebtPlan::Outcome::Never;
        plan.stillOwed = plan.startingDebt;
        return plan;
    }

    std::size_t owed = n;
    std::vector<PlanEntry> month(n);
    for (int m = 1; m <= monthLimit && owed > 0; ++m) {
        // Every debt still owed is charged its month's interest and paid what it requires.
        Money left = amount;
        for (std::size_t d = 0; d < n; ++d) {
            PlanEntry &e = month[d];
            e = PlanEntry {};
            if (balance[d].isZero())
                continue;
            e.interest = interestOf(balance[d], rate[d]);
            e.payment = std::min(requiredPayment(balance[d], e.interest, required[d]), left);
            balance[d] = balance[d] + e.interest - e.payment;
            left = left - e.payment;
            plan.debts[d].interest += e.interest;
        }
        // What is left, with the month's one-off amounts, goes to the debts in the plan's order, each
        // paid off before the next gets any.
        left += extras.oneOffIn(m);
        for (std::size_t d = 0; d < n && left > Money(); ++d) {
            if (balance[d].isZero())
                continue;
            const Money part = std::min(left, balance[d]);
            month[d].payment += part;
            balance[d] = balance[d] - part;
            left = left - part;
        }
        for (std::size_t d = 0; d < n; ++d) {
            month[d].balance = balance[d];
            plan.totalInterest += month[d].interest;
            plan.totalPaid += month[d].payment;
            // Paid off in this month.
            if (balance[d].isZero() && plan.debts[d].paidOffMonth == 0 && month[d].payment > Money()) {
                plan.debts[d].paidOffMonth = m;
                --owed;
            }
        }
        plan.months = m;
        if (withSchedule)
            plan.schedule.push_back(month);
    }
    for (Money b : balance)
        plan.stillOwed += b;
    plan.outcome = owed == 0 ? DebtPlan::Outcome::PaidOff : DebtPlan::Outcome::BeyondLimit;
    return plan;
}

} // namespace

DebtPlan computePlan(const std::vector<PlanDebt> &debts, Money amount, PlanOrder order, bool withSchedule,
    const PlanExtras &extras)
{
    return planUpTo(debts, amount, order, withSchedule, extras, kPlanMonthLimit);
}

std::array<DebtPlan, 3> comparePlans(const std::vector<PlanDebt> &debts, Money amount, bool withSchedule)
{
    std::array<DebtPlan, 3> plans;
    for (std::size_t i = 0; i < kPlanOrders.size(); ++i)
        plans[i] = computePlan(debts, amount, kPlanOrders[i], withSchedule);
    return plans;
}

std::optional<Money> amountToPayOffBy(
    const std::vector<PlanDebt> &debts, Money fixed, int months, PlanOrder order, const PlanExtras &extras)
{
    if (months < 1)
        return std::nullopt;
    const auto inTime = [&](Money amount) {
        // A plan that has not ended by the month is no use however it goes on.
        const DebtPlan plan
            = planUpTo(debts, amount + fixed, order, false, extras, std::min(months, kPlanMonthLimit));
        return plan.outcome == DebtPlan::Outcome::NoDebts
            || (plan.outcome == DebtPlan::Outcome::PaidOff && plan.months <= months);
    };
    // Enough to pay everything off in the first month; the months only fall as the amount rises, so
    // halving the interval finds the smallest amount to the cent.
    Money high;
    for (const PlanDebt &d : debts) {
        if (d.balance > Money())
            high += d.balance + monthlyInterest(d.balance, d.rate);
    }
    Money low;
    if (inTime(low))
        return low;
    // `low` is too little, `high` enough.
    while (high.cents() - low.cents() > 1) {
        const Money middle = Money::fromCents(low.cents() + (high.cents() - low.cents()) / 2);
        if (inTime(middle))
            high = middle;
        else
            low = middle;
    }
    return high;
}

PlanSaving planSaving(const DebtPlan &base, const DebtPlan &better)
{
    PlanSaving saving;
    const bool baseEnds = base.outcome == DebtPlan::Outcome::PaidOff;
    const bool betterEnds = better.outcome == DebtPlan::Outcome::PaidOff;
    if (baseEnds && betterEnds) {
        saving.monthsSooner = base.months - better.months;
        saving.interestSaved = base.totalInterest - better.totalInterest;
    } else if (betterEnds) {
        saving.endsWhereBaseDoesNot = true;
    }
    return saving;
}

std::vector<WantLine> rankedWants(const BudgetRecord &record, const Labels &labels)
{
    std::vector<WantLine> wants;
    for (Column column : {Column::Left, Column::Right}) {
        for (int line = 1; line <= 15; ++line) {
            const Money amount = record.expense(column, line);
            if (record.need(column, line) != 0 || amount <= Money())
                continue;
            const int number = (column == Column::Left ? 0 : 15) + line;
            wants.push_back(
                {column, line, number, withoutTrailingBlanks(labels.text[std::size_t(number)]), amount});
        }
    }
    std::stable_sort(wants.begin(), wants.end(), [](const WantLine &a, const WantLine &b) {
        return a.amount > b.amount; // label order already holds the ties
    });
    return wants;
}

namespace {

bool paysADebt(const WantLine &want, const std::vector<PlanDebt> &debts)
{
    return std::any_of(
        debts.begin(), debts.end(), [&want](const PlanDebt &d) { return d.paidBy == want.labelNumber; });
}

} // namespace

Money freedByCut(const BudgetRecord &record, Money cut)
{
    const BudgetResults results = calculate(record);
    const std::int64_t left = incomeLessExpenses(record.income(), results.EXPENSETOT.value - cut);
    return Money::fromUnits(left - results.INCOMEEXPTOT.value);
}

Money cuttableWants(const BudgetRecord &record, const std::vector<PlanDebt> &debts)
{
    Money total;
    for (const WantLine &want : rankedWants(record, Labels()))
        if (!paysADebt(want, debts))
            total += want.amount;
    return total;
}

std::vector<CutCandidate> cutCandidates(const BudgetRecord &record, const Labels &labels,
    const std::vector<PlanDebt> &debts, Money amount, PlanOrder order, const PlanExtras &extras,
    PlanAmountSource source)
{
    const DebtPlan base = computePlan(debts, amount, order, false, extras);
    const std::int32_t income = record.income();
    std::vector<CutCandidate> candidates;
    for (const WantLine &want : rankedWants(record, labels)) {
        if (paysADebt(want, debts))
            continue;
        CutCandidate c;
        c.want = want;
        if (income > 0) {
            // Percent with two places: amount / income x 100, in hundredths.
            c.shareOfIncome = Money::fromWideCents(
                decimal::divideRounded(int128(want.amount.cents()) * 100, int128(income)));
        }
        const Money freed
            = source == PlanAmountSource::AfterNeeds ? Money() : freedByCut(record, want.amount);
        c.plan = computePlan(debts, amount + freed, order, false, extras);
        c.saving = planSaving(base, c.plan);
        candidates.push_back(std::move(c));
    }
    return candidates;
}

namespace {

QString notAnAmount(const NumberFormat &format)
{
    return QCoreApplication::translate(
        "tfx::DebtPlan", "Type an amount, for example %1, or a percentage of the wants, for example 10%.")
        .arg(formatDecimal(Money::fromCents(12050), format));
}

} // namespace

CutAmount parseCutAmount(const QString &text, Money wantTotal, const NumberFormat &format)
{
    CutAmount result;
    QString typed = text.trimmed();
    if (typed.endsWith(QLatin1Char('%'))) {
        result.percent = true;
        typed.chop(1);
        const Parsed<Money> percent = parseMoneyEntry(typed.trimmed(), 5, format);
        if (!percent.value || typed.trimmed().isEmpty()) {
            // A number the entry cannot read at all gets the example; one written the other way
            // round, or with too many decimals, keeps the entry's own reason.
            const QString unreadable = parseMoneyEntry(QStringLiteral("?"), 5, format).reason;
            result.reason
                = percent.value || percent.reason == unreadable ? notAnAmount(format) : percent.reason;
            return result;
        }
        if (*percent.value < Money() || *percent.value > Money::fromUnits(100)) {
            result.reason = QCoreApplication::translate(
                "tfx::DebtPlan", "A percentage of the wants goes from 0% to 100%.");
            return result;
        }
        // wantTotal x percent / 100, both in cents: cents x cents / 10000 gives cents.
        result.amount = Money::fromWideCents(
            decimal::divideRounded(int128(wantTotal.cents()) * percent.value->cents(), 10000));
        return result;
    }
    result = parseExtraAmount(typed, format);
    if (!result.amount && result.reason.isEmpty())
        result.reason = notAnAmount(format);
    if (result.amount && *result.amount > wantTotal) {
        result.amount.reset();
        result.reason = QCoreApplication::translate("DebtPlan", "The wants come to %1: a cut cannot be more.")
                            .arg(planMoneyText(wantTotal, format));
    }
    return result;
}

CutAmount parseExtraAmount(const QString &text, const NumberFormat &format)
{
    CutAmount result;
    const Parsed<Money> amount = parseMoneyEntry(text.trimmed(), 15, format);
    if (!amount.value) {
        result.reason = amount.reason;
        return result;
    }
    if (*amount.value < Money()) {
        result.reason = QCoreApplication::translate("tfx::DebtPlan", "The amount cannot be below 0.");
        return result;
    }
    result.amount = amount.value;
    return result;
}

QString planMoneyText(Money value, const NumberFormat &format)
{
    // Never cut to a picture's width: a hundred years of interest may be wider than any of them.
    return formatAmount(value, format);
}

QString planPaidOffText(const DebtPlan &plan, const PlanDebtResult &debt, YearMonth first)
{
    if (debt.paidOffMonth <= 0)
        return planMonthsText(plan);
    return QCoreApplication::translate("tfx::DebtPlan", "month %1, %2")
        .arg(debt.paidOffMonth)
        .arg(calendarMonthText(planCalendarMonth(first, debt.paidOffMonth)));
}

QString planRateText(Money rate, const NumberFormat &format)
{
    // The rate field holds hundredths of a percent with two places of its own.
    return planPercentText(Money::fromCents(rate.cents() / 100), format);
}

QString planPercentText(Money percent, const NumberFormat &format)
{
    return formatDecimal(percent, format) + QLatin1Char('%');
}

QString calendarMonthText(YearMonth month)
{
    // The month's name in the program's language, not the desktop's locale, which may be another.
    static constexpr const char *kMonths[]
        = {QT_TRANSLATE_NOOP("tfx::DebtPlan", "January"), QT_TRANSLATE_NOOP("tfx::DebtPlan", "February"),
            QT_TRANSLATE_NOOP("tfx::DebtPlan", "March"), QT_TRANSLATE_NOOP("tfx::DebtPlan", "April"),
            QT_TRANSLATE_NOOP("tfx::DebtPlan", "May"), QT_TRANSLATE_NOOP("tfx::DebtPlan", "June"),
            QT_TRANSLATE_NOOP("tfx::DebtPlan", "July"), QT_TRANSLATE_NOOP("tfx::DebtPlan", "August"),
            QT_TRANSLATE_NOOP("tfx::DebtPlan", "September"), QT_TRANSLATE_NOOP("tfx::DebtPlan", "October"),
            QT_TRANSLATE_NOOP("tfx::DebtPlan", "November"), QT_TRANSLATE_NOOP("tfx::DebtPlan", "December")};
    if (month.month < 1 || month.month > 12)
        return QString::number(month.year);
    return QCoreApplication::translate("tfx::DebtPlan", kMonths[month.month - 1]) + QLatin1Char(' ')
        + QString::number(month.year);
}

namespace {

struct OrderNames
{
    PlanOrder order;
    const char *name;
    const char *key;
};

const OrderNames kOrderNames[] = {
    {PlanOrder::HighestRate, QT_TRANSLATE_NOOP("tfx::DebtPlan", "Highest rate first"), "rate"},
    {PlanOrder::SmallestBalance, QT_TRANSLATE_NOOP("tfx::DebtPlan", "Smallest balance first"), "balance"},
    {PlanOrder::Sheet, QT_TRANSLATE_NOOP("tfx::DebtPlan", "Sheet order"), "sheet"},
    {PlanOrder::Mine, QT_TRANSLATE_NOOP("tfx::DebtPlan", "My order"), "mine"},
};

const OrderNames &orderNames(PlanOrder order)
{
    for (const OrderNames &row : kOrderNames) {
        if (row.order == order)
            return row;
    }
    return kOrderNames[0];
}

QString monthsText(int months)
{
    return months == 1 ? QCoreApplication::translate("tfx::DebtPlan", "1 month")
                       : QCoreApplication::translate("tfx::DebtPlan", "%1 months").arg(months);
}

} // namespace

QString planOrderName(PlanOrder order)
{
    return QCoreApplication::translate("tfx::DebtPlan", orderNames(order).name);
}

QString planOrderKey(PlanOrder order)
{
    return QString::fromLatin1(orderNames(order).key);
}

std::optional<PlanOrder> planOrderFromKey(const QString &key)
{
    for (const OrderNames &row : kOrderNames) {
        if (key == QLatin1String(row.key))
            return row.order;
    }
    return std::nullopt;
}

QString planSentence(const DebtPlan &plan, YearMonth first, const NumberFormat &format)
{
    switch (plan.outcome) {
    case DebtPlan::Outcome::NoDebts:
        return QCoreApplication::translate(
            "tfx::DebtPlan", "Debt-free now: the sheet has no debt with a balance to pay off");
    case DebtPlan::Outcome::PaidOff:
        return QCoreApplication::translate("tfx::DebtPlan", "Debt-free in %1, by %2, paying %3 in interest")
            .arg(monthsText(plan.months), calendarMonthText(planCalendarMonth(first, plan.months)),
                planMoneyText(plan.totalInterest, format));
    case DebtPlan::Outcome::Never:
        if (plan.amount <= Money())
            return QCoreApplication::translate("tfx::DebtPlan",
                "Never: nothing is left each month for the debts, which cost %1 in interest "
                "each month")
                .arg(planMoneyText(plan.firstMonthInterest, format));
        return QCoreApplication::translate("tfx::DebtPlan",
            "Never: the %1 left each month does not cover the %2 of interest the debts cost "
            "each month")
            .arg(planMoneyText(plan.amount, format), planMoneyText(plan.firstMonthInterest, format));
    case DebtPlan::Outcome::BeyondLimit:
        return QCoreApplication::translate(
            "tfx::DebtPlan", "Debt-free in more than 100 years: %1 of interest in the first %2 months")
            .arg(planMoneyText(plan.totalInterest, format), QString::number(plan.months));
    case DebtPlan::Outcome::RequiredAboveAmount:
        return QCoreApplication::translate("tfx::DebtPlan", "The debts require %1 a month; %2 is available")
            .arg(planMoneyText(plan.firstMonthRequired, format), planMoneyText(plan.amount, format));
    }
    return {};
}

QString planMonthsText(const DebtPlan &plan)
{
    switch (plan.outcome) {
    case DebtPlan::Outcome::NoDebts:
    case DebtPlan::Outcome::PaidOff:
        return monthsText(plan.months);
    case DebtPlan::Outcome::Never:
        return QCoreApplication::translate("tfx::DebtPlan", "Never");
    case DebtPlan::Outcome::BeyondLimit:
        return QCoreApplication::translate("tfx::DebtPlan", "More than 100 years");
    case DebtPlan::Outcome::RequiredAboveAmount:
        return QCoreApplication::translate("tfx::DebtPlan", "Payments due exceed what is left");
    }
    return {};
}

QString planEndText(const DebtPlan &plan, YearMonth first)
{
    switch (plan.outcome) {
    case DebtPlan::Outcome::NoDebts:
        return QCoreApplication::translate("tfx::DebtPlan", "Now");
    case DebtPlan::Outcome::PaidOff:
        return calendarMonthText(planCalendarMonth(first, plan.months));
    case DebtPlan::Outcome::Never:
    case DebtPlan::Outcome::BeyondLimit:
    case DebtPlan::Outcome::RequiredAboveAmount:
        return planMonthsText(plan);
    }
    return {};
}

QString planSavingText(const PlanSaving &saving, const NumberFormat &format)
{
    if (saving.endsWhereBaseDoesNot)
        return QCoreApplication::translate("tfx::DebtPlan", "debt-free where it was not before");
    if (!saving.monthsSooner)
        return {};
    const int months = *saving.monthsSooner;
    const Money interest = *saving.interestSaved;
    if (months == 0 && interest.isZero())
        return {};
    const QString time = months >= 0
        ? QCoreApplication::translate("tfx::DebtPlan", "%1 sooner").arg(monthsText(months))
        : QCoreApplication::translate("tfx::DebtPlan", "%1 later").arg(monthsText(-months));
    const QString money = interest >= Money()
        ? QCoreApplication::translate("tfx::DebtPlan", "%1 less interest")
              .arg(planMoneyText(interest, format))
        : QCoreApplication::translate("tfx::DebtPlan", "%1 more interest")
              .arg(planMoneyText(-interest, format));
    return time + QStringLiteral(", ") + money;
}

} // namespace tfx
