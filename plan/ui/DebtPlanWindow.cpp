// The debt-free plan's window: its controls, laid out and filled from the plan model after each change.
#include "plan/ui/DebtPlanWindow.h"

#include "plan/PlanModel.h"
#include "plan/ui/DebtPlanReport.h"

#include <QAbstractTableModel>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPalette>
#include <QPen>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace tfx {

namespace {

// Money on screen only: the chart's axes take doubles, and nothing is computed from them.
double chartValue(Money m)
{
    return double(m.cents()) / 100.0;
}

// Ten debts, ten colours told apart at a glance (the Tableau 10 palette), each debt line keeping its own.
QColor debtColour(int line)
{
    static const QRgb colours[] = {
        0x4e79a7, 0xf28e2b, 0xe15759, 0x76b7b2, 0x59a14f, 0xedc948, 0xb07aa1, 0xff9da7, 0x9c755f, 0xbab0ac};
    return QColor(colours[std::size_t(line - 1) % std::size(colours)]);
}

// The chart's legend: five debts a row, so that ten take two rows and every name is whole.
constexpr int kLegendColumns = 5;

QTableWidgetItem *cell(const QString &text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    // Leaving out the editable flag makes the cell read-only by itself, whatever edit triggers its
    // table has. The item has no owner until setItem hands it to the table.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Fills `table` with `rows`; the first column, a name, is aligned left, the figures right.
void fillTable(QTableWidget *table, const std::vector<PlanCells> &rows, int leftColumns = 1)
{
    // Rows have to exist before setItem can fill them, and a lower count deletes the surplus. Each
    // setItem also deletes the item it replaces, so pointers to old items and data stored in them
    // are lost with every fill.
    table->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const PlanCells &cells = rows[std::size_t(row)];
        for (int column = 0; column < int(cells.size()); ++column) {
            const bool left = column < leftColumns;
            table->setItem(row, column,
                cell(cells[std::size_t(column)],
                    left ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter));
        }
    }
}

QStringList headers(const PlanCells &cells)
{
    return QStringList(cells.begin(), cells.end());
}

// The schedule as a table, cell by cell from the model: a long plan has a thousand rows.
class ScheduleModel : public QAbstractTableModel
{
public:
    // Keeps a reference and no copy, so a cell asked for later shows the plan as it is at that
    // moment. The view learns of a change through reset().
    ScheduleModel(const PlanModel &plan, QObject *parent)
        : QAbstractTableModel(parent)
        , m_plan(plan)
    { }

    // The plan changed: every cell may have.
    void reset()
    {
        // Nothing stands between the two calls because the data lives in the plan, which has
        // changed by the time this runs. The pair makes the view forget what it knew and ask for
        // row count and cells again.
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex &parent) const override
    {
        // Qt asks the same question for cells as for the table itself. A cell has no rows below
        // it, so a valid parent gets 0; columnCount follows the same rule.
        return parent.isValid() ? 0 : m_plan.scheduleRowCount();
    }
    int columnCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : m_plan.scheduleColumnCount();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        // Column 1, the date, reads as words and goes left; the other columns go right so that
        // their digits line up.
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(
                index.column() == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        // The text is fetched when the view asks for the cell, so rows that are scrolled out of
        // sight cost nothing until they are shown.
        return m_plan.scheduleText(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return QAbstractTableModel::headerData(section, orientation, role);
        return m_plan.scheduleHeader(section);
    }

private:
    const PlanModel &m_plan;
};

} // namespace

// The pointers here own nothing: the schedule model belongs to its table view, the series and axes
// to the chart. They are null or empty until buildWidgets fills them. The report is held by value
// and lives as long as the window.
struct DebtPlanWindow::Parts
{
    explicit Parts(UserInterface &ui)
        : report(ui)
    { }

