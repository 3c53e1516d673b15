// The program's commands and entry events: each stores, recalculates, saves and asks for its windows.
#include "controller/Controller.h"

#include "controller/ProgramWindows.h"
#include "controller/Recalculation.h"
#include "controller/SheetBindings.h"
#include "labels/HomePageSetting.h"
#include "labels/Labels.h"
#include "labels/LineNames.h"
#include "messages/HomePage.h"
#include "platform/FixedText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tfx {

Controller::Controller(ProgramWindows &windows, SettingsFile &settings)
    : m_windows(windows)
    , m_settings(settings)
    , m_documents(m_state, windows, settings)
    , m_watch([this] { noticed(); })
{ }

Controller::Busy::Busy(Controller &controller)
    : m_controller(controller)
{
    ++m_controller.m_busy;
}

Controller::Busy::~Busy()
{
    if (--m_controller.m_busy == 0 && m_controller.m_noticeWaiting) {
        m_controller.m_noticeWaiting = false;
        m_controller.m_watch.noticeLater();
    }
}

QString Controller::title() const
{
    return m_state.titleText + QStringLiteral(" (") + withoutTrailingBlanks(m_state.documentPath)
        + QStringLiteral(")");
}

void Controller::tell(unsigned changes)
{
    if (m_view && changes)
        m_view->programChanged(changes);
}

BudgetRecord Controller::snapshot() const
{
    BudgetRecord record;
    m_state.snapshot.restoreInto(record);
    return record;
}

void Controller::startUp(const QString &givenDocument)
{
    // The first-use notice is a window of its own: a change noticed meanwhile waits for it.
    const Busy busy(*this);
    // The view has built the sheet's window already; it is not shown yet.
    m_helpFile = QStringLiteral("tfx.hlp"); // the help file the Help menu opens
    loadLabels(m_state.labels, m_settings); // the labels and the number format from tfx.ini
    m_state.numbers = NumberFormat::fromSetting(m_state.labels.currency);
    if (!m_state.numbers.isUs())
        tell(NumberFormatChanged); // values as wide as the locale writes them
    m_windows.splashScreen(); // the splash, while the sheet is still hidden
    if (m_view)
        m_view->showSheet(); // maximized, with its icon, laid out for a wide screen
    deriveCaptions(m_state.labels); // the captions from the labels
    // Which document: the one named on the command line, else the remembered one or a first one.
    // A named file that does not open is told and left, as File > Open leaves it: the start goes on
    // as it would without it.
    const bool given = !givenDocument.isEmpty() && m_documents.takeGivenDocument(givenDocument)
        && m_documents.openDocument();
    const bool newFile = !given && m_documents.loadLastDocument();
    if (!given)
        m_documents.openDocument(); // opens it, titles the sheet and recalculates
    m_watch.follow(m_state.documentPath);
    m_history.reset(snapshot(), m_state.lineNames);
    m_recent.load();
    rememberOpened();
    // The sheet shows the document's figures, and the File menu the budgets opened last.
    tell(FiguresChanged | TitleChanged | HistoryChanged | RecentChanged);
    if (m_view)
        m_view->focusFirstControl();
    if (newFile) // a document was created: the first-use notice says so
        m_windows.firstUseNotice();
}

