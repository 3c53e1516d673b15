// The document commands as the budget sheet calls them, so a test can stand in for the document file.
#pragma once

#include "controller/DocumentCommands.h"

namespace tfx {

class SheetDocuments
{
public:
    virtual ~SheetDocuments() = default;
    virtual bool loadLastDocument() = 0; // true when a new document was created
    // The document named on the command line; true when it was taken. Stand-ins take none.
    virtual bool takeGivenDocument(const QString &) { return false; }
    virtual void openDocument() = 0;
    virtual void saveRecord() = 0;
    // True when the dialog was confirmed and the sheet went on to the chosen document.
    virtual bool fileNew() = 0;
    virtual bool fileOpen() = 0;
    virtual bool fileSaveAs() = 0;
    // Help > "Open the Example Budget"; true when the sheet went on to the copy. Stand-ins have none.
    virtual bool openExampleBudget() { return false; }
    virtual void closeDocument() = 0;
};

// The program's own: the document commands on the document file.
class StoreDocuments : public SheetDocuments
{
public:
    StoreDocuments(ProgramState &state, UserInterface &ui, SettingsFile &settings, SheetDisplay &sheet)
        : m_commands(state, ui, settings, sheet)
    { }
    bool loadLastDocument() override { return m_commands.loadLastDocument(); }
    bool takeGivenDocument(const QString &path) override { return m_commands.takeGivenDocument(path); }
    void openDocument() override { m_commands.openDocument(); }
    void saveRecord() override { m_commands.saveRecord(); }
    bool fileNew() override { return m_commands.fileNew(); }
    bool fileOpen() override { return m_commands.fileOpen(); }
    bool fileSaveAs() override { return m_commands.fileSaveAs(); }
    bool openExampleBudget() override { return m_commands.openExampleBudget(); }
    void closeDocument() override { m_commands.closeDocument(); }
    // The commands themselves, for whoever made these and hands them on (the program's report).
    DocumentCommands &commands() { return m_commands; }

private:
    DocumentCommands m_commands;
};

} // namespace tfx