    ScheduleModel *schedule = nullptr;
    int monthWidth = 0; // the schedule's first two columns, in pixels
    int dateWidth = 0;
    std::vector<QLineSeries *> series; // one per debt, in line order
    QCategoryAxis *axisX = nullptr;
    QCategoryAxis *axisY = nullptr;
    DebtPlanReport report;
};

// The window works on its own copy of the caller's model, and what the user set is read back
// through settings(). buildWidgets has to come before showBase, which writes into the widgets made
// there and into the payments tab.
DebtPlanWindow::DebtPlanWindow(const PlanModel &model, UserInterface &ui, QWidget *parent)
    : QDialog(parent)
    , m_model(std::make_unique<PlanModel>(model))
    , m_parts(std::make_unique<Parts>(ui))
{
    setObjectName(QStringLiteral("DebtPlanWindow"));
    setWindowTitle(PlanModel::caption(PlanCaption::WindowTitle));
    setModal(true);
    buildWidgets();
    showBase();

    // Big enough for the chart beside the tables, never beyond the screen's working area.
    const QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    // Without a screen to ask, a 1366 x 768 area is assumed. On that area the width is the smaller
    // of 1280 and 1297 and the height the smaller of 800 and 706, so the window opens at 1280 x
    // 706.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
    resize(std::min(1280, area.width() * 95 / 100), std::min(800, area.height() * 92 / 100));
}

// Defaulted here and not in the class, because deleting Parts through its unique_ptr needs the
// complete type defined above.
DebtPlanWindow::~DebtPlanWindow() = default;

// Creates the controls once and puts the model's state into them; the fill methods later change
// only their contents. Signals are connected after the starting values are in place, so that
// filling a combo box does not run its handler and change the model while the window is half
// built.
void DebtPlanWindow::buildWidgets()
{
    PlanModel &model = *m_model;
    Parts &p = *m_parts;
    const auto caption = [](PlanCaption c) { return PlanModel::caption(c); };
    auto *layout = new QVBoxLayout(this);

    m_sentence = new QLabel(this);
    m_sentence->setObjectName(QStringLiteral("PlanSentence"));
    m_sentence->setWordWrap(true);
    // A label left to itself guesses whether its text is markup; plain text shows the characters
    // as they are. The other labels filled from the model are set the same way.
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

    m_thisMonth = new QLabel(this);
    m_thisMonth->setObjectName(QStringLiteral("PlanThisMonth"));
    m_thisMonth->setTextFormat(Qt::PlainText);
    m_thisMonth->setWordWrap(true);
    layout->addWidget(m_thisMonth);

    // What the plan pays each month, and in which order; each item carries the value it stands for.
    auto *choices = new QHBoxLayout;
    m_amountSource = new QComboBox(this);
    m_amountSource->setObjectName(QStringLiteral("PlanAmountSource"));
    for (const PlanChoice<PlanAmountSource> &choice : model.amountChoices())
        m_amountSource->addItem(choice.text, QVariant::fromValue(choice.value));
    // The choice is found by its value and not by its position, so the order of the items can
    // change freely. A value that is not in the list gives -1, which leaves the box without a
    // choice.
    m_amountSource->setCurrentIndex(m_amountSource->findData(QVariant::fromValue(model.amountSource())));
    m_typedAmount = new QLineEdit(this);
    m_typedAmount->setObjectName(QStringLiteral("PlanTypedAmount"));
    m_typedAmount->setPlaceholderText(caption(PlanCaption::TypedAmountHint));
    // The field is open for typing only while the plan uses the typed amount; the handler of
    // m_amountSource keeps this in step.
    m_typedAmount->setEnabled(model.usesTypedAmount());
    m_order = new QComboBox(this);
    m_order->setObjectName(QStringLiteral("PlanOrder"));
    for (const PlanChoice<PlanOrder> &choice : PlanModel::orderChoices())
        m_order->addItem(choice.text, QVariant::fromValue(choice.value));
    m_order->setCurrentIndex(m_order->findData(QVariant::fromValue(model.order())));
    auto *amountLabel = new QLabel(caption(PlanCaption::PayEachMonth), this);
    amountLabel->setObjectName(QStringLiteral("PlanAmountSourceLabel"));
    // The buddy gets the focus when the shortcut letter in the label's text is pressed, as with
    // the other labels below.
    amountLabel->setBuddy(m_amountSource);
    auto *orderLabel = new QLabel(caption(PlanCaption::Order), this);
    orderLabel->setObjectName(QStringLiteral("PlanOrderLabel"));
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
    auto *whatIf = new QGroupBox(caption(PlanCaption::WhatIf), this);
    whatIf->setObjectName(QStringLiteral("WhatIf"));
    auto *whatIfRow = new QHBoxLayout(whatIf);
    m_cut = new QLineEdit(whatIf);
    m_cut->setObjectName(QStringLiteral("CutWantsBy"));
    m_cut->setPlaceholderText(caption(PlanCaption::CutHint));
    m_extra = new QLineEdit(whatIf);
    m_extra->setObjectName(QStringLiteral("PayExtra"));
    m_extra->setPlaceholderText(caption(PlanCaption::ExtraHint));
    auto *cutLabel = new QLabel(caption(PlanCaption::CutWantsBy), whatIf);
    cutLabel->setObjectName(QStringLiteral("CutWantsByLabel"));
    cutLabel->setBuddy(m_cut);
    auto *extraLabel = new QLabel(caption(PlanCaption::PayExtra), whatIf);
    extraLabel->setObjectName(QStringLiteral("PayExtraLabel"));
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
    splitter->setObjectName(QStringLiteral("PlanSplitter"));
    auto *left = new QWidget(splitter);
    left->setObjectName(QStringLiteral("PlanTables"));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *ordersTitle = new QLabel(caption(PlanCaption::ThreeOrders), left);
    ordersTitle->setObjectName(QStringLiteral("PlanComparisonTitle"));
    leftLayout->addWidget(ordersTitle);
    const PlanCells comparisonHeaders = PlanModel::comparisonHeaders();
    // The table starts with its columns and no rows; fillComparison sets the rows on each refresh.
    m_comparison = new QTableWidget(0, int(comparisonHeaders.size()), left);
    m_comparison->setObjectName(QStringLiteral("PlanComparison"));
    m_comparison->setHorizontalHeaderLabels(headers(comparisonHeaders));
    m_comparison->verticalHeader()->hide();
    m_comparison->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_comparison->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_comparison->setSelectionMode(QAbstractItemView::SingleSelection);
    m_comparison->horizontalHeader()->setStretchLastSection(true);
    // The table asks for the height of its own rows and shows no scroll bar, which leaves the
    // remaining height to the table of cuts, the one added with a stretch.
    m_comparison->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_comparison->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    leftLayout->addWidget(m_comparison);
    auto *cutTitle = new QLabel(caption(PlanCaption::WhereToCut), left);
    cutTitle->setObjectName(QStringLiteral("WhereToCutTitle"));
    leftLayout->addWidget(cutTitle);
    const PlanCells cutHeaders = PlanModel::cutHeaders();
    m_cuts = new QTableWidget(0, int(cutHeaders.size()), left);
    m_cuts->setObjectName(QStringLiteral("WhereToCut"));
    cutTitle->setBuddy(m_cuts);
    m_cuts->setHorizontalHeaderLabels(headers(cutHeaders));
    m_cuts->verticalHeader()->hide();
    m_cuts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_cuts->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_cuts->setSelectionMode(QAbstractItemView::SingleSelection);
    leftLayout->addWidget(m_cuts, 1);
    splitter->addWidget(left);

    m_tabs = new QTabWidget(splitter);
    m_tabs->setObjectName(QStringLiteral("PlanTabs"));
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(caption(PlanCaption::ChartTitle));
    // The axes' labels are the model's texts at the model's places: whole months, amounts written as
    // the rest of the window writes them.
    for (QCategoryAxis **axis : {&p.axisX, &p.axisY}) {
        *axis = new QCategoryAxis(chart);
        (*axis)->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        (*axis)->setStartValue(0);
    }
    p.axisX->setTitleText(caption(PlanCaption::ChartMonth));
    // Both axes join the chart before the series are made, because a series can attach only to an
    // axis its chart already has.
    chart->addAxis(p.axisX, Qt::AlignBottom);
    chart->addAxis(p.axisY, Qt::AlignLeft);
    auto *chartTab = new QWidget(m_tabs);
    chartTab->setObjectName(QStringLiteral("PlanChartTab"));
    auto *chartLayout = new QVBoxLayout(chartTab);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    // The view takes ownership of the chart, and with it of the axes and series created as the
    // chart's children.
    m_chart = new QChartView(chart, chartTab);
    m_chart->setObjectName(QStringLiteral("PlanChart"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    chartLayout->addWidget(m_chart, 1);
    // The legend is the window's own: the chart's cuts long names short when ten debts share a row.
    auto *legend = new QWidget(chartTab);
    legend->setObjectName(QStringLiteral("PlanChartLegend"));
    auto *legendLayout = new QGridLayout(legend);
    // Sized from the font so that the mark grows with the text: a height of 18 pixels gives a mark
    // of 24 by 12.
    const int swatch = fontMetrics().height() * 2 / 3;
    int place = 0;
    // Series are created here once, in the order of chartLines(), and fillChart pairs them with
    // the model's lines by position. The colour comes from the debt line and not from the place in
    // the list, so a debt keeps its colour when another one is absent.
    for (const PlanChartLine &line : model.chartLines()) {
        const QColor colour = debtColour(line.line);
        auto *series = new QLineSeries(chart);
        series->setName(line.name);
        QPen pen(colour);
        pen.setWidth(2);
        series->setPen(pen);
        // The series has to be in the chart before attachAxis, or it would not be attached and
        // would be drawn without the axes' scale.
        chart->addSeries(series);
        series->attachAxis(p.axisX);
        series->attachAxis(p.axisY);
        p.series.push_back(series);

        auto *entry = new QHBoxLayout;
        auto *mark = new QFrame(legend);
        mark->setObjectName(QStringLiteral("PlanLegendColour%1").arg(line.line));
        mark->setFixedSize(swatch * 2, swatch);
        QPalette palette = mark->palette();
        palette.setColor(QPalette::Window, colour);
        mark->setPalette(palette);
        // A child widget leaves its background to its parent unless it is told to fill it; without
        // this the colour set in the palette would not show.
        mark->setAutoFillBackground(true);
        auto *name = new QLabel(line.name, legend);
        name->setObjectName(QStringLiteral("PlanLegend%1").arg(line.line));
        name->setTextFormat(Qt::PlainText);
        entry->addWidget(mark);
        entry->addWidget(name);
        entry->addStretch(1);
        // Places fill row by row: 0 to 4 go to the first row and 5 to 9 to the second, so place 7
        // lands in row 1, column 2, both counted from 0.
        legendLayout->addLayout(entry, place / kLegendColumns, place % kLegendColumns);
        ++place;
    }
    chart->legend()->hide();
    chartLayout->addWidget(legend);
    m_tabs->addTab(chartTab, caption(PlanCaption::ChartTab));
    m_schedule = new QTableView(m_tabs);
    m_schedule->setObjectName(QStringLiteral("PlanSchedule"));
    // A view does not own the model it is given, so the view is also made the parent and deletes
    // it.
    p.schedule = new ScheduleModel(model, m_schedule);
    m_schedule->setModel(p.schedule);
    m_schedule->verticalHeader()->hide();
    // Fixed widths from the font, not from the contents: measuring every cell would cost each keystroke.
    m_schedule->setWordWrap(false);
    const QFontMetrics metrics(m_schedule->font());
    // Amounts of up to six digits before the point set the least width; a longer header widens it.
    // The columns from 2 on share this one width, and the first two get their own below.
    int moneyWidth = metrics.horizontalAdvance(QStringLiteral("000,000.00"));
    for (int column = 2; column < model.scheduleColumnCount(); ++column)
        moneyWidth = std::max(moneyWidth, metrics.horizontalAdvance(model.scheduleHeader(column)));
    m_schedule->horizontalHeader()->setDefaultSectionSize(moneyWidth + metrics.averageCharWidth() * 3);
    // The vertical header is hidden but still decides the row height: one and a half times the
    // font's, so 16 pixels make rows of 24.
    m_schedule->verticalHeader()->setDefaultSectionSize(metrics.height() + metrics.height() / 2);
    m_cuts->verticalHeader()->setDefaultSectionSize(metrics.height() + metrics.height() / 2);
    // The two widths are kept in Parts because showWhatIf applies them again after each reset of
    // the schedule.
    p.monthWidth = metrics.horizontalAdvance(model.scheduleHeader(0)) + metrics.averageCharWidth() * 3;
    // A long month name with its year stands in for the dates, so no cell has to be measured.
    p.dateWidth
        = metrics.horizontalAdvance(QStringLiteral("September 2026")) + metrics.averageCharWidth() * 3;
    m_tabs->addTab(m_schedule, caption(PlanCaption::ScheduleTab));
    const PlanCells debtHeaders = PlanModel::debtHeaders();
    m_debts = new QTableWidget(0, int(debtHeaders.size()), m_tabs);
    m_debts->setObjectName(QStringLiteral("PlanDebts"));
    m_debts->setHorizontalHeaderLabels(headers(debtHeaders));
    m_debts->verticalHeader()->hide();
    m_debts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabs->addTab(m_debts, caption(PlanCaption::EachDebtTab));
    // The payments tab takes m_tabs as its parent, so it is built after it, and before the first
    // showBase, which fills its fields.
    m_tabs->addTab(buildPaymentsTab(), caption(PlanCaption::Payments));
    splitter->addWidget(m_tabs);
    // When the window grows, the left side gets two parts of the new width and the right side
    // three.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    layout->addWidget(splitter, 1);

    // Called once the widgets it names exist; it uses the chart, the tabs and the schedule made
    // above.
    nameForScreenReaders();

    auto *buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("PlanButtons"));
    // An action button does not close the window, so the plan can be printed and then changed
    // further.
    m_print = buttons->addButton(caption(PlanCaption::Print), QDialogButtonBox::ActionRole);
    m_print->setObjectName(QStringLiteral("PlanPrint"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("PlanClose"));
    // Enter in a field is the end of typing, never a command: no button of the window is its default.
    m_print->setAutoDefault(false);
    close->setAutoDefault(false);
    layout->addWidget(buttons);

    // The field is enabled before it is given the focus, since a disabled widget cannot take it.
    // The whole window is refreshed because the source of the money also decides whether cutting
    // the wants is possible.
    connect(m_amountSource, &QComboBox::currentIndexChanged, this, [this] {
        m_model->setAmountSource(m_amountSource->currentData().value<PlanAmountSource>());
        m_typedAmount->setEnabled(m_model->usesTypedAmount());
        if (m_model->usesTypedAmount())
            m_typedAmount->setFocus();
        showBase();
    });
    // textEdited answers to the user's typing and not to setText, so text put in by the program
    // does not come back here as a change.
    connect(m_typedAmount, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_model->setTypedAmount(text);
        showBase();
    });
    // This handler also serves a click on a row of the comparison, which only changes the choice
    // in this box.
    connect(m_order, &QComboBox::currentIndexChanged, this, [this] {
        m_model->setOrder(m_order->currentData().value<PlanOrder>());
        showBase();
    });
    // The what-if fields leave the settings, the cuts table and the payments tab as they are, so
    // the shorter refresh is enough for each key typed. The field for the extra amount works
    // alike.
    connect(m_cut, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_model->setCutText(text);
        showWhatIf();
    });
    connect(m_extra, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_model->setExtraText(text);
        showWhatIf();
    });
    // The row number is passed on as the index of the cut, so m_cuts has to keep the order of the
    // model's rows. Putting the amount in the field with setText does not raise textEdited, hence
    // the explicit refresh.
    const auto cutChosen = [this](int row) {
        if (row < 0)
            return;
        m_model->chooseCut(std::size_t(row));
        m_cut->setText(m_model->cutText());
        showWhatIf();
    };
    connect(m_cuts, &QTableWidget::cellClicked, this, cutChosen);
    // Activation covers the keyboard, so that a want can be chosen without the mouse.
    connect(m_cuts, &QTableWidget::cellActivated, this, cutChosen);
    connect(m_comparison, &QTableWidget::cellClicked, this, [this](int row) {
        const QTableWidgetItem *item = m_comparison->item(row, 0);
        // The order was stored in the row's first item by fillComparison. Setting the box runs its
        // handler, which changes the model and refreshes; a click on the order already in force
        // changes no index and does nothing.
        if (item)
            m_order->setCurrentIndex(m_order->findData(item->data(Qt::UserRole)));
    });
    connect(m_print, &QPushButton::clicked, this, [this] { printPlan(); });
    // Close ends the dialog as accepted. The handlers have been writing to the model as the user
    // went along, so nothing is left to store here.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget *DebtPlanWindow::buildPaymentsTab()
{
    const PlanModel &model = *m_model;
    const auto caption = [](PlanCaption c) { return PlanModel::caption(c); };
    auto *tab = new QWidget(m_tabs);
    tab->setObjectName(QStringLiteral("PlanPaymentsTab"));
    auto *layout = new QVBoxLayout(tab);

    const PlanCells paymentHeaders = PlanModel::paymentHeaders();
    // The rows are made once, one for each debt in the order of debts(). fillPayments and the move
    // buttons rely on this and use a row number as an index into that list.
    m_payments = new QTableWidget(int(model.debts().size()), int(paymentHeaders.size()), tab);
    m_payments->setObjectName(QStringLiteral("PlanPayments"));
    m_payments->setHorizontalHeaderLabels(headers(paymentHeaders));
    m_payments->verticalHeader()->hide();
    m_payments->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_payments->setSelectionMode(QAbstractItemView::SingleSelection);
    m_payments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < int(model.debts().size()); ++row) {
        const PlanDebt &debt = model.debts()[std::size_t(row)];
        m_payments->setItem(row, 0, cell(debt.label, Qt::AlignLeft | Qt::AlignVCenter));
        auto *required = new QLineEdit(m_payments);
        required->setObjectName(QStringLiteral("PlanRequired%1").arg(debt.line));
        required->setPlaceholderText(caption(PlanCaption::RequiredHint));
        required->setAccessibleName(tr("Required each month: %1").arg(debt.label));
        // The table takes ownership of the widget put in a cell; fillPayments later finds it again
        // by row and column.
        m_payments->setCellWidget(row, 1, required);
        auto *paidBy = new QComboBox(m_payments);
        paidBy->setObjectName(QStringLiteral("PlanPaidBy%1").arg(debt.line));
        paidBy->setAccessibleName(tr("Paid by expense line: %1").arg(debt.label));
        for (const PlanChoice<int> &choice : model.expenseChoices())
            paidBy->addItem(choice.text, choice.value);
        m_payments->setCellWidget(row, 2, paidBy);
        // The handlers outlive this loop, so they keep a copy of the number and not the reference
        // to the debt. The debt line is what the model's setters ask for; the row is just its
        // place on screen.
        const int line = debt.line;
        // Runs when the field is left or Enter is pressed and not at each key, so a half-typed
        // amount is neither taken over nor rewritten.
        connect(required, &QLineEdit::editingFinished, this, [this, line, required] {
            m_model->setRequiredText(line, required->text());
            showBase();
        });
        // Connected after the items are in, because the first item added to an empty box makes it
        // current and would raise this signal. The full refresh matters here: an expense line pays
        // one debt, so linking it can change another debt's row too.
        connect(paidBy, &QComboBox::currentIndexChanged, this, [this, line, paidBy] {
            m_model->setPaidBy(line, paidBy->currentData().toInt());
            showBase();
        });
    }
    m_payments->resizeColumnsToContents();
    m_payments->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(m_payments, 1);