Answer Controller::run(Command command, const std::optional<TypedEntry> &typed)
{
    Answer answer;
    if (m_leaving)
        return answer;
    const Busy busy(*this);
    switch (command) {
    case Command::New:
    case Command::Open:
    case Command::SaveAs:
    case Command::ExampleBudget:
        fileCommand(command, typed, answer);
        break;
    case Command::Exit:
        saveAndLeave(typed, answer);
        break;
    case Command::Report:
        saveWhatIsShown(typed, answer);
        m_windows.report(m_state, m_documents);
        documentReread();
        break;
    case Command::DebtPlan:
        // The plan is built from the figures the sheet shows, and they are on disk before it opens.
        saveWhatIsShown(typed, answer);
        // Kept with the budget once they changed, and never into a file another program wrote meanwhile.
        if (const QByteArray settings = m_windows.debtPlan(m_state);
            settings != m_state.planSettings && documentIsOurs(answer)) {
            m_documents.storePlanSettings(settings);
            m_watch.wroteIt(); // what is on disk now is our own doing
            tell(FiguresChanged); // the sheet's line about the plan follows the settings
        }
        break;
    case Command::BudgetDetails:
        // The printout shows the figures the sheet shows, and they are on disk before it is laid out.
        saveWhatIsShown(typed, answer);
        m_windows.budgetDetails(m_state);
        break;
    case Command::Undo:
        takeTyped(typed, answer);
        step(Direction::Back, answer);
        break;
    case Command::Redo:
        takeTyped(typed, answer);
        step(Direction::Forward, answer);
        break;
    case Command::ExpenseLabels:
    case Command::DebtLabels:
        // The captions are shown anew when the editor returns, and so is what was typed.
        takeTyped(typed, answer);
        editLabels(command, answer);
        break;
    case Command::NumberFormat:
        // What is typed is taken the way it was typed, before the format changes.
        takeTyped(typed, answer);
        m_windows.chooseNumberFormat(m_state.labels, m_settings);
        m_state.numbers = NumberFormat::fromSetting(m_state.labels.currency);
        tell(NumberFormatChanged);
        break;
    case Command::HelpContents:
        m_windows.helpContents();
        break;
    case Command::HelpSearch:
        m_windows.helpSearch();
        break;
    case Command::HomePage:
        openHomePage(m_windows, homePageAddress(m_settings));
        break;
    case Command::About:
        m_windows.aboutBox(homePageAddress(m_settings));
        break;
    }
    return answer;
}

Answer Controller::openRecent(int index, const std::optional<TypedEntry> &typed)
{
    Answer answer;
    if (m_leaving || index < 0 || index >= m_recent.paths().size())
        return answer;
    const Busy busy(*this);
    const QString path = m_recent.paths().at(index);
    if (!QFileInfo::exists(path)) {
        m_windows.messageBox(tr("Open Tallyfox File"),
            tr("There is no budget\n%1\nany more, so it has left the list of recent budgets.")
                .arg(QDir::toNativeSeparators(path)),
            MessageIcon::Exclamation, ButtonOk, ButtonOk);
        m_recent.forget(path);
        tell(RecentChanged);
        return answer;
    }
    goToDocument(Command::Open, path, typed, answer);
    return answer;
}

Answer Controller::entryAccepted(const TypedEntry &typed)
{
    Answer answer;
    if (m_leaving)
        return answer;
    const Busy busy(*this);
    takeTyped(typed, answer);
    return answer;
}

Answer Controller::needToggled(int control, bool ticked)
{
    const ControlDef *def = findControl(control);
    if (m_leaving || !def || def->kind != ControlKind::NeedBox)
        return {};
    const Busy busy(*this);
    if (!m_documents.whyChangesAreRefused().isEmpty()) {
        // The box shows again what the budget holds.
        m_windows.beep();
        tell(FiguresChanged);
        return {};
    }
    storeNeed(*def, m_state, ticked);
    return dispatch(control, SheetEvent::Accepted);
}

Answer Controller::selected(int control)
{
    if (m_leaving)
        return {};
    const Busy busy(*this);
    return dispatch(control, SheetEvent::Selected);
}

Answer Controller::closeRequested(const std::optional<TypedEntry> &typed)
{
    Answer answer;
    if (m_leaving)
        return answer;
    const Busy busy(*this);
    if (dispatchAction(0, SheetEvent::CloseRequest) == SheetAction::SaveAndLeave)
        saveAndLeave(typed, answer);
    return answer;
}

Answer Controller::outsideChange(const std::optional<TypedEntry> &typed)
{
    Answer answer;
    if (m_leaving || m_watch.change() == DocumentWatch::Change::None)
        return answer;
    const Busy busy(*this);
    // What is typed belongs to what was shown here: taking it saves, and the save asks first.
    takeTyped(typed, answer);
    if (!m_leaving && m_watch.change() != DocumentWatch::Change::None)
        documentIsOurs(answer);
    return answer;
}

