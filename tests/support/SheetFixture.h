// The program's sheet for tests: the real controller and window on a document in a private folder,
// scripted windows and boxes.
#pragma once

#include "controller/Controller.h"
#include "labels/SettingsFile.h"
#include "sheet/ui/BudgetSheet.h"
#include "sheet/ui/BudgetSheetWindow.h"
#include "support/QuietDesktopWindows.h"
#include "support/ReadOnlyDirectory.h"
#include "support/ScriptedUserInterface.h"

#include <QTemporaryDir>

#include <memory>
#include <ostream>

class QLineEdit;

// Readable texts in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tfx {

class SheetFixture
{
public:
    // Scripted: every window is the scripted interface's. Desktop: the program's own windows over the
    // sheet, without the splash and the first-use notice unless desktopWindows() is told to show them;
    // boxes and dialogs stay scripted.
    enum class Windows { Scripted, Desktop };
    explicit SheetFixture(Windows windows = Windows::Scripted);
    QuietDesktopWindows &desktopWindows() { return *m_desktop; }

    Controller &controller() { return m_controller; }
    BudgetSheet &sheet() { return *m_sheet; }
    BudgetSheetWindow &window() { return m_sheet->window(); }
    const ProgramState &state() const { return m_controller.state(); }
    ScriptedUserInterface &ui() { return m_ui; }
    SettingsFile &settings() { return m_settings; } // the sheet's own tfx.ini, in the private folder

    // Whether the start finds no document and creates Newfile.tfx (and shows the first-use notice);
    // otherwise it reopens a Newfile.tfx that holds `firstRecord`. Set before start().
    bool createsNewDocument = false;
    BudgetRecord firstRecord;
    // The plan settings that document keeps (as plan/PlanSettingsFormat writes them); empty for none.
    QByteArray firstPlanSettings;

    // The sheet as the start-up leaves it, shown at `width` x `height` pixels and active. The saves
    // are counted from here.
    void start(int width = 1200, int height = 800);

    // The document the sheet works on, in the private folder, which is the current directory.
    QString documentPath() const { return m_dir.filePath(QStringLiteral("Newfile.tfx")); }
    // A document `name` in the private folder holding `record`; its path.
    QString writeDocument(const QString &name, const BudgetRecord &record) const;
    // The saves that reached the document file since start() (or since the last resetSaves()).
    int saves() const;
    void resetSaves();
    // The record that the document file holds now (the last of them, which the sheet would show).
    BudgetRecord stored() const;
    // The windows the program asked for since start() (or the last resetAsked()), by name (see
    // ScriptedUserInterface), then the titles of the file dialogs it showed.
    QStringList asked() const;
    void resetAsked();

    QWidget *control(const QString &useName) const;
    QLineEdit *entry(const QString &useName) const;
    QString shown(const QString &useName) const; // a value's or entry's text, as displayed
    QString focusName() const; // use name of the control with the focus
    // Presses Tab until `useName` has the focus (fails the test after a full round).
    void tabTo(const QString &useName);
    // Tabs to an entry and types `text` over its selected contents (the entry is not left).
    void typeInto(const QString &useName, const QString &text);
    void tab();

private:
    QTemporaryDir m_dir;
    test::ScopedCurrentDirectory m_here;
    ScriptedUserInterface m_ui;
    SettingsFile m_settings;
    std::unique_ptr<QuietDesktopWindows> m_desktop;
    Controller m_controller;
    std::unique_ptr<BudgetSheet> m_sheet;
    QString m_countedPath;
    long long m_savesBefore = 0;
    qsizetype m_windowsBefore = 0;
    std::size_t m_dialogsBefore = 0;
};

} // namespace tfx
