// BudgetSheet: the procedure that runs the whole program: start-up, the sheet's event loop, shutdown.
#pragma once

#include "controller/ProgramState.h"
#include "controller/RecordHistory.h"
#include "labels/SettingsFile.h"
#include "platform/UserInterface.h"
#include "sheet/SheetDispatch.h"
#include "sheet/SheetDocuments.h"
#include "sheet/SheetHooks.h"

#include <QString>

#include <functional>
#include <memory>

class QEventLoop;

namespace tfx {

class BudgetSheetWindow;

class BudgetSheet
{
public:
    using DocumentsFactory = std::function<std::unique_ptr<SheetDocuments>(SheetDisplay &sheet)>;

    // Start-up step 1: builds the sheet window and binds its controls. Not shown yet.
    // Without a factory the sheet works on the document file through DocumentCommands.
    BudgetSheet(ProgramState &state, UserInterface &ui, SettingsFile &settings, SheetHooks hooks = {},
        const DocumentsFactory &documents = {});
    ~BudgetSheet();
    BudgetSheet(const BudgetSheet &) = delete;
    BudgetSheet &operator=(const BudgetSheet &) = delete;

    // Steps 2 to 13, then the shutdown: returns when the user has left.
    void run();
    // Steps 2 to 12.
    void startUp();
    // Step 13 and the shutdown.
    void runEventLoop();

    // The document named on the command line, opened at start-up instead of the remembered one.
    void setGivenDocument(const QString &path) { m_givenDocument = path; }

    // Called once the event loop runs.
    void setLoopStarted(std::function<void()> started) { m_loopStarted = std::move(started); }

    // Step 7: scaleToResolution and one beep when the sheet is wider than 429 dialog units.
    void checkScreenSize();
    // Places every control from the base layout x K (K := 1.55) (scaleToResolution).
    void scaleToResolution();

    // The dispatch: the first matching row's action for the event.
    void handle(int control, SheetEvent event);
    // "Debt-Free Plan...": recalculate and save, then the plan's window.
    void debtPlan();

    // Edit > Undo and Redo: typing in the focused entry first, then whole saved changes, each put back
    // into the record, recalculated, redisplayed and saved.
    void undo();
    void redo();
    const RecordHistory &history() const { return m_history; }

    ProgramState &state() { return m_state; }
    UserInterface &ui() { return m_ui; }
    SettingsFile &settings() { return m_settings; }
    SheetHooks &hooks() { return m_hooks; }
    BudgetSheetWindow &window() { return *m_window; }
    SheetDocuments &documents() { return *m_documents; }

    QString helpFile() const { return m_helpFile; }
    // K in thousandths; 0 until scaleToResolution has run.
    int K() const { return m_K; }
    // Set once the loop is to be left (close request or Exit).
    bool leaving() const { return m_leaving; }

    // "Currency and Number Format...": the window, then the sheet shows amounts the chosen way.
    void chooseNumberFormat();

private:
    void recalculateAndSave();
    // Before leaving and before the report: the focused entry's text taken, recalculated, saved once.
    void saveWhatIsShown();
    // The documents' save, and the change it saved becomes a step of the history.
    void saveRecord();
    // The record as the last recalculation left it, which is what a save writes.
    BudgetRecord snapshot() const;
    // Puts a record of the history back on the sheet and into the document.
    void showAndSave(const BudgetRecord &record);
    // New, Open or Save As went on to another document: its history starts now.
    void startHistory();
    void updateEditItems();
    // Takes "fcurr" from the labels and shows every amount in it.
    void applyNumberFormat();
    void leaveLoop();

    ProgramState &m_state;
    UserInterface &m_ui;
    SettingsFile &m_settings;
    SheetHooks m_hooks;
    std::unique_ptr<BudgetSheetWindow> m_window;
    std::unique_ptr<SheetDocuments> m_documents;
    RecordHistory m_history;
    QString m_helpFile;
    QString m_givenDocument;
    int m_K = 0;
    bool m_leaving = false;
    QEventLoop *m_loop = nullptr;
    std::function<void()> m_loopStarted;
};

inline constexpr int kNarrowSheetUnits = 429;

} // namespace tfx