    // The household's own order: the debt chosen above is paid sooner or later than the plan pays it.
    auto *moves = new QHBoxLayout;
    auto *sooner = new QPushButton(caption(PlanCaption::MoveUp), tab);
    sooner->setObjectName(QStringLiteral("PlanMoveUp"));
    auto *later = new QPushButton(caption(PlanCaption::MoveDown), tab);
    later->setObjectName(QStringLiteral("PlanMoveDown"));
    for (QPushButton *button : {sooner, later}) {
        button->setAutoDefault(false);
        moves->addWidget(button);
        const bool earlier = button == sooner;
        connect(button, &QPushButton::clicked, this, [this, earlier] {
            // The row is -1 while no debt is chosen, and the button then does nothing.
            const int row = m_payments->currentRow();
            if (row < 0 || row >= int(m_model->debts().size()))
                return;
            m_model->moveDebt(m_model->debts()[std::size_t(row)].line, earlier);
            // Moving a debt can change the order the plan uses, and the box has to show it.
            // Without the blocker its handler would set the order once more and refresh the window
            // a second time, ahead of the refresh below.
            const QSignalBlocker blocker(m_order);
            m_order->setCurrentIndex(m_order->findData(QVariant::fromValue(m_model->order())));
            showBase();
        });
    }
    moves->addStretch(1);
    layout->addLayout(moves);

