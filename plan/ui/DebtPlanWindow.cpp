// The debt-free plan's window: its controls, the figures behind them and what follows each change.
#include "plan/ui/DebtPlanWindow.h"

#include "budget/Pictures.h"
#include "controller/ProgramState.h"
#include "plan/DebtPlan.h"
#include "plan/DebtPlanPrint.h"
#include "plan/ui/DebtPlanReport.h"

#include <QAbstractTableModel>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace tfx {

namespace {

// Money on screen only: the chart's axes take doubles, and nothing is computed from them.
double chartValue(Money m)
{
    return double(m.cents()) / 100.0;
}

QTableWidgetItem *cell(const QString &text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// How much longer and dearer `plan` is than `best`; "Best" for the best itself.
QString againstBest(const DebtPlan &plan, const DebtPlan &best, const NumberFormat &numbers)
{
    if (&plan == &best)
        return QStringLiteral("Best");
    const PlanSaving saving = planSaving(plan, best);
    if (!saving.monthsSooner)
        return QString();
    const int months = *saving.monthsSooner;
    const Money interest = *saving.interestSaved;
    if (months == 0 && interest.isZero())
        return QStringLiteral("Same");
    QStringList parts;
    if (months != 0)
        parts << QStringLiteral("%1 month%2 later").arg(months).arg(months == 1 ? "" : "s");
    if (!interest.isZero())
        parts << QStringLiteral("%1 more interest").arg(planMoneyText(interest, numbers));
    return parts.join(QStringLiteral(", "));
}

// The schedule as a table: month and date, then each debt's payment, interest and balance.
class ScheduleModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setPlan(const DebtPlan *plan, YearMonth first, const NumberFormat &numbers)
    {
        beginResetModel();
        m_plan = plan;
        m_first = first;
        m_numbers = numbers;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() || !m_plan ? 0 : int(m_plan->schedule.size());
    }
    int columnCount(const QModelIndex &parent) const override
    {
        return parent.isValid() || !m_plan ? 0 : 2 + 3 * int(m_plan->debts.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!m_plan || !index.isValid())
            return {};
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(
                index.column() == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        const int month = index.row() + 1;
        if (index.column() == 0)
            return month;
        if (index.column() == 1)
            return calendarMonthText(planCalendarMonth(m_first, month));
        const int debt = (index.column() - 2) / 3;
        const PlanEntry &e = m_plan->schedule[std::size_t(index.row())][std::size_t(debt)];
        switch ((index.column() - 2) % 3) {
        case 0:
            return planMoneyText(e.payment, m_numbers);
        case 1:
            return planMoneyText(e.interest, m_numbers);
        default:
            return planMoneyText(e.balance, m_numbers);
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !m_plan)
            return QAbstractTableModel::headerData(section, orientation, role);
        if (section == 0)
            return QStringLiteral("Month");
        if (section == 1)
            return QStringLiteral("Date");
        const QString label = m_plan->debts[std::size_t((section - 2) / 3)].debt.label;
        switch ((section - 2) % 3) {
        case 0:
            return label + QStringLiteral(" paid");
        case 1:
            return label + QStringLiteral(" interest");
        default:
            return label + QStringLiteral(" owed");
        }
    }

private:
    const DebtPlan *m_plan = nullptr;
    YearMonth m_first;
    NumberFormat m_numbers;
};

} // namespace

struct DebtPlanWindow::Figures
{
    explicit Figures(UserInterface &ui)
        : report(ui)
    { }

    BudgetRecord record;
    Labels labels;
    std::vector<PlanDebt> debts;
    Money afterAll; // INCOMEEXPTOT
    Money afterNeeds; // INCOMENEEDS
    Money wantTotal; // WANTTOT
    YearMonth first;
    NumberFormat numbers; // the sheet's: amounts shown and typed as there

    Money base; // the amount before the what-ifs
    Money cut;
    Money extra;
    DebtPlan basePlan; // the chosen order at the base amount
    DebtPlan plan; // the chosen order with the what-ifs, with its schedule
    std::array<DebtPlan, 3> orders; // with the what-ifs
    std::vector<CutCandidate> cuts;

