// The debt-free plan's window: when the debts are paid off, the three orders, what-ifs, where to cut,
// the chart of the balances and the schedule; printed through the report preview.
#pragma once

#include <QDialog>

#include <memory>

class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class QTableWidget;
class QTabWidget;

namespace tfx {

class PlanModel;
struct PlanSettings;
class UserInterface;

// Kept free of the record headers: moc cannot read <compare>.

// Shows what its plan model says and hands it what the user chooses and types; it holds no rule of
// the plan itself.
class DebtPlanWindow : public QDialog
{
    Q_OBJECT
public:
    // Shows a copy of `model` as it stands; the document is not touched.
    DebtPlanWindow(const PlanModel &model, UserInterface &ui, QWidget *parent = nullptr);
    ~DebtPlanWindow() override;

    // What the household set in the window (required payments, links, order, one-offs, the month to be
    // debt-free by), to be kept with the budget when it changed.
    const PlanSettings &settings() const;

private:
    struct Parts;

    void buildWidgets();
    // The tab of what the household pays: each debt's required payment and the line that pays it, its
    // own order, one-off amounts and the month to be debt-free by.
    QWidget *buildPaymentsTab();
    void fillPayments();
    void nameForScreenReaders();
    // An input that changes the amount before the what-ifs: where to cut is shown again too.
    void showBase();
    // A what-if changed: the sentence, the comparison, each debt, the chart and the schedule follow.
    void showWhatIf();
    void fillComparison();
    void fillDebts();
    void fillCuts();
    void fillChart();
    // Lays the plan out on pages and shows them in the report preview; prints when asked there.
    void printPlan();

    std::unique_ptr<PlanModel> m_model;
    std::unique_ptr<Parts> m_parts;
    QLabel *m_sentence = nullptr;
    QLabel *m_saving = nullptr;
    QLabel *m_note = nullptr;
    QComboBox *m_order = nullptr;
    QComboBox *m_amountSource = nullptr;
    QLineEdit *m_typedAmount = nullptr;
    QLineEdit *m_cut = nullptr;
    QLineEdit *m_extra = nullptr;
    QTableWidget *m_comparison = nullptr;
    QTableWidget *m_cuts = nullptr;
    QTabWidget *m_tabs = nullptr;
    QChartView *m_chart = nullptr;
    QTableView *m_schedule = nullptr;
    QTableWidget *m_debts = nullptr;
    QPushButton *m_print = nullptr;
    QLabel *m_thisMonth = nullptr;
    QTableWidget *m_payments = nullptr;
    QLabel *m_paymentNote = nullptr;
    QComboBox *m_payOffBy = nullptr;
    QLabel *m_payOffText = nullptr;
    QComboBox *m_oneOffMonth = nullptr;
    QLineEdit *m_oneOffAmount = nullptr;
    QListWidget *m_oneOffs = nullptr;
};

} // namespace tfx
