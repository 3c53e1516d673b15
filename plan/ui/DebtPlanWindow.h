// The debt-free plan's window: when the debts are paid off, the three orders, what-ifs, where to cut,
// the chart of the balances and the schedule; printed through the report preview.
#pragma once

#include <QDialog>

#include <memory>

class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTabWidget;

namespace tfx {

class DebtPlanReport;
class UserInterface;
struct DebtPlan;
struct ProgramState;
struct YearMonth;

// Kept free of the record headers: moc cannot read <compare>.

class DebtPlanWindow : public QDialog
{
    Q_OBJECT
public:
    // Built from the sheet's current record, results and labels; the document is not touched.
    DebtPlanWindow(const ProgramState &state, UserInterface &ui, QWidget *parent = nullptr);
    ~DebtPlanWindow() override;

    // Month 1 of the plan; the current calendar month unless set.
    void setFirstMonth(const YearMonth &first);

    // The plan of the chosen order with the what-ifs, and each order's (0: rate, 1: balance, 2: sheet).
    const DebtPlan &plan() const;
    const DebtPlan &orderPlan(int index) const;

    // Lays the plan out on pages and shows them in the report preview; prints when asked there.
    void printPlan();
    DebtPlanReport &report();

    QLabel *sentenceLabel() const { return m_sentence; }
    QLabel *savingLabel() const { return m_saving; }
    QLabel *whatIfNote() const { return m_note; }
    QComboBox *orderBox() const { return m_order; }
    QComboBox *amountBox() const { return m_amountSource; }
    QLineEdit *typedAmountEntry() const { return m_typedAmount; }
    QLineEdit *cutEntry() const { return m_cut; }
    QLineEdit *extraEntry() const { return m_extra; }
    QTableWidget *comparisonTable() const { return m_comparison; }
    QTableWidget *cutTable() const { return m_cuts; }
    QChartView *chartView() const { return m_chart; }
    QTableView *scheduleView() const { return m_schedule; }
    QTableWidget *debtsTable() const { return m_debts; }
    QPushButton *printButton() const { return m_print; }

private:
    struct Figures;

    void buildWidgets();
    void nameForScreenReaders();
    // The amount before the what-ifs changed (source, order): where to cut is worked out again.
    void recomputeBase();
    // A what-if changed: the plan, the sentence, the comparison, the chart and the schedule follow.
    void recomputeWhatIf();
    void fillComparison();
    void fillDebts();
    void fillCuts();
    void fillChart();
    void cutChosen(int row);

    std::unique_ptr<Figures> m_figures;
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
};

} // namespace tfx
