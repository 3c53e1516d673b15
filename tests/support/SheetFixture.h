// A budget sheet for tests: scripted user interface, private settings, documents that record each call.
#pragma once

#include "controller/ProgramState.h"
#include "labels/SettingsFile.h"
#include "sheet/ui/BudgetSheet.h"
#include "sheet/ui/BudgetSheetWindow.h"
#include "support/ScriptedUserInterface.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

#include <ostream>

class QLineEdit;

// Readable texts in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tfx {

// Stands in for the document file: logs every command and keeps what each save wrote.
class RecordingDocuments : public SheetDocuments
{
public:
    RecordingDocuments(ProgramState &state, SheetDisplay &sheet, QStringList &log)
        : m_state(state)
        , m_sheet(sheet)
        , m_log(log)
    { }
    bool loadLastDocument() override;
    void openDocument() override;
    void saveRecord() override;
    bool fileNew() override { return switchDocument(QStringLiteral("fileNew")); }
    bool fileOpen() override { return switchDocument(QStringLiteral("fileOpen")); }
    bool fileSaveAs() override { return switchDocument(QStringLiteral("fileSaveAs")); }
    bool openExampleBudget() override { return switchDocument(QStringLiteral("openExampleBudget")); }
    void closeDocument() override { m_log << QStringLiteral("closeDocument"); }

    bool createsNewDocument = false;
    std::vector<BudgetRecord> saved; // the record each save wrote, in order
    // What the next New, Open or Save As opens; without one its dialog counts as cancelled.
    std::optional<BudgetRecord> nextDocument;

private:
    bool switchDocument(const QString &command);

    ProgramState &m_state;
    SheetDisplay &m_sheet;
    QStringList &m_log;
};

class SheetFixture
{
public:
    explicit SheetFixture(SheetHooks hooks = {});

    BudgetSheet &sheet() { return *m_sheet; }
    BudgetSheetWindow &window() { return m_sheet->window(); }
    RecordingDocuments &documents() { return *m_documents; }
    ProgramState &state() { return m_state; }
    ScriptedUserInterface &ui() { return m_ui; }
    QStringList &log() { return m_log; }
    SettingsFile &settings() { return m_settings; } // the sheet's own tfx.ini, in a private folder

    // The sheet as the start-up leaves it, shown at `width` x `height` pixels and active.
    void start(int width = 1200, int height = 800);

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
    ProgramState m_state;
    ScriptedUserInterface m_ui;
    SettingsFile m_settings;
    QStringList m_log;
    RecordingDocuments *m_documents = nullptr;
    std::unique_ptr<BudgetSheet> m_sheet;
};

} // namespace tfx