void Controller::noticed()
{
    if (m_leaving)
        return;
    if (m_busy > 0) {
        m_noticeWaiting = true;
        return;
    }
    // Most notices are our own saves and the journal beside the file.
    if (m_watch.change() == DocumentWatch::Change::None)
        return;
    if (m_view)
        m_view->documentChangedOutside();
    else
        outsideChange();
}

bool Controller::documentIsOurs(Answer &answer)
{
    const QString caption = tr("Tallyfox");
    const QString openTheirsChoice = tr("Open Theirs");
    const QString keepMineChoice = tr("Keep Mine as a Copy…");
    const QString closeChoice = tr("Close");
    // Asked until the user has chosen: a cancelled copy dialog asks again, about the file as it is then.
    for (DocumentWatch::Change change = m_watch.change(); change != DocumentWatch::Change::None;
         change = m_watch.change()) {
        const QString name = QFileInfo(m_watch.path()).fileName();
        if (change == DocumentWatch::Change::Changed) {
            const int choice = m_windows.choiceBox(caption,
                tr("%1 was changed by another program since Tallyfox opened it.").arg(name),
                MessageIcon::Exclamation, {openTheirsChoice, keepMineChoice}, 1);
            if (choice == 0) {
                openTheirs();
                return false;
            }
        } else {
            const int choice = m_windows.choiceBox(caption,
                tr("%1 was deleted or moved away by another program since Tallyfox opened it.").arg(name),
                MessageIcon::Exclamation, {keepMineChoice, closeChoice}, 0);
            if (choice == 1) {
                // The user lets what is shown go; there is no file of it to write into.
                leave(answer);
                return false;
            }
        }
        if (keepMineAsCopy(answer))
            return false;
    }
    return true;
}

void Controller::openTheirs()
{
    // What was shown here becomes a step even when it never reached a file, so Undo brings it back.
    if (m_history.recordSaved(snapshot()))
        tell(HistoryChanged);
    m_documents.switchTo(m_state.documentPath);
    m_watch.follow(m_state.documentPath);
    // A budget opened to look at keeps no steps: Undo would show what its file does not hold.
    if (m_documents.whyChangesAreRefused().isEmpty()) {
        m_history.recordSaved(snapshot());
        m_history.namesSaved(m_state.lineNames);
    } else {
        m_history.reset(snapshot(), m_state.lineNames);
    }
    tell(FiguresChanged | TitleChanged | HistoryChanged);
}

bool Controller::keepMineAsCopy(Answer &answer)
{
    const QFileInfo theirs(m_watch.path());
    QString path = theirs.dir().filePath(tr("%1 (mine).tfx").arg(theirs.completeBaseName()));
    if (!m_windows.fileDialog(
            FileDialogKind::Save, tr("Keep Mine as a Copy"), QStringLiteral("TFX|*.tfx|ALL|*.*"), path))
        return false;
    path = withoutTrailingBlanks(path);
    if (QFileInfo(path).absoluteFilePath() == theirs.absoluteFilePath()) {
        m_windows.messageBox(tr("Keep Mine as a Copy"),
            tr("%1 is the file the other program wrote. Choose another name for yours.")
                .arg(theirs.fileName()),
            MessageIcon::Exclamation, ButtonOk, ButtonOk);
        return false;
    }
    const BudgetRecord mine = snapshot();
    const QByteArray mineNames = m_state.lineNames;
    const QString previous = m_state.documentPath;
    // Closed without a save: the file there is not ours to write. Nothing was open before the copy, so
    // a copy that fails does not go back to it.
    m_documents.closeDocument();
    m_documents.createNew(path);
    m_state.record = mine;
    const bool made = m_documents.isDocumentOpen();
    if (!made)
        m_state.documentPath = previous;
    recalculate();
    if (!made)
        return false;
    m_watch.follow(m_state.documentPath);
    answer.save = m_documents.saveRecord();
    // The names shown go with the copy too.
    if (!mineNames.isEmpty() && m_documents.storeLineNames(mineNames))
        showLineNames(m_state.labels, m_state.installedLabels, m_state.lineNames);
    m_watch.wroteIt();
    // The steps that led here lead to the copy as well.
    if (answer.save->saved)
        m_history.recordSaved(snapshot());
    tell(TitleChanged | HistoryChanged);
    rememberOpened();
    return true;
}