    // One-off amounts and the month to be debt-free by.
    auto *oneOff = new QHBoxLayout;
    auto *oneOffLabel = new QLabel(caption(PlanCaption::OneOff), tab);
    oneOffLabel->setObjectName(QStringLiteral("PlanOneOffLabel"));
    m_oneOffMonth = new QComboBox(tab);
    m_oneOffMonth->setObjectName(QStringLiteral("PlanOneOffMonth"));
    oneOffLabel->setBuddy(m_oneOffMonth);
    m_oneOffAmount = new QLineEdit(tab);
    m_oneOffAmount->setObjectName(QStringLiteral("PlanOneOffAmount"));
    m_oneOffAmount->setPlaceholderText(caption(PlanCaption::ExtraHint));
    m_oneOffAmount->setAccessibleName(tr("One-off amount"));
    auto *add = new QPushButton(caption(PlanCaption::AddOneOff), tab);
    add->setObjectName(QStringLiteral("PlanAddOneOff"));
    add->setAutoDefault(false);
    auto *remove = new QPushButton(caption(PlanCaption::RemoveOneOff), tab);
    remove->setObjectName(QStringLiteral("PlanRemoveOneOff"));
    remove->setAutoDefault(false);
    m_oneOffs = new QListWidget(tab);
    m_oneOffs->setObjectName(QStringLiteral("PlanOneOffs"));
    m_oneOffs->setAccessibleName(tr("One-off amounts"));
    m_oneOffs->setMaximumHeight(m_oneOffs->fontMetrics().height() * 4);
    auto *payOffLabel = new QLabel(caption(PlanCaption::PayOffBy), tab);
    payOffLabel->setObjectName(QStringLiteral("PlanPayOffByLabel"));
    m_payOffBy = new QComboBox(tab);
    m_payOffBy->setObjectName(QStringLiteral("PlanPayOffBy"));
    payOffLabel->setBuddy(m_payOffBy);
    // The key 0 means no month; the month keys below are year times 100 plus month and so cannot
    // be 0.
    m_payOffBy->addItem(caption(PlanCaption::NoPayOffBy), 0);
    for (const PlanChoice<YearMonth> &month : model.monthChoices()) {
        // A month travels through the boxes as one number: April 2027 becomes 202704, which
        // monthOf splits again into 2027 and 4.
        const int key = month.value.year * 100 + month.value.month;
        m_oneOffMonth->addItem(month.text, key);
        m_payOffBy->addItem(month.text, key);
    }
    if (model.settings().payOffBy) {
        const YearMonth by = *model.settings().payOffBy;
        // A stored month that is not among the choices is not found, and -1 is raised to 0, the
        // item for no month.
        m_payOffBy->setCurrentIndex(std::max(0, m_payOffBy->findData(by.year * 100 + by.month)));
    }
    oneOff->addWidget(oneOffLabel);
    oneOff->addWidget(m_oneOffMonth);
    oneOff->addWidget(m_oneOffAmount);
    oneOff->addWidget(add);
    oneOff->addWidget(remove);
    oneOff->addStretch(1);
    layout->addLayout(oneOff);
    layout->addWidget(m_oneOffs);
    auto *payOff = new QHBoxLayout;
    payOff->addWidget(payOffLabel);
    payOff->addWidget(m_payOffBy);
    m_payOffText = new QLabel(tab);
    m_payOffText->setObjectName(QStringLiteral("PlanPayOffByText"));
    m_payOffText->setTextFormat(Qt::PlainText);
    m_payOffText->setWordWrap(true);
    payOff->addWidget(m_payOffText, 1);
    layout->addLayout(payOff);
    m_paymentNote = new QLabel(tab);
    m_paymentNote->setObjectName(QStringLiteral("PlanPaymentNote"));
    m_paymentNote->setTextFormat(Qt::PlainText);
    m_paymentNote->setWordWrap(true);
    layout->addWidget(m_paymentNote);