    ScheduleModel *schedule = nullptr;
    int monthWidth = 0; // the schedule's first two columns, in pixels
    int dateWidth = 0;
    std::vector<QLineSeries *> series; // one per debt, in line order
    QValueAxis *axisX = nullptr;
    QValueAxis *axisY = nullptr;
    DebtPlanReport report;
    PlanAmountSource source = PlanAmountSource::AfterAllExpenses;
};

DebtPlanWindow::DebtPlanWindow(const ProgramState &state, UserInterface &ui, QWidget *parent)
    : QDialog(parent)
    , m_figures(std::make_unique<Figures>(ui))
{
    setObjectName(QStringLiteral("DebtPlanWindow"));
    setWindowTitle(QStringLiteral("Debt-Free Plan"));
    setModal(true);
    Figures &f = *m_figures;
    f.record = state.record;
    f.labels = state.labels;
    f.numbers = state.numbers;
    f.debts = planDebts(state.record, state.labels);
    f.afterAll = Money::fromUnits(state.results.INCOMEEXPTOT.value);
    f.afterNeeds = Money::fromUnits(state.results.INCOMENEEDS.value);
    f.wantTotal = state.results.WANTTOT.value;
    const QDate today = QDate::currentDate();
    f.first = {today.year(), today.month()};
    buildWidgets();
    recomputeBase();

    // Big enough for the chart beside the tables, never beyond the screen's working area.
    const QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
    resize(std::min(1280, area.width() * 95 / 100), std::min(800, area.height() * 92 / 100));
}

DebtPlanWindow::~DebtPlanWindow() = default;

void DebtPlanWindow::buildWidgets()
{
    Figures &f = *m_figures;
    auto *layout = new QVBoxLayout(this);

    m_sentence = new QLabel(this);
    m_sentence->setObjectName(QStringLiteral("PlanSentence"));
    m_sentence->setWordWrap(true);
    m_sentence->setTextFormat(Qt::PlainText);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    m_sentence->setFont(big);
    layout->addWidget(m_sentence);

    m_saving = new QLabel(this);
    m_saving->setObjectName(QStringLiteral("PlanSaving"));
    m_saving->setTextFormat(Qt::PlainText);
    layout->addWidget(m_saving);

    // What the plan pays each month, and in which order.
    auto *choices = new QHBoxLayout;
    m_amountSource = new QComboBox(this);
    m_amountSource->setObjectName(QStringLiteral("PlanAmountSource"));
    m_amountSource->addItem(
        QStringLiteral("What is left after all expenses (%1)").arg(planMoneyText(f.afterAll, f.numbers)));
    m_amountSource->addItem(
        QStringLiteral("What is left after needs only (%1)").arg(planMoneyText(f.afterNeeds, f.numbers)));
    m_amountSource->addItem(QStringLiteral("An amount I type"));
    m_typedAmount = new QLineEdit(this);
    m_typedAmount->setObjectName(QStringLiteral("PlanTypedAmount"));
    m_typedAmount->setPlaceholderText(QStringLiteral("Amount a month"));
    m_typedAmount->setEnabled(false);
    m_order = new QComboBox(this);
    m_order->setObjectName(QStringLiteral("PlanOrder"));
    for (PlanOrder order : kPlanOrders)
        m_order->addItem(planOrderName(order));
    auto *amountLabel = new QLabel(QStringLiteral("Pay each &month:"), this);
    amountLabel->setBuddy(m_amountSource);
    auto *orderLabel = new QLabel(QStringLiteral("&Order:"), this);
    orderLabel->setBuddy(m_order);
    choices->addWidget(amountLabel);
    choices->addWidget(m_amountSource);
    choices->addWidget(m_typedAmount);
    choices->addSpacing(16);
    choices->addWidget(orderLabel);
    choices->addWidget(m_order);
    choices->addStretch(1);
    layout->addLayout(choices);

    // What if.
    auto *whatIf = new QGroupBox(QStringLiteral("What if"), this);
    auto *whatIfRow = new QHBoxLayout(whatIf);
    m_cut = new QLineEdit(whatIf);
    m_cut->setObjectName(QStringLiteral("CutWantsBy"));
    m_cut->setPlaceholderText(QStringLiteral("amount or %"));
    m_extra = new QLineEdit(whatIf);
    m_extra->setObjectName(QStringLiteral("PayExtra"));
    m_extra->setPlaceholderText(QStringLiteral("amount"));
    auto *cutLabel = new QLabel(QStringLiteral("Cut &wants by"), whatIf);
    cutLabel->setBuddy(m_cut);
    auto *extraLabel = new QLabel(QStringLiteral("Pay e&xtra each month"), whatIf);
    extraLabel->setBuddy(m_extra);
    m_note = new QLabel(whatIf);
    m_note->setObjectName(QStringLiteral("WhatIfNote"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    whatIfRow->addWidget(cutLabel);
    whatIfRow->addWidget(m_cut);
    whatIfRow->addSpacing(16);
    whatIfRow->addWidget(extraLabel);
    whatIfRow->addWidget(m_extra);
    whatIfRow->addSpacing(16);
    whatIfRow->addWidget(m_note, 1);
    layout->addWidget(whatIf);

    // The comparison and where to cut on the left, the chart and the schedule on the right.
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    auto *left = new QWidget(splitter);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(new QLabel(QStringLiteral("The three orders"), left));
    m_comparison = new QTableWidget(3, 5, left);
    m_comparison->setObjectName(QStringLiteral("PlanComparison"));
    m_comparison->setHorizontalHeaderLabels({QStringLiteral("Order"), QStringLiteral("Months"),
        QStringLiteral("Debt-free by"), QStringLiteral("Interest"), QStringLiteral("Against the best")});
    m_comparison->verticalHeader()->hide();
    m_comparison->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_comparison->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_comparison->setSelectionMode(QAbstractItemView::SingleSelection);
    m_comparison->horizontalHeader()->setStretchLastSection(true);
    m_comparison->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_comparison->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    leftLayout->addWidget(m_comparison);
    auto *cutTitle
        = new QLabel(QStringLiteral("Where to c&ut: each want dropped alone, at the amount above"), left);
    leftLayout->addWidget(cutTitle);
    m_cuts = new QTableWidget(0, 5, left);
    m_cuts->setObjectName(QStringLiteral("WhereToCut"));
    cutTitle->setBuddy(m_cuts);
    m_cuts->setHorizontalHeaderLabels({QStringLiteral("Want"), QStringLiteral("Amount"),
        QStringLiteral("Of income"), QStringLiteral("Months sooner"), QStringLiteral("Interest saved")});
    m_cuts->verticalHeader()->hide();
    m_cuts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_cuts->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_cuts->setSelectionMode(QAbstractItemView::SingleSelection);
    leftLayout->addWidget(m_cuts, 1);
    splitter->addWidget(left);

    m_tabs = new QTabWidget(splitter);
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(QStringLiteral("Still owed, month by month"));
    f.axisX = new QValueAxis(chart);
    f.axisX->setTitleText(QStringLiteral("Month"));
    f.axisX->setLabelFormat(QStringLiteral("%d"));
    f.axisY = new QValueAxis(chart);
    f.axisY->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(f.axisX, Qt::AlignBottom);
    chart->addAxis(f.axisY, Qt::AlignLeft);
    for (const PlanDebt &d : f.debts) {
        auto *series = new QLineSeries(chart);
        series->setName(d.label);
        chart->addSeries(series);
        series->attachAxis(f.axisX);
        series->attachAxis(f.axisY);
        f.series.push_back(series);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart = new QChartView(chart, m_tabs);
    m_chart->setObjectName(QStringLiteral("PlanChart"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_tabs->addTab(m_chart, QStringLiteral("C&hart"));
    m_schedule = new QTableView(m_tabs);
    m_schedule->setObjectName(QStringLiteral("PlanSchedule"));
    f.schedule = new ScheduleModel(m_schedule);
    m_schedule->setModel(f.schedule);
    m_schedule->verticalHeader()->hide();
    // Fixed widths from the font, not from the contents: measuring every cell would cost each keystroke.
    m_schedule->setWordWrap(false);
    const QFontMetrics metrics(m_schedule->font());
    int moneyWidth = metrics.horizontalAdvance(QStringLiteral("000,000.00"));
    for (const PlanDebt &d : f.debts)
        moneyWidth = std::max(moneyWidth, metrics.horizontalAdvance(d.label + QStringLiteral(" interest")));
    m_schedule->horizontalHeader()->setDefaultSectionSize(moneyWidth + metrics.averageCharWidth() * 3);
    m_schedule->verticalHeader()->setDefaultSectionSize(metrics.height() + metrics.height() / 2);
    m_cuts->verticalHeader()->setDefaultSectionSize(metrics.height() + metrics.height() / 2);
    f.monthWidth = metrics.horizontalAdvance(QStringLiteral("Month")) + metrics.averageCharWidth() * 3;
    f.dateWidth
        = metrics.horizontalAdvance(QStringLiteral("September 2026")) + metrics.averageCharWidth() * 3;
    m_tabs->addTab(m_schedule, QStringLiteral("&Schedule"));
    m_debts = new QTableWidget(0, 5, m_tabs);
    m_debts->setObjectName(QStringLiteral("PlanDebts"));
    m_debts->setHorizontalHeaderLabels({QStringLiteral("Debt"), QStringLiteral("Balance"),
        QStringLiteral("Rate"), QStringLiteral("Paid off in"), QStringLiteral("Interest")});
    m_debts->verticalHeader()->hide();
    m_debts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabs->addTab(m_debts, QStringLiteral("&Each debt"));
    splitter->addWidget(m_tabs);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    layout->addWidget(splitter, 1);

    nameForScreenReaders();

    auto *buttons = new QDialogButtonBox(this);
    m_print = buttons->addButton(QStringLiteral("&Print..."), QDialogButtonBox::ActionRole);
    m_print->setObjectName(QStringLiteral("PlanPrint"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("PlanClose"));
    layout->addWidget(buttons);

    connect(m_amountSource, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_typedAmount->setEnabled(index == 2);
        if (index == 2)
            m_typedAmount->setFocus();
        recomputeBase();
    });
    connect(m_typedAmount, &QLineEdit::textEdited, this, [this] { recomputeBase(); });
    connect(m_order, &QComboBox::currentIndexChanged, this, [this] { recomputeBase(); });
    connect(m_cut, &QLineEdit::textEdited, this, [this] { recomputeWhatIf(); });
    connect(m_extra, &QLineEdit::textEdited, this, [this] { recomputeWhatIf(); });
    connect(m_cuts, &QTableWidget::cellClicked, this, [this](int row) { cutChosen(row); });
    connect(m_cuts, &QTableWidget::cellActivated, this, [this](int row) { cutChosen(row); });
    connect(
        m_comparison, &QTableWidget::cellClicked, this, [this](int row) { m_order->setCurrentIndex(row); });
    connect(m_print, &QPushButton::clicked, this, [this] { printPlan(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void DebtPlanWindow::setFirstMonth(const YearMonth &first)
{
    m_figures->first = first;
    recomputeWhatIf();
}

const DebtPlan &DebtPlanWindow::plan() const
{
    return m_figures->plan;
}

const DebtPlan &DebtPlanWindow::orderPlan(int index) const
{
    return m_figures->orders[std::size_t(std::clamp(index, 0, 2))];
}

DebtPlanReport &DebtPlanWindow::report()
{
    return m_figures->report;
}

void DebtPlanWindow::recomputeBase()
{
    Figures &f = *m_figures;
    switch (m_amountSource->currentIndex()) {
    case 1:
        f.source = PlanAmountSource::AfterNeeds;
        f.base = f.afterNeeds;
        break;
    case 2: {
        f.source = PlanAmountSource::Typed;
        const Parsed<Money> typed = parseMoneyEntry(m_typedAmount->text(), 15, f.numbers);
        f.base = typed.value ? *typed.value : Money();
        break;
    }
    default:
        f.source = PlanAmountSource::AfterAllExpenses;
        f.base = f.afterAll;
        break;
    }
    const PlanOrder order = kPlanOrders[std::size_t(std::clamp(m_order->currentIndex(), 0, 2))];
    f.basePlan = computePlan(f.debts, f.base, order, false);
    f.cuts = cutCandidates(f.record, f.labels, f.debts, f.base, order);
    fillCuts();
    recomputeWhatIf();
}

void DebtPlanWindow::recomputeWhatIf()
{
    Figures &f = *m_figures;
    QStringList refused;
    const CutAmount cut = parseCutAmount(m_cut->text(), f.wantTotal, f.numbers);
    f.cut = cut.amount.value_or(Money());
    if (!cut.amount)
        refused << QStringLiteral("Cut wants by: ") + cut.reason;
    const CutAmount extra = parseExtraAmount(m_extra->text(), f.numbers);
    f.extra = extra.amount.value_or(Money());
    if (!extra.amount)
        refused << QStringLiteral("Pay extra: ") + extra.reason;
    if (m_amountSource->currentIndex() == 2) {
        const Parsed<Money> typed = parseMoneyEntry(m_typedAmount->text(), 15, f.numbers);
        if (!typed.value)
            refused.prepend(QStringLiteral("Pay each month: ") + typed.reason);
    }
    QString note = refused.join(QLatin1Char(' '));
    if (note.isEmpty() && cut.percent && cut.amount)
        note = QStringLiteral("%1 of the wants' %2")
                   .arg(planMoneyText(f.cut, f.numbers), planMoneyText(f.wantTotal, f.numbers));
    m_note->setText(note);

    const Money amount = f.base + f.cut + f.extra;
    const PlanOrder order = f.basePlan.order;
    for (std::size_t i = 0; i < kPlanOrders.size(); ++i)
        f.orders[i] = computePlan(f.debts, amount, kPlanOrders[i], kPlanOrders[i] == order);
    f.plan = f.orders[std::size_t(m_order->currentIndex() < 0 ? 0 : m_order->currentIndex())];

    m_sentence->setText(planSentence(f.plan, f.first, f.numbers));
    QString saving = planAmountText(f.source, f.base, f.cut, f.extra, f.numbers);
    if (!f.cut.isZero() || !f.extra.isZero()) {
        const QString gain = planSavingText(planSaving(f.basePlan, f.plan), f.numbers);
        saving += gain.isEmpty() ? QStringLiteral(": no sooner") : QStringLiteral(": ") + gain;
    }
    m_saving->setText(saving + QLatin1Char('.'));
    fillComparison();
    fillDebts();
    fillChart();
    f.schedule->setPlan(&f.plan, f.first, f.numbers);
    m_schedule->setColumnWidth(0, f.monthWidth);
    m_schedule->setColumnWidth(1, f.dateWidth);
}

void DebtPlanWindow::fillComparison()
{
    const Figures &f = *m_figures;
    // The best order ends soonest at the least interest; with no order ending there is none.
    const DebtPlan *best = nullptr;
    for (const DebtPlan &p : f.orders) {
        if (p.outcome != DebtPlan::Outcome::PaidOff)
            continue;
        if (!best || p.totalInterest < best->totalInterest
            || (p.totalInterest == best->totalInterest && p.months < best->months))
            best = &p;
    }
    for (int row = 0; row < 3; ++row) {
        const DebtPlan &p = f.orders[std::size_t(row)];
        m_comparison->setItem(row, 0, cell(planOrderName(p.order), Qt::AlignLeft | Qt::AlignVCenter));
        m_comparison->setItem(row, 1, cell(planMonthsText(p)));
        m_comparison->setItem(row, 2, cell(planEndText(p, f.first)));
        m_comparison->setItem(
            row, 3, cell(p.paidOff() ? planMoneyText(p.totalInterest, f.numbers) : QString()));
        m_comparison->setItem(row, 4,
            cell(best ? againstBest(p, *best, f.numbers) : QString(), Qt::AlignLeft | Qt::AlignVCenter));
    }
    const QSignalBlocker blocker(m_comparison);
    m_comparison->selectRow(m_order->currentIndex());
    m_comparison->resizeColumnsToContents();
}

void DebtPlanWindow::fillDebts()
{
    const Figures &f = *m_figures;
    m_debts->setRowCount(int(f.plan.debts.size()));
    for (int row = 0; row < int(f.plan.debts.size()); ++row) {
        const PlanDebtResult &d = f.plan.debts[std::size_t(row)];
        const QString when = planPaidOffText(f.plan, d, f.first);
        m_debts->setItem(row, 0, cell(d.debt.label, Qt::AlignLeft | Qt::AlignVCenter));
        m_debts->setItem(row, 1, cell(planMoneyText(d.debt.balance, f.numbers)));
        m_debts->setItem(row, 2, cell(planRateText(d.debt.rate, f.numbers)));
        m_debts->setItem(row, 3, cell(when));
        m_debts->setItem(
            row, 4, cell(f.plan.schedule.empty() ? QString() : planMoneyText(d.interest, f.numbers)));
    }
    m_debts->resizeColumnsToContents();
    m_debts->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void DebtPlanWindow::fillCuts()
{
    const Figures &f = *m_figures;
    const std::int32_t income = f.record.income();
    m_cuts->setRowCount(int(f.cuts.size()));
    for (int row = 0; row < int(f.cuts.size()); ++row) {
        const CutCandidate &c = f.cuts[std::size_t(row)];
        QString sooner;
        QString saved;
        if (c.saving.monthsSooner) {
            sooner = QString::number(*c.saving.monthsSooner);
            saved = planMoneyText(*c.saving.interestSaved, f.numbers);
        } else if (c.saving.endsWhereBaseDoesNot) {
            sooner = QStringLiteral("Ends in ") + planMonthsText(c.plan);
        }
        m_cuts->setItem(row, 0, cell(c.want.label, Qt::AlignLeft | Qt::AlignVCenter));
        m_cuts->setItem(row, 1, cell(planMoneyText(c.want.amount, f.numbers)));
        m_cuts->setItem(row, 2,
            cell(c.shareOfIncome && income > 0 ? planPercentText(*c.shareOfIncome, f.numbers) : QString()));
        m_cuts->setItem(row, 3, cell(sooner));
        m_cuts->setItem(row, 4, cell(saved));
    }
    m_cuts->resizeColumnsToContents();
    // The want's name takes what room is left, so the figures stay beside their headers.
    m_cuts->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void DebtPlanWindow::fillChart()
{
    Figures &f = *m_figures;
    // Each debt's balance at the start (month 0) and at the end of every month of the plan.
    Money highest;
    for (std::size_t s = 0; s < f.series.size(); ++s) {
        const PlanDebt &debt = f.debts[s];
        std::size_t place = 0;
        while (place < f.plan.debts.size() && f.plan.debts[place].debt.line != debt.line)
            ++place;
        QList<QPointF> points;
        points.reserve(qsizetype(f.plan.schedule.size()) + 1);
        points.append(QPointF(0, chartValue(debt.balance)));
        highest = std::max(highest, debt.balance);
        for (std::size_t m = 0; m < f.plan.schedule.size() && place < f.plan.debts.size(); ++m)
            points.append(QPointF(double(m + 1), chartValue(f.plan.schedule[m][place].balance)));
        f.series[s]->replace(points);
    }
    f.axisX->setRange(0, std::max<double>(1, double(f.plan.schedule.size())));
    f.axisY->setRange(0, std::max(1.0, chartValue(highest)));
    f.axisY->applyNiceNumbers();
    m_chart->chart()->setTitle(f.plan.outcome == DebtPlan::Outcome::Never
            ? QStringLiteral("Never paid off: the interest is not covered")
            : QStringLiteral("Still owed, month by month"));
}

void DebtPlanWindow::cutChosen(int row)
{
    const Figures &f = *m_figures;
    if (row < 0 || row >= int(f.cuts.size()))
        return;
    m_cut->setText(planMoneyText(f.cuts[std::size_t(row)].want.amount, f.numbers));
    recomputeWhatIf();
}

void DebtPlanWindow::printPlan()
{
    const Figures &f = *m_figures;
    PlanPrintout printout;
    printout.plan = &f.plan;
    printout.orders = &f.orders;
    printout.first = f.first;
    printout.numbers = f.numbers;
    printout.amountText = planAmountText(f.source, f.base, f.cut, f.extra, f.numbers);
    if (!f.cut.isZero() || !f.extra.isZero())
        printout.savingText = planSavingText(planSaving(f.basePlan, f.plan), f.numbers);
    m_figures->report.previewAndPrint(planPrintRows(printout), this);
}

void DebtPlanWindow::nameForScreenReaders()
{
    // The controls without a caption of their own, named as the window's texts speak of them.
    const struct
    {
        QWidget *widget;
        const char *name;
        const char *description;
    } names[] = {
        {m_typedAmount, "Amount to pay each month", "Used when the plan pays an amount you type"},
        {m_comparison, "The three orders", "Months, debt-free date and interest of each order"},
        {m_cuts, "Where to cut", "Each want dropped alone, and what that gains"},
        {m_chart, "Still owed, month by month", "A chart of each debt's balance over the months"},
        {m_chart->viewport(), "Still owed, month by month", "A chart of each debt's balance over the months"},
        {m_tabs, "Chart and schedule", "The plan as a chart or month by month"},
        {m_schedule, "Schedule", "Month by month: what is paid, the interest and what is still owed"},
    };
    for (const auto &n : names) {
        n.widget->setAccessibleName(QString::fromLatin1(n.name));
        n.widget->setAccessibleDescription(QString::fromLatin1(n.description));
    }
}

} // namespace tfx