Answer Controller::dispatch(int control, SheetEvent event)
{
    Answer answer;
    switch (dispatchAction(control, event)) {
    case SheetAction::Nothing:
        break;
    case SheetAction::SaveAndLeave:
        saveWhatIsShown(std::nullopt, answer);
        leave(answer);
        break;
    case SheetAction::RecalculateAndSave:
        recalculateAndSave(answer);
        break;
    case SheetAction::SelectedRecalculate:
        // Accepted values were recalculated and saved when they were accepted: a selection has work
        // only when the record holds a change that no recalculation has taken yet.
        if (m_state.snapshot.bytes() != m_state.record.image())
            recalculateAndSave(answer);
        break;
    }
    return answer;
}

bool Controller::takeTyped(const std::optional<TypedEntry> &typed, Answer &answer)
{
    if (!typed)
        return false;
    const ControlDef *def = findControl(typed->control);
    if (!def || def->kind != ControlKind::Entry)
        return false;
    if (const QString refused = m_documents.whyChangesAreRefused(); !refused.isEmpty()) {
        answer.refusal = refused;
        return false;
    }
    const QString refusal = storeEntryText(*def, m_state, typed->text);
    if (!refusal.isEmpty()) {
        answer.refusal = refusal;
        return false;
    }
    answer.typedTaken = true;
    const Answer accepted = dispatch(typed->control, SheetEvent::Accepted);
    answer.save = accepted.save;
    return true;
}

void Controller::saveWhatIsShown(const std::optional<TypedEntry> &typed, Answer &answer)
{
    // A value taken from the entry has been saved already.
    if (!takeTyped(typed, answer))
        recalculateAndSave(answer);
}

void Controller::saveAndLeave(const std::optional<TypedEntry> &typed, Answer &answer)
{
    if (!takeTyped(typed, answer)) {
        // A value refused now would be gone with the program: the box says why, as the note beside
        // the entry does after Tab, and going back is the choice that loses nothing.
        if (typed && !answer.refusal.isEmpty()) {
            const int choice = m_windows.choiceBox(tr("Tallyfox"),
                tr("\"%1\" was not accepted: %2\n\nGo back to the entry to correct it, or exit "
                   "without it and keep the value shown before.")
                    .arg(typed->text.trimmed(), answer.refusal),
                MessageIcon::Question, {tr("Go Back to the Entry"), tr("Exit Without It")}, 0);
            if (choice == 0) {
                answer.backToEntry = true;
                return;
            }
        }
        recalculateAndSave(answer);
    }
    leave(answer);
}

void Controller::recalculate()
{
    tfx::recalculate(m_state);
    tell(FiguresChanged);
}

void Controller::recalculateAndSave(Answer &answer)
{
    recalculate();
    save(answer);
}

void Controller::save(Answer &answer)
{
    // Every save passes here, whatever caused it, so every saved change can be taken back; a save that
    // failed left the document as it was, and there is nothing to take back. A file that another
    // program changed or took away is not written, nor one opened to look at, which took no change.
    if (!m_documents.whyChangesAreRefused().isEmpty() || !documentIsOurs(answer))
        return;
    answer.save = m_documents.saveRecord();
    // What is on disk now is our own doing, whether the save went through or not.
    m_watch.wroteIt();
    if (answer.save->saved && m_history.recordSaved(snapshot()))
        tell(HistoryChanged);
}

void Controller::step(Direction direction, Answer &answer)
{
    const std::optional<BudgetRecord> record
        = direction == Direction::Back ? m_history.undo() : m_history.redo();
    if (!record)
        return;
    if (m_history.lastSavedNames() != m_state.lineNames) {
        // A step of the line names: kept as they were, or taken away for tfx.ini's.
        if (documentIsOurs(answer)) {
            m_documents.storeLineNames(m_history.lastSavedNames());
            m_watch.wroteIt();
            showLineNames(m_state.labels, m_state.installedLabels, m_state.lineNames);
        }
        tell(FiguresChanged | HistoryChanged);
        return;
    }
    m_state.record = *record;
    // The history already stands at this record, so the save adds no step.
    recalculateAndSave(answer);
    tell(HistoryChanged);
}