    const auto monthOf = [](int key) { return YearMonth {key / 100, key % 100}; };
    connect(add, &QPushButton::clicked, this, [this, monthOf] {
        m_model->addOneOff(monthOf(m_oneOffMonth->currentData().toInt()), m_oneOffAmount->text());
        // The field is emptied when the model has nothing to say against the amount; otherwise the
        // text stays for the user to correct beside the note.
        if (m_model->oneOffNote().isEmpty())
            m_oneOffAmount->clear();
        showBase();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        // The list shows the one-off amounts in the order of the settings, so its row is the index
        // to remove. With no row chosen there is nothing to remove.
        if (m_oneOffs->currentRow() >= 0)
            m_model->removeOneOff(std::size_t(m_oneOffs->currentRow()));
        showBase();
    });
    // The month to be debt-free by appears in a text that showWhatIf writes, so the cuts and the
    // payment fields need no refill.
    connect(m_payOffBy, &QComboBox::currentIndexChanged, this, [this, monthOf] {
        const int key = m_payOffBy->currentData().toInt();
        m_model->setPayOffBy(key == 0 ? std::nullopt : std::optional<YearMonth>(monthOf(key)));
        showWhatIf();
    });
    return tab;
}

void DebtPlanWindow::fillPayments()
{
    const PlanModel &model = *m_model;
    const std::vector<PlanCells> rows = model.paymentRows();
    // Bounded by both counts, so neither a missing row in the table nor a missing one in the model
    // is read.
    for (int row = 0; row < int(rows.size()) && row < m_payments->rowCount(); ++row) {
        const PlanDebt &debt = model.debts()[std::size_t(row)];
        auto *required = qobject_cast<QLineEdit *>(m_payments->cellWidget(row, 1));
        auto *paidBy = qobject_cast<QComboBox *>(m_payments->cellWidget(row, 2));
        if (!required || !paidBy)
            continue;
        // A linked line's amount is the payment; a typed one stays as typed until the field is left.
        const bool linked = debt.paidBy != 0;
        required->setEnabled(!linked);
        // Overwriting the field while it has the focus would move the cursor and reformat the
        // amount under the user's hands. A linked field is disabled and can be written at any
        // time.
        if (linked || !required->hasFocus()) {
            const Money typed = model.settings().required[std::size_t(debt.line - 1)];
            // Three cases: a linked debt shows the amount text of its row, a typed amount of zero
            // leaves the field empty so that its hint is seen, and another typed amount is written
            // in the window's number format.
            required->setText(linked ? rows[std::size_t(row)][1]
                    : typed.isZero() ? QString()
                                     : planMoneyText(typed, model.numbers()));
        }
        // Without the blocker a changed index would run the box's handler, which calls showBase
        // and so comes back into this method while it is still filling the rows.
        const QSignalBlocker blocker(paidBy);
        paidBy->setCurrentIndex(std::max(0, paidBy->findData(debt.paidBy)));
    }
    // Rebuilt from the settings in their own order, which the Remove button depends on. The chosen
    // row is lost in the process.
    m_oneOffs->clear();
    for (const PlanOneOffAmount &o : model.settings().oneOffs)
        m_oneOffs->addItem(
            calendarMonthText(o.month) + QStringLiteral(": ") + planMoneyText(o.amount, model.numbers()));
    QString note = model.requiredNote();
    // The separating space is added only when both notes have text, so a single note stands
    // without a stray blank.
    if (!model.oneOffNote().isEmpty())
        note += (note.isEmpty() ? QString() : QStringLiteral(" ")) + model.oneOffNote();
    m_paymentNote->setText(note);
}

