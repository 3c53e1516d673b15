// The budget sheet procedure: the start-up steps in order, the dispatch of each event, the shutdown.
#include "sheet/ui/BudgetSheet.h"

#include "controller/Recalculation.h"
#include "labels/HomePageSetting.h"
#include "labels/Labels.h"
#include "messages/HomePage.h"
#include "messages/ui/WindowIcons.h"
#include "sheet/SheetLayout.h"
#include "sheet/ui/BudgetSheetWindow.h"
#include "sheet/ui/SheetEntry.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace tfx {

namespace {

void call(const std::function<void()> &hook)
{
    if (hook)
        hook();
}

// Step 5. The sheet gets the screen's working area and the maximized state before it is first shown:
// a window manager maps it maximized, and without one it fills the area all the same. Nothing waits
// for the window manager, and the sheet is never painted at a size it does not keep.
void showMaximized(QWidget &window)
{
    if (const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.show();
    // The window goes to the window system now, and what that has answered already is taken.
    QCoreApplication::processEvents();
}

} // namespace

BudgetSheet::BudgetSheet(ProgramState &state, UserInterface &ui, SettingsFile &settings, SheetHooks hooks,
    const DocumentsFactory &documents)
    : m_state(state)
    , m_ui(ui)
    , m_settings(settings)
    , m_hooks(std::move(hooks))
    , m_window(std::make_unique<BudgetSheetWindow>(state))
{
    m_documents = documents ? documents(*m_window)
                            : std::make_unique<StoreDocuments>(m_state, m_ui, m_settings, *m_window);
    m_window->setEventHandler([this](int control, SheetEvent event) { handle(control, event); });
    m_window->setHelpHandlers([this] { call(m_hooks.helpContents); }, [this] { call(m_hooks.helpSearch); });
    m_window->setEditHandlers({[this] { undo(); }, [this] { redo(); }, [this] { updateEditItems(); }});
    m_window->setDebtPlanHandler([this] { debtPlan(); });
    m_window->setNumberFormatHandler([this] { chooseNumberFormat(); });
    m_window->setExampleHandler([this] {
        if (!m_leaving && m_documents->openExampleBudget())
            startHistory();
    });
}

BudgetSheet::~BudgetSheet() = default;

void BudgetSheet::run()
{
    startUp();
    runEventLoop();
}

void BudgetSheet::startUp()
{
    // Step 1, building the window, was the constructor's.
    m_helpFile = QStringLiteral("tfx.hlp"); // 2. the help file
    loadLabels(m_state.labels, m_settings); // 3. labels
    m_state.numbers = NumberFormat::fromSetting(m_state.labels.currency);
    if (!m_state.numbers.isUs())
        m_window->placeControls(kResolutionK); // values as wide as the locale writes them
    call(m_hooks.splashScreen); // 4. splash, the sheet still hidden
    showMaximized(*m_window); // 5.
    m_window->setWindowIcon(programIcon()); // 6.
    checkScreenSize(); // 7. scaleToResolution and a beep if wide
    deriveCaptions(m_state.labels); // 8. captions
    // 9. which document: the one named on the command line, else the remembered one or a first one
    const bool given = !m_givenDocument.isEmpty() && m_documents->takeGivenDocument(m_givenDocument);
    const bool newFile = !given && m_documents->loadLastDocument();
    m_documents->openDocument(); // 10. open, title, recalculate
    startHistory();
    m_window->redisplay(); // 11.
    m_window->focusFirstControl();
    if (newFile) // 12. first-use notice
        call(m_hooks.newFileOpened);
    // Step 13, the event loop, is runEventLoop().
}

void BudgetSheet::runEventLoop()
{
    if (!m_leaving) {
        QEventLoop loop;
        m_loop = &loop;
        if (m_loopStarted)
            QTimer::singleShot(0, &loop, m_loopStarted);
        loop.exec();
        m_loop = nullptr;
    }
    m_documents->closeDocument();
    m_window->allowClose();
    m_window->close();
}

void BudgetSheet::checkScreenSize()
{
    if (m_window->dialogUnits().isWiderThan(m_window->clientWidth(), kNarrowSheetUnits)) {
        scaleToResolution();
        m_ui.beep();
    }
}

void BudgetSheet::scaleToResolution()
{
    m_K = kResolutionK;
    m_window->placeControls(m_K);
}

void BudgetSheet::handle(int control, SheetEvent event)
{
    if (m_leaving)
        return;
    switch (dispatchAction(control, event)) {
    case SheetAction::Nothing:
        break;
    case SheetAction::SaveAndLeave:
        saveWhatIsShown();
        leaveLoop();
        break;
    case SheetAction::FileNew:
        if (m_documents->fileNew())
            startHistory();
        break;
    case SheetAction::FileOpen:
        if (m_documents->fileOpen())
            startHistory();
        break;
    case SheetAction::FileSaveAs:
        if (m_documents->fileSaveAs())
            startHistory();
        break;
    case SheetAction::Report:
        saveWhatIsShown();
        call(m_hooks.report);
        m_documents->openDocument();
        m_history.reread(snapshot());
        updateEditItems();
        break;
    case SheetAction::CustomNames:
        call(m_hooks.customNames);
        deriveCaptions(m_state.labels);
        updateEditItems(); // the texts name lines by their labels
        break;
    case SheetAction::CustomDebtNames:
        call(m_hooks.customDebtNames);
        deriveCaptions(m_state.labels);
        updateEditItems();
        break;
    case SheetAction::HomePage:
        openHomePage(m_ui, homePageAddress(m_settings));
        break;
    case SheetAction::AboutBox:
        call(m_hooks.aboutBox);
        break;
    case SheetAction::RecalculateAndSave:
        recalculateAndSave();
        break;
    case SheetAction::SelectedRecalculate: {
        // Accepted values were saved when they were accepted; a selection saves only what no
        // recalculation has taken yet, so one change is one save (and one box when it fails).
        const bool unsaved = m_state.snapshot.bytes() != m_state.record.image();
        recalculateAndRedisplay(m_state, *m_window);
        if (unsaved)
            saveRecord();
        break;
    }
    }
}

void BudgetSheet::debtPlan()
{
    if (m_leaving)
        return;
    // The plan is built from the figures the sheet shows, and they are on disk before it opens.
    recalculateAndSave();
    call(m_hooks.debtPlan);
}

void BudgetSheet::recalculateAndSave()
{
    recalculateAndRedisplay(m_state, *m_window);
    saveRecord();
}

BudgetRecord BudgetSheet::snapshot() const
{
    BudgetRecord record;
    m_state.snapshot.restoreInto(record);
    return record;
}

void BudgetSheet::saveRecord()
{
    // Every save of the sheet passes here, whatever caused it, so every saved change can be taken back.
    m_documents->saveRecord();
    if (m_history.recordSaved(snapshot()))
        updateEditItems();
}

void BudgetSheet::startHistory()
{
    m_history.reset(snapshot());
    updateEditItems();
}

void BudgetSheet::undo()
{
    if (m_leaving)
        return;
    // Reached from the menu while an entry still has typing of its own: that goes first, as Ctrl+Z
    // in the entry would do.
    if (SheetEntry *entry = m_window->focusedEntry(); entry && entry->isUndoAvailable()) {
        entry->undo();
        return;
    }
    if (const std::optional<BudgetRecord> record = m_history.undo())
        showAndSave(*record);
}

void BudgetSheet::redo()
{
    if (m_leaving)
        return;
    if (SheetEntry *entry = m_window->focusedEntry(); entry && entry->isRedoAvailable()) {
        entry->redo();
        return;
    }
    if (const std::optional<BudgetRecord> record = m_history.redo())
        showAndSave(*record);
}

void BudgetSheet::showAndSave(const BudgetRecord &record)
{
    m_state.record = record;
    recalculateAndRedisplay(m_state, *m_window);
    // The history already stands at this record, so the save adds no step.
    saveRecord();
    updateEditItems();
}

void BudgetSheet::updateEditItems()
{
    const SheetEntry *entry = m_window->focusedEntry();
    const bool typingToUndo = entry && entry->isUndoAvailable();
    const bool typingToRedo = entry && entry->isRedoAvailable();
    m_window->setEditItems(typingToUndo ? QStringLiteral("Undo Typing") : m_history.undoText(m_state.labels),
        typingToUndo || m_history.canUndo(),
        typingToRedo ? QStringLiteral("Redo Typing") : m_history.redoText(m_state.labels),
        typingToRedo || m_history.canRedo());
}

void BudgetSheet::saveWhatIsShown()
{
    // The entry being edited is taken as if it were left; taking a changed value saves it already.
    if (!m_window->takeFocusedEntry())
        recalculateAndSave();
}

void BudgetSheet::chooseNumberFormat()
{
    // What is typed is taken the way it was typed, before the format changes.
    m_window->takeFocusedEntry();
    call(m_hooks.numberFormat);
    applyNumberFormat();
}

void BudgetSheet::applyNumberFormat()
{
    m_state.numbers = NumberFormat::fromSetting(m_state.labels.currency);
    m_window->placeControls(m_K ? m_K : kResolutionK);
    m_window->redisplay();
}

void BudgetSheet::leaveLoop()
{
    m_leaving = true;
    if (m_loop)
        m_loop->quit();
}

} // namespace tfx