void Controller::editLabels(Command command, Answer &answer)
{
    const bool kept = !m_state.lineNames.isEmpty();
    // tfx.ini's labels as they stand, for when the budget's own names are taken away again.
    if (!kept)
        m_state.installedLabels = m_state.labels.text;
    const bool expenses = command == Command::ExpenseLabels;
    const LabelEditing editing = expenses ? m_windows.editExpenseLabels(m_state.labels, m_settings, kept)
                                          : m_windows.editDebtLabels(m_state.labels, m_settings, kept);
    if (editing.accepted && !editing.keepWithBudget) {
        // The editor stored its labels in tfx.ini: they are tfx.ini's from now on, and so in force.
        const int first = expenses ? 1 : 31;
        const int last = expenses ? 30 : Labels::kCount;
        for (int n = first; n <= last; ++n)
            m_state.installedLabels[std::size_t(n)] = m_state.labels.text[std::size_t(n)];
    }
    if (editing.accepted && (editing.keepWithBudget || kept)) {
        // Into the document, or out of it: a saved change like any other, never into a file another
        // program wrote meanwhile.
        const QByteArray names = editing.keepWithBudget ? lineNamesBytes(m_state.labels) : QByteArray();
        if (names != m_state.lineNames && documentIsOurs(answer)) {
            const bool stored = m_documents.storeLineNames(names);
            m_watch.wroteIt(); // what is on disk now is our own doing
            if (stored)
                m_history.namesSaved(names);
        }
        if (m_state.lineNames.isEmpty())
            showLineNames(m_state.labels, m_state.installedLabels, QByteArray());
    }
    deriveCaptions(m_state.labels);
    // The captions show the labels at once; the Undo texts name lines by their labels.
    tell(FiguresChanged | HistoryChanged);
}

void Controller::startHistory()
{
    m_watch.follow(m_state.documentPath);
    m_history.reset(snapshot(), m_state.lineNames);
    tell(FiguresChanged | TitleChanged | HistoryChanged);
}

void Controller::fileCommand(Command command, const std::optional<TypedEntry> &typed, Answer &answer)
{
    std::optional<QString> path;
    switch (command) {
    case Command::New:
        path = m_documents.askForNewPath();
        break;
    case Command::Open:
        path = m_documents.askForOpenPath();
        break;
    case Command::SaveAs:
        path = m_documents.askForSaveAsPath();
        break;
    default:
        path = m_documents.copyExampleBudget();
        break;
    }
    if (path)
        goToDocument(command, *path, typed, answer);
}

void Controller::goToDocument(
    Command command, const QString &path, const std::optional<TypedEntry> &typed, Answer &answer)
{
    // What was typed goes into the document it was typed for, before that one is closed; the path of
    // the next one is taken only after this last save.
    takeTyped(typed, answer);
    bool switched = false;
    switch (command) {
    case Command::New:
        switched = m_documents.createNew(path);
        break;
    case Command::SaveAs:
        switched = m_documents.saveAs(path);
        break;
    default:
        switched = m_documents.switchTo(path);
        break;
    }
    if (switched) {
        startHistory();
        rememberOpened();
        return;
    }
    // Back on the document it had, read again as it is on disk: its steps still lead to it.
    m_watch.follow(m_state.documentPath);
    tell(FiguresChanged | TitleChanged | HistoryChanged);
}

void Controller::rememberOpened()
{
    if (m_documents.isDocumentOpen() && m_recent.opened(withoutTrailingBlanks(m_state.documentPath)))
        tell(RecentChanged);
}

void Controller::documentReread()
{
    m_documents.openDocument();
    m_watch.follow(m_state.documentPath);
    m_history.reread(snapshot());
    tell(FiguresChanged | TitleChanged | HistoryChanged);
}

void Controller::shutDown()
{
    m_documents.closeDocument();
}

void Controller::leave(Answer &answer)
{
    m_leaving = true;
    answer.leave = true;
    tell(Leaving);
}

} // namespace tfx
