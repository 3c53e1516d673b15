// The program without its widgets: state, document, undo history and what each command and entry event does.
#pragma once

#include "controller/DocumentCommands.h"
#include "controller/DocumentWatch.h"
#include "controller/ProgramState.h"
#include "controller/ProgramView.h"
#include "controller/RecordHistory.h"
#include "controller/SheetDispatch.h"
#include "labels/RecentBudgets.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace tfx {

class ProgramWindows;
class SettingsFile;

// What an entry holds as typed: its control number and its text, not yet taken into the record.
struct TypedEntry
{
    int control = 0;
    QString text;
};

// The answer to a command or an entry event.
struct Answer
{
    // The typed text was not taken: why, for the note beside its entry. Empty when it was taken or
    // there was none.
    QString refusal;
    // The typed text was stored into the record (and recalculated and saved with it).
    bool typedTaken = false;
    // The save the answer included, when there was one.
    std::optional<SaveResult> save;
    // The program is to end: the sheet's loop is left and its window may close.
    bool leave = false;
    // Exit met a refused value and the user goes back to mend it: the entry keeps the typed text.
    bool backToEntry = false;
};

class Controller
{
    Q_DECLARE_TR_FUNCTIONS(Controller)

public:
    Controller(ProgramWindows &windows, SettingsFile &settings);
    Controller(const Controller &) = delete;
    Controller &operator=(const Controller &) = delete;

    // The one view that is told of each change (the sheet window); none until it is set.
    void setView(ProgramView *view) { m_view = view; }

    // Start-up steps 2 to 12. `givenDocument` is the document named on the command line, or empty:
    // it is opened instead of the remembered one.
    void startUp(const QString &givenDocument = {});

    // A command, with the focused entry's text when the user typed in it. Each command that changes or
    // shows the figures takes the typed value first, the file commands once their dialog is confirmed
    // (into the document it was typed for); help, the about box and the home page leave it in its entry.
    Answer run(Command command, const std::optional<TypedEntry> &typed = std::nullopt);
    // A budget of recentBudgets(), by its place there, opened as File > Open opens the file chosen: the
    // typed value goes into the document it was typed for first. A file that is gone is said so and
    // leaves the list; the typed value then stays in its entry.
    Answer openRecent(int index, const std::optional<TypedEntry> &typed = std::nullopt);
    // An entry left with a changed text: stored, recalculated and saved, or refused.
    Answer entryAccepted(const TypedEntry &typed);
    // A need box ticked or cleared by the user: stored, recalculated and saved.
    Answer needToggled(int control, bool ticked);
    // A control received the focus from the user (the selection event of the dispatch).
    Answer selected(int control);
    // The window's close box: as Exit. A refused typed value is not dropped without a word: the user
    // is told why, as Tab tells it, and goes back to the entry or leaves without it.
    Answer closeRequested(const std::optional<TypedEntry> &typed = std::nullopt);
    // The document's file was changed, replaced or removed by another program (the view was told so):
    // what the focused entry holds is taken into what is shown here, and the user chooses what becomes
    // of the two budgets. Nothing when the file is still ours.
    Answer outsideChange(const std::optional<TypedEntry> &typed = std::nullopt);

    const ProgramState &state() const { return m_state; }
    const RecordHistory &history() const { return m_history; }
    // The budgets opened last, newest first, as absolute paths (at most RecentBudgets::kMost).
    const QStringList &recentBudgets() const { return m_recent.paths(); }
    // The document file as the report borrows it, and whether it is open.
    const DocumentCommands &documents() const { return m_documents; }
    // "'Tallyfox'  ... (path)": the window title of the open document.
    QString title() const;
    QString helpFile() const { return m_helpFile; }
    // Set once the user has left (close request or Exit); every later command and event is ignored.
    bool leaving() const { return m_leaving; }
    // After the sheet's loop: the document is closed.
    void shutDown();

private:
    enum class Direction { Back, Forward };

    // A command or event under way: a notice of the watcher that comes meanwhile (from the loop of a
    // window it opened) is taken once it is done.
    class Busy
    {
    public:
        explicit Busy(Controller &controller);
        ~Busy();
        Busy(const Busy &) = delete;
        Busy &operator=(const Busy &) = delete;

    private:
        Controller &m_controller;
    };

    Answer dispatch(int control, SheetEvent event);
    // Parses the typed text into its field; on success recalculates and saves as an accepted value
    // does. False, with the reason in `answer`, when refused.
    bool takeTyped(const std::optional<TypedEntry> &typed, Answer &answer);
    // Before leaving and before the report and the plan: the typed value taken, else the sheet
    // recalculated and saved, so that the document holds what the sheet shows.
    void saveWhatIsShown(const std::optional<TypedEntry> &typed, Answer &answer);
    // Exit and the close box: saveWhatIsShown, then leave; a refused value first asks whether to.
    void saveAndLeave(const std::optional<TypedEntry> &typed, Answer &answer);
    // Recalculates every total and tells the view (DISPLAYSELECTION).
    void recalculate();
    void recalculateAndSave(Answer &answer);
    // The document's save; a save that happened becomes a step of the history.
    void save(Answer &answer);
    // Undo and Redo: the record of one step back or forward shown and saved.
    void step(Direction direction, Answer &answer);
    // A label editor, and then its names kept with the budget, taken from it, or as tfx.ini's.
    void editLabels(Command command, Answer &answer);
    // New, Open or Save As went on to another document: its history starts now.
    void startHistory();
    // The file commands: the dialog, then the typed value into the current document, then the switch.
    void fileCommand(Command command, const std::optional<TypedEntry> &typed, Answer &answer);
    // The file commands once the path is known: the typed value, then the switch to `path`.
    void goToDocument(
        Command command, const QString &path, const std::optional<TypedEntry> &typed, Answer &answer);
    // The document open now goes first in the list of recent budgets; one that failed to open does not.
    void rememberOpened();
    void documentReread();
    // The watcher saw the file or its folder change: when the file is no longer ours, the view hands
    // over what is typed (outsideChange).
    void noticed();
    // Before each save: the file at the document's path is still the one opened or last written here,
    // else the user has chosen what becomes of it. True when the save is to go on into it.
    bool documentIsOurs(Answer &answer);
    // Open Theirs: the file as it is now is opened and shown; what was shown here is a step of the
    // history before it.
    void openTheirs();
    // Keep Mine as a Copy: what is shown goes into a new document the user names beside the old one,
    // which is never written. False when the dialog was cancelled or the copy could not be made.
    bool keepMineAsCopy(Answer &answer);
    void leave(Answer &answer);
    void tell(unsigned changes);
    BudgetRecord snapshot() const;

    ProgramWindows &m_windows;
    SettingsFile &m_settings;
    ProgramState m_state;
    DocumentCommands m_documents;
    RecordHistory m_history;
    ProgramView *m_view = nullptr;
    QString m_helpFile;
    bool m_leaving = false;
    DocumentWatch m_watch;
    RecentBudgets m_recent {m_settings};
    int m_busy = 0;
    bool m_noticeWaiting = false;
};

} // namespace tfx
