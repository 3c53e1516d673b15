// Placeholder until the document commands land: open only titles and recalculates; saves do nothing.
#include "budget/DocumentCommands.h"

#include "budget/Recalculation.h"

namespace tfx {

// Connects the program state and the sheet: opening a book builds the window title, passes the
// selection to the sheet and redraws it. The four constructor arguments are kept as references, so
// they must outlive this object.
DocumentCommands::DocumentCommands(ProgramState &state, UserInterface &ui, SettingsFile &settings,
                                   SheetDisplay &sheet)
    : m_state(state)
    , m_ui(ui)
    , m_settings(settings)
    , m_sheet(sheet)
{
}

bool DocumentCommands::loadLastDocument() { return false; }

void DocumentCommands::OPENLEDGERBOOK()
{
    // The name is trimmed so that no padding shows inside the parentheses, as in "(Example.tfx)".
    m_sheet.setTitle(m_state.TITLESTRING + QStringLiteral(" (") + m_state.LEDGERBOOKFILE.trimmed()
                     + QStringLiteral(")"));
    DISPLAYSELECTION(m_state, m_sheet);
    m_sheet.redisplay();
}

void DocumentCommands::SAVERECORD() { }
void DocumentCommands::fileNew() { }
void DocumentCommands::fileOpen() { }
void DocumentCommands::fileSaveAs() { }
void DocumentCommands::closeDocument() { }
void DocumentCommands::CHECKOPEN(bool) { }

} // namespace tfx
