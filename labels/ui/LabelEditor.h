// The two modal label editors, for the expense labels 1-30 and the debt labels 31-40.
#pragma once

#include "labels/Labels.h"
#include "labels/LineNames.h"
#include "labels/SettingsFile.h"
#include "platform/UserInterface.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLineEdit;

namespace tfx {

// One half of an editor window: the labels shown top to bottom and where their column stands.
struct LabelEditorColumn
{
    std::vector<int> labels;
    int defaultX;
    int entryX;
};

// Everything that differs between the two editors; positions in dialog units.
struct LabelEditorLayout
{
    const char *heading;
    int width;
    int height;
    int firstRowY;
    int rowStep;
    LabelEditorColumn left;
    LabelEditorColumn right;
    int buttonY; // Cancel, "Reset to Defaults" and OK share the row
    int cancelX;
    int resetX;
    int okX;
};

const LabelEditorLayout &expenseEditorLayout();
const LabelEditorLayout &debtEditorLayout();

// Edits the labels of `layout` in place in `labels`; OK also writes them and the four carried
// settings through `settings` in one replacement of the file (a failure is told through `ui`, and the
// labels stay in force), unless "Keep these names with this budget" is ticked: then the file is left
// alone and the caller keeps the names with the budget. Cancel writes nothing and undoes nothing.
class LabelEditorDialog : public QDialog
{
    Q_OBJECT

public:
    // `keptWithBudget`: the open budget keeps names of its own, and the choice opens ticked.
    LabelEditorDialog(const LabelEditorLayout &layout, Labels &labels, SettingsFile &settings,
        UserInterface &ui, QWidget *parent = nullptr, bool keptWithBudget = false);

    // The entry of label `n`, or null when this editor does not show it.
    QLineEdit *entry(int n) const;
    // How the window was left: OK or not, and the choice as it stood then.
    LabelEditing editing() const;

public Q_SLOTS:
    void accept() override; // OK
    void reject() override; // Cancel (also Escape)
    void resetToDefaults();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void storeEntry(int n, const QLineEdit *edit);
    void storeEntries();
    void showLabels();

    Labels &m_labels;
    SettingsFile &m_settings;
    UserInterface &m_ui;
    std::vector<std::pair<int, QLineEdit *>> m_entries; // in window (and Tab) order
    QCheckBox *m_keep = nullptr;
};

// Runs the expense label editor modally over `parent` and returns how OK or Cancel left it
// (CUSTOMNAMES).
LabelEditing editExpenseLabels(Labels &labels, SettingsFile &settings, UserInterface &ui,
    QWidget *parent = nullptr, bool keptWithBudget = false);
// Runs the debt label editor modally over `parent` and returns how OK or Cancel left it
// (CUSTOMDEBTNAMES).
LabelEditing editDebtLabels(Labels &labels, SettingsFile &settings, UserInterface &ui,
    QWidget *parent = nullptr, bool keptWithBudget = false);
// Either editor, as a caller holds it.
using LabelEditorRun = LabelEditing (*)(Labels &, SettingsFile &, UserInterface &, QWidget *, bool);

} // namespace tfx
