// The "Currency and Number Format..." window: chooses how amounts are shown and read ("fcurr").
#pragma once

#include "labels/Labels.h"
#include "labels/SettingsFile.h"

#include <QDialog>

class QComboBox;
class QLabel;

namespace tfx {

// "US" first, then every locale whose amounts the sheet can read: its name and a sample amount.
struct NumberFormatChoice
{
    QString setting; // "US", "de_DE"
    QString text; // what the list shows
};
std::vector<NumberFormatChoice> numberFormatChoices();

class NumberFormatDialog : public QDialog
{
    Q_OBJECT

public:
    NumberFormatDialog(Labels &labels, SettingsFile &settings, QWidget *parent = nullptr);

    QComboBox *choice() const { return m_choice; }
    // Selects the entry of `setting`; false when the list has none.
    bool select(const QString &setting);

public Q_SLOTS:
    // OK: the chosen setting goes into the labels' carried setting and tfx.ini.
    void accept() override;

private:
    void showSample();

    Labels &m_labels;
    SettingsFile &m_settings;
    QComboBox *m_choice = nullptr;
    QLabel *m_sample = nullptr;
};

// Runs the window modally over `parent`; true when OK changed the setting.
bool chooseNumberFormat(Labels &labels, SettingsFile &settings, QWidget *parent = nullptr);

} // namespace tfx