// Refers into the window's own model, so a caller that needs the settings after the window is gone
// has to copy them first.
const PlanSettings &DebtPlanWindow::settings() const
{
    return m_model->settings();
}

// The full refresh, for changes to the money, the order, the payments or the one-off amounts. It
// ends in showWhatIf, so a handler calls one of the two and not both.
void DebtPlanWindow::showBase()
{
    // From what is left after needs only, cutting the wants frees nothing: the field and the table
    // stand still and say why.
    const bool cutting = m_model->cutAvailable();
    // An empty text takes the tooltip away again once cutting is possible.
    const QString why = cutting ? QString() : PlanModel::cutUnavailableText();
    for (QWidget *widget : std::initializer_list<QWidget *> {m_cut, m_cuts}) {
        widget->setEnabled(cutting);
        widget->setToolTip(why);
    }
    fillCuts();
    fillPayments();
    showWhatIf();
}

// Rewrites what depends on the what-if fields and reads the model without changing it. Handlers
// therefore update the model first and call this last.
void DebtPlanWindow::showWhatIf()
{
    const PlanModel &model = *m_model;
    m_note->setText(model.whatIfNote());
    m_sentence->setText(model.sentence());
    m_saving->setText(model.amountSummary());
    m_thisMonth->setText(model.thisMonthText());
    m_payOffText->setText(model.payOffByText());
    fillComparison();
    fillDebts();
    fillChart();
    // The schedule is not filled cell by cell like the other tables; it is told that the plan
    // changed and then reads what it shows.
    m_parts->schedule->reset();
    // These two columns get their own widths after the reset, while the rest use the default set
    // in buildWidgets.
    m_schedule->setColumnWidth(0, m_parts->monthWidth);
    m_schedule->setColumnWidth(1, m_parts->dateWidth);
}

