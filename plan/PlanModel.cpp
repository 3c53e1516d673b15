// The debt-free plan as its window shows it: inputs, the plans they give, and the texts of each part.
#include "plan/PlanModel.h"

#include "platform/FixedText.h"

#include <QDate>
#include <QStringList>

#include <algorithm>

namespace tfx {

namespace {

// Texts are stored untranslated and translated when caption() is asked for them. The context in
// each QT_TRANSLATE_NOOP has to match the class's own tr() context, or the translation is not
// found.
struct CaptionText
{
    PlanCaption caption;
    const char *text;
};

// The window's fixed texts; "&" marks the key that reaches the control.
const CaptionText kCaptions[] = {
    {PlanCaption::WindowTitle, QT_TRANSLATE_NOOP("PlanModel", "Debt-Free Plan")},
    {PlanCaption::PayEachMonth, QT_TRANSLATE_NOOP("PlanModel", "Pay each &month:")},
    {PlanCaption::TypedAmountHint, QT_TRANSLATE_NOOP("PlanModel", "Amount a month")},
    {PlanCaption::Order, QT_TRANSLATE_NOOP("PlanModel", "&Order:")},
    {PlanCaption::WhatIf, QT_TRANSLATE_NOOP("PlanModel", "What if")},
    {PlanCaption::CutWantsBy, QT_TRANSLATE_NOOP("PlanModel", "Cut &wants by")},
    {PlanCaption::CutHint, QT_TRANSLATE_NOOP("PlanModel", "amount or %")},
    {PlanCaption::PayExtra, QT_TRANSLATE_NOOP("PlanModel", "Pay e&xtra each month")},
    {PlanCaption::ExtraHint, QT_TRANSLATE_NOOP("PlanModel", "amount")},
    {PlanCaption::ThisMonth, QT_TRANSLATE_NOOP("PlanModel", "This month")},
    {PlanCaption::Payments, QT_TRANSLATE_NOOP("PlanModel", "&Payments")},
    {PlanCaption::RequiredHint, QT_TRANSLATE_NOOP("PlanModel", "interest")},
    {PlanCaption::MoveUp, QT_TRANSLATE_NOOP("PlanModel", "Pay &sooner")},
    {PlanCaption::MoveDown, QT_TRANSLATE_NOOP("PlanModel", "Pay &later")},
    {PlanCaption::PayOffBy, QT_TRANSLATE_NOOP("PlanModel", "Debt-free &by:")},
    {PlanCaption::NoPayOffBy, QT_TRANSLATE_NOOP("PlanModel", "No date")},
    {PlanCaption::OneOff, QT_TRANSLATE_NOOP("PlanModel", "One-off &amount in")},
    {PlanCaption::AddOneOff, QT_TRANSLATE_NOOP("PlanModel", "A&dd")},
    {PlanCaption::RemoveOneOff, QT_TRANSLATE_NOOP("PlanModel", "&Remove")},
    {PlanCaption::ThreeOrders, QT_TRANSLATE_NOOP("PlanModel", "The three orders")},
    {PlanCaption::WhereToCut,
        QT_TRANSLATE_NOOP("PlanModel", "Where to c&ut: each want dropped alone, at the amount above")},
    {PlanCaption::ChartTitle, QT_TRANSLATE_NOOP("PlanModel", "Still owed, month by month")},
    {PlanCaption::ChartMonth, QT_TRANSLATE_NOOP("PlanModel", "Month")},
    {PlanCaption::ChartTab, QT_TRANSLATE_NOOP("PlanModel", "C&hart")},
    {PlanCaption::ScheduleTab, QT_TRANSLATE_NOOP("PlanModel", "&Schedule")},
    {PlanCaption::EachDebtTab, QT_TRANSLATE_NOOP("PlanModel", "&Each debt")},
    {PlanCaption::Print, QT_TRANSLATE_NOOP("PlanModel", "&Print...")},
};

} // namespace

YearMonth currentMonth()
{
    // This is the computer's local date. A model keeps the month it was built with, even if the
    // calendar month changes while it is in use.
    const QDate today = QDate::currentDate();
    return {today.year(), today.month()};
}

// The initialiser list sets just the inputs; debts, extras and plans come from applySettings(),
// which needs those inputs in place. m_order starts equal to settings.order, and setOrder() and
// moveDebt() keep the two equal.
PlanModel::PlanModel(const BudgetRecord &record, const BudgetResults &results, const Labels &labels,
    const NumberFormat &numbers, YearMonth first, const PlanSettings &settings)
    : m_record(record)
    , m_labels(labels)
    , m_numbers(numbers)
    , m_first(first)
    // The whole units the sheet shows; the plan pays no cents the sheet does not.
    , m_afterAll(Money::fromUnits(results.INCOMEEXPTOT.value))
    , m_afterNeeds(Money::fromUnits(results.INCOMENEEDS.value))
    , m_settings(settings)
    , m_order(settings.order)
{
    applySettings();
}

// The first of three stages: settings give the debts, recomputeBase() gives the amount before the
// what-ifs, and recomputeWhatIf() gives the plans shown. Each stage ends by calling the next, so a
// setter enters at the earliest stage its input affects.
void PlanModel::applySettings()
{
    // The debts come first, because the total of the wants that can be cut depends on which
    // expense lines pay debts.
    m_debts = planDebts(m_record, m_labels, m_settings);
    m_linked = linkedExpenseAmount(m_record, m_settings);
    m_extras = planExtras(m_settings, m_first);
    m_wantTotal = cuttableWants(m_record, m_debts);
    recomputeBase();
}

bool PlanModel::hasMyOrder() const
{
    // Choosing the household's order counts even before a list is stored. Otherwise m_mine would
    // stay an empty plan and the chosen plan with it.
    return !m_settings.myOrder.empty() || m_order == PlanOrder::Mine;
}

void PlanModel::setRequiredText(int line, const QString &text)
{
    if (line < 1 || line > 10)
        return;
    // A refused text leaves the settings and the plans untouched. The note gives the parser's
    // reason, or its own when the text was read but is negative. Zero is accepted, and
    // paymentRows() shows it as "interest".
    const Parsed<Money> typed = parseMoneyEntry(text.trimmed(), 15, m_numbers);
    if (!typed.value || *typed.value < Money()) {
        m_requiredNote
            = tr("Required payment: ") + (typed.value ? tr("The amount cannot be below 0.") : typed.reason);
        return;
    }
    m_requiredNote.clear();
    m_settings.required[std::size_t(line - 1)] = *typed.value;
    applySettings();
}

void PlanModel::setPaidBy(int line, int labelNumber)
{
    // The namespace is needed: a plain setPaidBy would find this member function instead. A new
    // link changes the linked amount and the wants that can be cut, so everything is worked out
    // again.
    tfx::setPaidBy(m_settings, line, labelNumber);
    applySettings();
}

void PlanModel::moveDebt(int line, bool earlier)
{
    // The debts and the order in use are handed over as they stand before the move.
    moveInMyOrder(m_settings, m_debts, m_order, line, earlier);
    // The move may change the order in the settings, so it is copied back before the plans are
    // computed; they read m_order.
    m_order = m_settings.order;
    applySettings();
}

void PlanModel::addOneOff(YearMonth month, const QString &text)
{
    const Parsed<Money> typed = parseMoneyEntry(text.trimmed(), 15, m_numbers);
    // Unlike a required payment, zero is refused here as well as a negative amount.
    if (!typed.value || *typed.value <= Money()) {
        m_oneOffNote
            = tr("One-off amount: ") + (typed.value ? tr("The amount must be above 0.") : typed.reason);
        return;
    }
    // The plan counts its months from 1, so an index below 1 lies before m_first. The amount is
    // checked first, and its note wins when both are wrong.
    if (planMonthOf(m_first, month) < 1) {
        m_oneOffNote = tr("One-off amount: %1 is before the plan starts.").arg(calendarMonthText(month));
        return;
    }
    m_oneOffNote.clear();
    // Entries are appended and not merged: two amounts for one month stay two entries, each
    // removable by itself.
    m_settings.oneOffs.push_back({month, *typed.value});
    applySettings();
}

void PlanModel::removeOneOff(std::size_t index)
{
    // The index is a place in settings().oneOffs, and one past the end is ignored. After a removal
    // the later entries move down by one, so an index taken earlier no longer fits.
    if (index >= m_settings.oneOffs.size())
        return;
    m_settings.oneOffs.erase(m_settings.oneOffs.begin() + std::ptrdiff_t(index));
    applySettings();
}

void PlanModel::setPayOffBy(std::optional<YearMonth> month)
{
    // Nothing is computed again: the aim does not change any plan, and payOffByText() works out
    // its answer when asked.
    m_settings.payOffBy = month;
}

void PlanModel::setAmountSource(PlanAmountSource source)
{
    m_source = source;
    recomputeBase();
}

void PlanModel::setTypedAmount(const QString &text)
{
    // The text is kept whatever the source is, but read only while the source is Typed. Switching
    // away and back brings the same amount again.
    m_typedText = text;
    recomputeBase();
}

void PlanModel::setOrder(PlanOrder order)
{
    // Set in both places: the plans read m_order, while the settings are what is kept with the
    // budget.
    m_order = order;
    m_settings.order = order;
    applySettings();
}

void PlanModel::setCutText(const QString &text)
{
    // The last stage is enough, since the cut candidates are measured from the base amount and do
    // not move with the what-ifs.
    m_cutText = text;
    recomputeWhatIf();
}

void PlanModel::setExtraText(const QString &text)
{
    m_extraText = text;
    recomputeWhatIf();
}

void PlanModel::chooseCut(std::size_t row)
{
    // A row past the end is ignored, and so is any choice while cutting wants frees nothing.
    if (row >= m_cuts.size() || !cutAvailable())
        return;
    // The amount is written in the model's number format because recomputeWhatIf() reads the text
    // back with that same format.
    setCutText(planMoneyText(m_cuts[row].want.amount, m_numbers));
}

void PlanModel::recomputeBase()
{
    switch (m_source) {
    case PlanAmountSource::AfterAllExpenses:
        m_base = m_afterAll;
        break;
    case PlanAmountSource::AfterNeeds:
        m_base = m_afterNeeds;
        break;
    case PlanAmountSource::Typed:
        // An unreadable amount counts as zero here; recomputeWhatIf() parses the text again to say
        // why.
        m_base = parseMoneyEntry(m_typedText, 15, m_numbers).value.value_or(Money());
        break;
    }
    // The plan to measure gains against: the chosen order, without cut or extra. One-off amounts
    // are in both plans, so they never show as a gain of the what-ifs.
    m_basePlan = computePlan(m_debts, m_base + m_linked, m_order, false, m_extras);
    m_cuts = cutCandidates(m_record, m_labels, m_debts, m_base + m_linked, m_order, m_extras, m_source);
    // This has to come last, since the what-ifs are added to the new m_base.
    recomputeWhatIf();
}

void PlanModel::recomputeWhatIf()
{
    // Each refused field adds its reason here, so one bad text does not hide another. A refused
    // amount counts as zero and the plans are still computed.
    QStringList refused;
    // Nothing typed into a field that stands still is read.
    const CutAmount cut = parseCutAmount(cutAvailable() ? m_cutText : QString(), m_wantTotal, m_numbers);
    m_cut = cut.amount.value_or(Money());
    // The typed cut and the money it frees are kept apart: texts show m_cut, while the amount paid
    // uses m_freed.
    m_freed = freedByCut(m_record, m_cut);
    if (!cut.amount)
        refused << tr("Cut wants by: ") + cut.reason;
    const CutAmount extra = parseExtraAmount(m_extraText, m_numbers);
    m_extra = extra.amount.value_or(Money());
    if (!extra.amount)
        refused << tr("Pay extra: ") + extra.reason;
    if (m_source == PlanAmountSource::Typed) {
        const Parsed<Money> typed = parseMoneyEntry(m_typedText, 15, m_numbers);
        // Put in front, because this field stands before the what-ifs in the window.
        if (!typed.value)
            refused.prepend(tr("Pay each month: ") + typed.reason);
    }
    if (!cutAvailable())
        refused << cutUnavailableText();
    m_note = refused.join(QLatin1Char(' '));
    // What a percentage comes to is shown only when there is no refusal to report.
    if (m_note.isEmpty() && cut.percent && cut.amount)
        m_note = tr("%1 of the wants' %2")
                     .arg(planMoneyText(m_cut, m_numbers), planMoneyText(m_wantTotal, m_numbers));

    // With 1,700.00 as base, 200.00 freed, 50.00 extra and 429.00 from linked lines, the debts get
    // 2,379.00 a month.
    const Money amount = m_base + m_freed + m_extra + m_linked;
    // The fourth argument asks for the month-by-month schedule, which only the chosen order needs;
    // the others are compared by their totals.
    for (std::size_t i = 0; i < kPlanOrders.size(); ++i)
        m_orders[i] = computePlan(m_debts, amount, kPlanOrders[i], kPlanOrders[i] == m_order, m_extras);
    m_mine = hasMyOrder()
        ? computePlan(m_debts, amount, PlanOrder::Mine, m_order == PlanOrder::Mine, m_extras)
        : DebtPlan {};
    // A copy of the chosen plan, so it must be taken after m_orders and m_mine are filled.
    m_plan = orderPlan(m_order);
}

std::vector<PlanChoice<PlanAmountSource>> PlanModel::amountChoices() const
{
    // The texts carry the amounts in the model's number format. The typed choice has none, as its
    // amount stands in its own field.
    return {
        {PlanAmountSource::AfterAllExpenses,
            tr("What is left after all expenses (%1)").arg(planMoneyText(m_afterAll, m_numbers))},
        {PlanAmountSource::AfterNeeds,
            tr("What is left after needs only (%1)").arg(planMoneyText(m_afterNeeds, m_numbers))},
        {PlanAmountSource::Typed, tr("An amount I type")},
    };
}

std::vector<PlanChoice<PlanOrder>> PlanModel::orderChoices()
{
    std::vector<PlanChoice<PlanOrder>> choices;
    for (PlanOrder order : kAllPlanOrders)
        choices.push_back({order, planOrderName(order)});
    return choices;
}

std::vector<PlanChoice<int>> PlanModel::expenseChoices() const
{
    std::vector<PlanChoice<int>> choices {{0, tr("None")}};
    // The number doubles as the index of the label, so value and text cannot drift apart; 0 stands
    // for no line.
    for (int number = 1; number <= 30; ++number)
        choices.push_back({number, withoutTrailingBlanks(m_labels.text[std::size_t(number)])});
    return choices;
}

const DebtPlan &PlanModel::orderPlan(PlanOrder order) const
{
    // The household's order is not in kPlanOrders and has its own plan, which is empty while
    // hasMyOrder() is false.
    if (order == PlanOrder::Mine)
        return m_mine;
    const auto *at = std::find(kPlanOrders.begin(), kPlanOrders.end(), order);
    // m_orders runs parallel to kPlanOrders, so the place found in one is the index in the other.
    // An order not listed falls back to the first plan.
    return m_orders[std::size_t(at == kPlanOrders.end() ? 0 : at - kPlanOrders.begin())];
}

std::optional<PlanOrder> PlanModel::bestOrder() const
{
    std::vector<const DebtPlan *> plans;
    for (const DebtPlan &p : m_orders)
        plans.push_back(&p);
    if (hasMyOrder())
        plans.push_back(&m_mine);
    const DebtPlan *best = nullptr;
    for (const DebtPlan *plan : plans) {
        const DebtPlan &p = *plan;
        // A plan that does not end has no final interest to compare, so it cannot be the best.
        if (p.outcome != DebtPlan::Outcome::PaidOff)
            continue;
        // Lower interest wins and fewer months decide a tie. On a full tie the earlier plan stays,
        // so the household's own order, added last, has to be strictly better to win.
        if (!best || p.totalInterest < best->totalInterest
            || (p.totalInterest == best->totalInterest && p.months < best->months))
            best = &p;
    }
    if (!best)
        return std::nullopt;
    return best->order;
}

QString PlanModel::sentence() const
{
    return planSentence(m_plan, m_first, m_numbers);
}

QString PlanModel::amountText() const
{
    // The linked lines are left out of this amount and named separately below, so the reader can
    // match it with what the sheet leaves.
    QString text = planAmountText(m_source, m_base + m_freed + m_extra, m_base, m_cut, m_extra, m_numbers);
    if (m_linked > Money())
        text += tr(", and %1 of the expense lines that pay debts").arg(planMoneyText(m_linked, m_numbers));
    return text;
}

QString PlanModel::amountSummary() const
{
    QString text = amountText();
    if (!m_cut.isZero() || !m_extra.isZero()) {
        // The gain compares the same order with and without the what-ifs. An empty text means
        // there is none to tell, which is said outright, so a what-if that was typed gets an
        // answer.
        const QString gain = planSavingText(planSaving(m_basePlan, m_plan), m_numbers);
        text += gain.isEmpty() ? tr(": no sooner") : QStringLiteral(": ") + gain;
    }
    return text + QLatin1Char('.');
}

QString PlanModel::cutUnavailableText()
{
    return tr("What is left after needs only leaves the wants out already: cutting them frees nothing.");
}

QString PlanModel::caption(PlanCaption caption)
{
    // A caption missing from the table gives an empty text.
    for (const CaptionText &c : kCaptions) {
        if (c.caption == caption)
            return tr(c.text);
    }
    return {};
}

PlanCells PlanModel::comparisonHeaders()
{
    return {tr("Order"), tr("Months"), tr("Debt-free by"), tr("Interest"), tr("Against the best")};
}

PlanCells PlanModel::cutHeaders()
{
    return {tr("Want"), tr("Amount"), tr("Of income"), tr("Months sooner"), tr("Interest saved")};
}

PlanCells PlanModel::debtHeaders()
{
    return {tr("Debt"), tr("Balance"), tr("Rate"), tr("Paid off in"), tr("Interest")};
}

std::vector<PlanComparisonRow> PlanModel::comparisonRows() const
{
    const std::optional<PlanOrder> best = bestOrder();
    // This points into m_orders or m_mine, as do the plans listed below, so the best plan's row
    // can be recognised by its address.
    const DebtPlan *bestPlan = best ? &orderPlan(*best) : nullptr;
    // How much longer and dearer a plan is than the best; "Best" for the best itself.
    const auto againstBest = [&](const DebtPlan &p) {
        if (!bestPlan)
            return QString();
        if (&p == bestPlan)
            return tr("Best");
        const PlanSaving saving = planSaving(p, *bestPlan);
        // Without a number of months there is no comparison to make, and the cell stays blank.
        if (!saving.monthsSooner)
            return QString();
        const int months = *saving.monthsSooner;
        const Money interest = *saving.interestSaved;
        // Equal in both months and interest, but not the plan picked as best: it reads "Same", so
        // just one row says "Best".
        if (months == 0 && interest.isZero())
            return tr("Same");
        QStringList parts;
        if (months != 0)
            parts << (months == 1 ? tr("1 month later") : tr("%1 months later").arg(months));
        if (!interest.isZero())
            parts << tr("%1 more interest").arg(planMoneyText(interest, m_numbers));
        return parts.join(QStringLiteral(", "));
    };
    std::vector<const DebtPlan *> plans;
    for (const DebtPlan &p : m_orders)
        plans.push_back(&p);
    if (hasMyOrder())
        plans.push_back(&m_mine);
    std::vector<PlanComparisonRow> rows;
    for (const DebtPlan *plan : plans) {
        const DebtPlan &p = *plan;
        // A plan that is not paid off leaves its interest cell blank, because the total would not
        // be a final one.
        rows.push_back({p.order,
            {planOrderName(p.order), planMonthsText(p), planEndText(p, m_first),
                p.paidOff() ? planMoneyText(p.totalInterest, m_numbers) : QString(), againstBest(p)}});
    }
    return rows;
}

QString PlanModel::payOffByText() const
{
    if (!m_settings.payOffBy)
        return {};
    const YearMonth by = *m_settings.payOffBy;
    const std::optional<Money> needed
        = amountToPayOffBy(m_debts, m_linked, planMonthOf(m_first, by), m_order, m_extras);
    // No amount is returned for a month the plan cannot count, and the text says so instead of
    // naming a sum.
    if (!needed)
        return tr("%1 is before the plan starts.").arg(calendarMonthText(by));
    // The linked lines are left out here because they are passed to amountToPayOffBy() on their
    // own. If 2,315.40 is needed and 1,708.00 is paid now, the text says 607.40 more.
    const Money now = m_base + m_freed + m_extra;
    QString against;
    if (*needed > now)
        against = tr("%1 more than now").arg(planMoneyText(*needed - now, m_numbers));
    else if (*needed < now)
        against = tr("%1 less than now").arg(planMoneyText(now - *needed, m_numbers));
    else
        against = tr("as now");
    return tr("To be debt-free by %1, pay %2 a month: %3")
        .arg(calendarMonthText(by), planMoneyText(*needed, m_numbers), against);
}

std::vector<PlanCells> PlanModel::thisMonthRows() const
{
    std::vector<PlanCells> rows;
    // Without a schedule there is no first month to read, so there are no rows and thisMonthText()
    // is empty too.
    if (m_plan.schedule.empty())
        return rows;
    // A month's entries stand in the order of the plan's debts, so one index serves both.
    for (std::size_t d = 0; d < m_plan.debts.size(); ++d)
        rows.push_back({m_plan.debts[d].debt.label, planMoneyText(m_plan.schedule[0][d].payment, m_numbers)});
    return rows;
}

QString PlanModel::thisMonthText() const
{
    QStringList parts;
    for (const PlanCells &row : thisMonthRows())
        parts << row[0] + QLatin1Char(' ') + row[1];
    if (parts.isEmpty())
        return {};
    return tr("This month: %1").arg(parts.join(QStringLiteral(", ")));
}

std::vector<PlanChoice<YearMonth>> PlanModel::monthChoices() const
{
    std::vector<PlanChoice<YearMonth>> months;
    for (int m = 1; m <= 120; ++m) {
        // Months count from 1, so the first choice is m_first itself and addOneOff() accepts each
        // month offered.
        const YearMonth month = planCalendarMonth(m_first, m);
        months.push_back({month, calendarMonthText(month)});
    }
    return months;
}

PlanCells PlanModel::paymentHeaders()
{
    return {tr("Debt"), tr("Required each month"), tr("Paid by expense line")};
}

std::vector<PlanCells> PlanModel::paymentRows() const
{
    std::vector<PlanCells> rows;
    for (const PlanDebt &d : m_debts) {
        // 0 means that no expense line pays the debt, and the cell stays blank.
        const QString paidBy
            = d.paidBy != 0 ? withoutTrailingBlanks(m_labels.text[std::size_t(d.paidBy)]) : QString();
        const QString required = d.required.isZero() ? tr("interest") : planMoneyText(d.required, m_numbers);
        rows.push_back({d.label, required, paidBy});
    }
    return rows;
}

std::vector<PlanCells> PlanModel::debtRows() const
{
    std::vector<PlanCells> rows;
    for (const PlanDebtResult &d : m_plan.debts) {
        // Interest is blank without a schedule, where a zero would read as a debt that costs
        // nothing.
        rows.push_back({d.debt.label, planMoneyText(d.debt.balance, m_numbers),
            planRateText(d.debt.rate, m_numbers), planPaidOffText(m_plan, d, m_first),
            m_plan.schedule.empty() ? QString() : planMoneyText(d.interest, m_numbers)});
    }
    return rows;
}

std::vector<PlanCells> PlanModel::cutRows() const
{
    // Without income a share of it has no meaning, so that column stays blank.
    const bool income = m_record.income() > 0;
    std::vector<PlanCells> rows;
    for (const CutCandidate &c : m_cuts) {
        QString sooner;
        QString saved;
        // Both savings are read once the months are known; this relies on planSaving() setting the
        // two together.
        if (c.saving.monthsSooner) {
            sooner = QString::number(*c.saving.monthsSooner);
            saved = planMoneyText(*c.saving.interestSaved, m_numbers);
        } else if (c.saving.endsWhereBaseDoesNot) {
            // The plan at the base amount never ends but this one does, so there is no difference
            // to give. The row tells how long the plan takes instead.
            sooner = tr("Ends in ") + planMonthsText(c.plan);
        }
        rows.push_back({c.want.label, planMoneyText(c.want.amount, m_numbers),
            c.shareOfIncome && income ? planPercentText(*c.shareOfIncome, m_numbers) : QString(), sooner,
            saved});
    }
    return rows;
}

std::vector<PlanChartLine> PlanModel::chartLines() const
{
    std::vector<PlanChartLine> lines;
    for (const PlanDebt &debt : m_debts) {
        // The starting balance is month 0, so a schedule of 33 months gives 34 points.
        PlanChartLine line {debt.line, debt.label, {debt.balance}};
        // Matched by line number, since the plan lists its debts in paying order and m_debts in
        // line order. A debt the plan does not have keeps its starting point alone.
        const auto place = std::find_if(m_plan.debts.begin(), m_plan.debts.end(),
            [&debt](const PlanDebtResult &d) { return d.debt.line == debt.line; });
        if (place != m_plan.debts.end()) {
            const auto at = std::size_t(place - m_plan.debts.begin());
            line.owed.reserve(m_plan.schedule.size() + 1);
            for (const std::vector<PlanEntry> &month : m_plan.schedule)
                line.owed.push_back(month[at].balance);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

Money PlanModel::chartHighest() const
{
    // Balances only fall: the highest point is a starting balance.
    Money highest;
    // With no debts this stays zero; chartAmountTicks() sets its own minimum for that case.
    for (const PlanDebt &debt : m_debts)
        highest = std::max(highest, debt.balance);
    return highest;
}

namespace {

// At most this many steps along an axis: more labels would crowd each other.
constexpr std::int64_t kMonthSteps = 8;
// Steps are counted without the label at 0, so this axis has at most seven labels.
constexpr std::int64_t kAmountSteps = 6;

// `end` divided into steps of `step`, rounded up.
std::int64_t stepsTo(std::int64_t end, std::int64_t step)
{
    // 33 months in steps of 6 give (33 + 5) / 6 = 6 steps, enough to reach 36. The step must be
    // above 0.
    return (end + step - 1) / step;
}

} // namespace

std::vector<PlanChartTick> PlanModel::chartMonthTicks() const
{
    // An empty schedule still gets an axis, from 0 to 1.
    const std::int64_t months = std::max(1, scheduleRowCount());
    std::int64_t step = 12;
    // The smallest step that fits wins. For 33 months, 1, 2 and 3 need 33, 17 and 11 steps; 6
    // needs 6, so the labels run from 0 to 36.
    for (const std::int64_t s : {1, 2, 3, 6, 12}) {
        if (stepsTo(months, s) <= kMonthSteps) {
            step = s;
            break;
        }
    }
    // Beyond eight years, whole years at a step of 1, 2 or 5 times a power of ten.
    for (std::int64_t years = 1; stepsTo(months, step) > kMonthSteps; years *= 10) {
        for (const std::int64_t f : {1, 2, 5}) {
            // For 100 months a step of 12 needs 9 steps, one too many; 24 needs 5, and the axis
            // ends at 120.
            step = 12 * years * f;
            if (stepsTo(months, step) <= kMonthSteps)
                break;
        }
    }
    std::vector<PlanChartTick> ticks;
    // The end is rounded up to a whole step, so the last label is never short of the plan's last
    // month.
    for (std::int64_t m = 0; m <= stepsTo(months, step) * step; m += step)
        ticks.push_back({m, QString::number(m)});
    return ticks;
}

std::vector<PlanChartTick> PlanModel::chartAmountTicks() const
{
    // At least 1.00, so an empty or tiny plan still has an axis with a length.
    const std::int64_t highest = std::max<std::int64_t>(chartHighest().cents(), 100);
    // 1, 2 or 5 times a power of ten, at least 1.00.
    std::int64_t step = 100;
    for (std::int64_t power = 100; stepsTo(highest, step) > kAmountSteps; power *= 10) {
        for (const std::int64_t f : {1, 2, 5}) {
            // For a highest balance of 9,600.00, a step of 1,000.00 needs 10 steps and 2,000.00
            // needs 5. The labels then run from 0 to 10,000.00.
            step = power * f;
            if (stepsTo(highest, step) <= kAmountSteps)
                break;
        }
    }
    std::vector<PlanChartTick> ticks;
    for (std::int64_t cents = 0; cents <= stepsTo(highest, step) * step; cents += step)
        ticks.push_back({cents, planMoneyText(Money::fromCents(cents), m_numbers)});
    return ticks;
}

QString PlanModel::chartTitle() const
{
    // A plan that never ends says so in place of the usual title.
    return m_plan.outcome == DebtPlan::Outcome::Never ? tr("Never paid off: the interest is not covered")
                                                      : caption(PlanCaption::ChartTitle);
}

QString PlanModel::scheduleText(int row, int column) const
{
    // Checked against the current plan, whose size changes with the order and the what-ifs; a cell
    // outside it gives an empty text.
    if (row < 0 || row >= scheduleRowCount() || column < 0 || column >= scheduleColumnCount())
        return {};
    const int month = row + 1;
    if (column == 0)
        return QString::number(month);
    if (column == 1)
        return calendarMonthText(planCalendarMonth(m_first, month));
    // After the two fixed columns each debt takes three. Column 7 gives (7 - 2) / 3 = 1, the
    // second debt, and (7 - 2) % 3 = 2, its balance.
    const PlanEntry &e = m_plan.schedule[std::size_t(row)][std::size_t((column - 2) / 3)];
    switch ((column - 2) % 3) {
    case 0:
        return planMoneyText(e.payment, m_numbers);
    case 1:
        return planMoneyText(e.interest, m_numbers);
    default:
        return planMoneyText(e.balance, m_numbers);
    }
}

QString PlanModel::scheduleHeader(int column) const
{
    if (column == 0)
        return tr("Month");
    if (column == 1)
        return tr("Date");
    // The two fixed columns are answered before this, so the division below never sees a column
    // under 2.
    if (column < 0 || column >= scheduleColumnCount())
        return {};
    // The same split into debt and figure as in scheduleText(); change both together, or headings
    // and figures part.
    const QString label = m_plan.debts[std::size_t((column - 2) / 3)].debt.label;
    switch ((column - 2) % 3) {
    case 0:
        return label + tr(" paid");
    case 1:
        return label + tr(" interest");
    default:
        return label + tr(" owed");
    }
}

std::vector<PlanRow> PlanModel::printRows() const
{
    PlanPrintout printout;
    // The printout points to this model's plans instead of copying them, which holds because the
    // rows are built before this method returns.
    printout.plan = &m_plan;
    printout.orders = &m_orders;
    printout.first = m_first;
    printout.numbers = m_numbers;
    printout.amountText = amountText();
    // The saving is left empty when no what-if is in use, so the printout does not report a gain
    // nobody asked for.
    if (!m_cut.isZero() || !m_extra.isZero())
        printout.savingText = planSavingText(planSaving(m_basePlan, m_plan), m_numbers);
    return planPrintRows(printout);
}

} // namespace tfx
