// The two modal label editors, for the expense labels 1-30 and the debt labels 31-40.
#pragma once

#include "labels/Labels.h"
#include "labels/SettingsFile.h"
#include "platform/UserInterface.h"

#include <QDialog>

#include <vector>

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
// labels stay in force), Cancel writes nothing and undoes nothing.
class LabelEditorDialog : public QDialog
{
    Q_OBJECT

public:
    LabelEditorDialog(const LabelEditorLayout &layout, Labels &labels, SettingsFile &settings,
        UserInterface &ui, QWidget *parent = nullptr);

    // The entry of label `n`, or null when this editor does not show it.
    QLineEdit *entry(int n) const;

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
};

// Runs the expense label editor modally over `parent` and returns when OK or Cancel closed it
// (CUSTOMNAMES).
void editExpenseLabels(Labels &labels, SettingsFile &settings, UserInterface &ui, QWidget *parent = nullptr);
// Runs the debt label editor modally over `parent` and returns when OK or Cancel closed it
// (CUSTOMDEBTNAMES).
void editDebtLabels(Labels &labels, SettingsFile &settings, UserInterface &ui, QWidget *parent = nullptr);

} // namespace tfx