void DebtPlanWindow::fillComparison()
{
    const std::vector<PlanComparisonRow> rows = m_model->comparisonRows();
    std::vector<PlanCells> cells;
    int chosen = -1;
    for (const PlanComparisonRow &row : rows) {
        // The number of rows collected so far is the index of the row about to be added: with two
        // in the list, the third row gets 2. The value stays -1 if no row has the model's order.
        if (row.order == m_model->order())
            chosen = int(cells.size());
        cells.push_back(row.cells);
    }
    // The order's name and how it does against the best are words; the rest are figures.
    fillTable(m_comparison, cells);
    for (int row = 0; row < int(rows.size()); ++row) {
        // fillTable has just replaced the items, so the order is stored in them anew; the click
        // handler reads it from here.
        m_comparison->item(row, 0)->setData(Qt::UserRole, QVariant::fromValue(rows[std::size_t(row)].order));
        // fillTable aligned this column right with the figures. The test covers a row that has no
        // cell there.
        if (QTableWidgetItem *against = m_comparison->item(row, 4))
            against->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The row is marked to show the order in force and not because the user picked it, so the
    // table reports no selection of its own.
    const QSignalBlocker blocker(m_comparison);
    m_comparison->selectRow(chosen);
    m_comparison->resizeColumnsToContents();
}

void DebtPlanWindow::fillDebts()
{
    fillTable(m_debts, m_model->debtRows());
    m_debts->resizeColumnsToContents();
    m_debts->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void DebtPlanWindow::fillCuts()
{
    fillTable(m_cuts, m_model->cutRows());
    m_cuts->resizeColumnsToContents();
    // The want's name takes what room is left, so the figures stay beside their headers.
    m_cuts->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void DebtPlanWindow::fillChart()
{
    const Parts &p = *m_parts;
    const std::vector<PlanChartLine> lines = m_model->chartLines();
    // What is owed never rises, so a line drawn through one month of each pixel's width (and the month
    // it reaches 0) stays within a pixel of every month's: a plan of a hundred years is painted in
    // the time of a few.
    const std::size_t columns = std::size_t(std::max(0.0, m_chart->chart()->plotArea().width()));
    // Series and lines are paired by position, and the shorter of the two lists ends the loop.
    for (std::size_t s = 0; s < p.series.size() && s < lines.size(); ++s) {
        const std::vector<Money> &owed = lines[s].owed;
        // Points are thinned out once there are more than two months to a pixel: on a plot 600
        // pixels wide, 1,500 months give a step of 2, while 1,200 are drawn in full. A plot
        // without a width yet keeps the step at 1 and avoids dividing by zero.
        const std::size_t step = columns > 0 && owed.size() > 2 * columns ? owed.size() / columns : 1;
        QList<QPointF> points;
        // Room for the evenly spaced months plus two: the last month and the one in which the debt
        // reaches 0 may lie between the steps.
        points.reserve(qsizetype(owed.size()) / qsizetype(step) + 2);
        for (std::size_t m = 0; m < owed.size(); ++m) {
            // True for the month a debt first stands at 0: with 300, 100, 0, 0 that is month 2 and
            // not month 3. The test of m comes first so that nothing is read before the start of
            // the list.
            const bool endsHere = owed[m].isZero() && (m == 0 || !owed[m - 1].isZero());
            if (m % step == 0 || m + 1 == owed.size() || endsHere)
                points.append(QPointF(double(m), chartValue(owed[m])));
        }
        // Swapping in the whole list updates the chart once for the series and not once for each
        // point.
        p.series[s]->replace(points);
    }
    const auto placeTicks = [](QCategoryAxis *axis, const std::vector<PlanChartTick> &ticks, double unit) {
        // The old labels go first, because the axis takes a label only once and wants each new
        // value above the one before. The labels come as a separate list, so removing categories
        // does not disturb the loop.
        for (const QString &label : axis->categoriesLabels())
            axis->remove(label);
        for (const PlanChartTick &tick : ticks)
            axis->append(tick.text, double(tick.value) / unit);
        // The axis ends at the last tick, which therefore has to be the highest. Without ticks it
        // runs from 0 to 1, since a range of no length could not be drawn.
        axis->setRange(0, ticks.empty() ? 1.0 : double(ticks.back().value) / unit);
    };
    placeTicks(p.axisX, m_model->chartMonthTicks(), 1.0);
    // Amount ticks come in cents and are divided by 100 to match chartValue: a tick of 250000
    // stands at 2500. Month ticks are used as they are.
    placeTicks(p.axisY, m_model->chartAmountTicks(), 100.0);
    m_chart->chart()->setTitle(m_model->chartTitle());
}

void DebtPlanWindow::printPlan()
{
    // The rows are a temporary that lives until the call returns, which covers the layout, the
    // preview and the printing.
    m_parts->report.previewAndPrint(m_model->printRows(), this);
}

void DebtPlanWindow::nameForScreenReaders()
{
    // The controls without a caption of their own, named as the window's texts speak of them.
    const struct
    {
        QWidget *widget;
        // The texts are only marked for translation in the table and translated in the loop below,
        // so each entry has to stay a plain literal that the translation tools can find.
        const char *name;
        const char *description;
    } names[] = {
        {m_typedAmount, QT_TR_NOOP("Amount to pay each month"),
            QT_TR_NOOP("Used when the plan pays an amount you type")},
        {m_comparison, QT_TR_NOOP("The three orders"),
            QT_TR_NOOP("Months, debt-free date and interest of each order")},
        {m_cuts, QT_TR_NOOP("Where to cut"), QT_TR_NOOP("Each want dropped alone, and what that gains")},
        {m_chart, QT_TR_NOOP("Still owed, month by month"),
            QT_TR_NOOP("A chart of each debt's balance over the months")},
        {m_chart->viewport(), QT_TR_NOOP("Still owed, month by month"),
            QT_TR_NOOP("A chart of each debt's balance over the months")},
        {m_tabs, QT_TR_NOOP("Chart and schedule"), QT_TR_NOOP("The plan as a chart or month by month")},
        {m_schedule, QT_TR_NOOP("Schedule"),
            QT_TR_NOOP("Month by month: what is paid, the interest and what is still owed")},
    };
    for (const auto &n : names) {
        // Uses the widgets without testing them for null, so this method has to run after they are
        // made. The chart's viewport is a widget of its own and gets the same name as the view
        // around it.
        n.widget->setAccessibleName(tr(n.name));
        n.widget->setAccessibleDescription(tr(n.description));
    }
}

} // namespace tfx
