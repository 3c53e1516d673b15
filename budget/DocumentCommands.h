// Everything done with the document file: start-up choice, open, save, New, Open, Save As, CHECKOPEN.
#pragma once

#include "budget/ProgramState.h"
#include "budget/RecordStore.h"
#include "budget/SheetDisplay.h"
#include "labels/SettingsFile.h"
#include "messages/UserInterface.h"

#include <cstdint>
#include <optional>

namespace tfx {

class DocumentCommands
{
public:
    DocumentCommands(ProgramState &state, UserInterface &ui, SettingsFile &settings, SheetDisplay &sheet);

    // Start-up steps 1-5: remembered document, else Example.tfx, else a new Newfile.tfx.
    // Returns true when a new document was created (NEWFILE).
    bool loadLastDocument();
    void OPENLEDGERBOOK();
    void SAVERECORD();
    void fileNew();
    void fileOpen();
    void fileSaveAs();
    void closeDocument();

    // The report's open-or-create; may end the program through the warnings. An omitted
    // OVERRIDECREATE leaves a missing file to the final access warning; 1 creates it.
    void CHECKOPEN(std::optional<std::uint8_t> OVERRIDECREATE = std::nullopt,
        std::optional<AccessMode> OVERRIDEOPENMODE = std::nullopt);

    RecordStore &LEDGERBOOK() { return m_store; }
    int &LEDGERBOOKUSED() { return m_used; }

private:
    // CHECKOPEN's routine, opening in CHECKOPEN's OPENMODE; true when the created file opened
    // (CHECKOPEN then returns at once).
    bool CREATEFILE(AccessMode OPENMODE);
    // Create, open, clear and stamp the record, add it, close: a new document at LEDGERBOOKFILE.
    void createDocument();
    void checkError(const QString &caption);

    ProgramState &m_state;
    UserInterface &m_ui;
    SettingsFile &m_settings;
    SheetDisplay &m_sheet;
    RecordStore m_store;
    int m_used = 0;
};

} // namespace tfx
