// Scripted answers and the record of what a test's code showed the user.
#include "support/ScriptedUserInterface.h"

#include "controller/ProgramState.h"

#include <gtest/gtest.h>

namespace tfx {

// Stands in for the user: each box, dialog or window takes the next scripted answer from the front
// of its own queue, or a default when the queue is empty, and records what it was asked. Windows
// go through shown(), which notes the name and then runs the action scripted for it. Tests fill
// the queues beforehand and read the records afterwards.
int ScriptedUserInterface::messageBox(
    const QString &caption, const QString &text, MessageIcon icon, int buttons, int defaultButton)
{
    int answer = defaultButton;
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
        // Buttons are bit flags: answer 4 against buttons 3 shares no bit and fails the test. The
        // failure does not stop the call, so the answer is still recorded and returned.
        if (!(answer & buttons))
            ADD_FAILURE() << "scripted answer " << answer << " is not a button of the box \""
                          << caption.toStdString() << "\" (buttons " << buttons << ")";
    }
    m_boxes.push_back({caption, text, icon, buttons, defaultButton, answer});
    return answer;
}

int ScriptedUserInterface::choiceBox(const QString &caption, const QString &text, MessageIcon icon,
    const QStringList &choices, int defaultChoice)
{
    int answer = defaultChoice;
    if (!m_choiceAnswers.empty()) {
        const QString choice = m_choiceAnswers.front();
        m_choiceAnswers.pop_front();
        // indexOf gives -1 for an unknown text; the default then replaces it, so the caller never
        // receives an invalid index.
        answer = int(choices.indexOf(choice));
        if (answer < 0) {
            ADD_FAILURE() << "scripted choice \"" << choice.toStdString()
                          << "\" is not a choice of the box \"" << caption.toStdString() << "\" ("
                          << choices.join(QStringLiteral(", ")).toStdString() << ")";
            answer = defaultChoice;
        }
    }
    m_choiceBoxes.push_back({caption, text, icon, choices, defaultChoice, answer});
    return answer;
}

bool ScriptedUserInterface::fileDialog(
    FileDialogKind kind, const QString &title, const QString &filter, QString &path)
{
    FileAnswer answer {false, {}};
    if (!m_fileAnswers.empty()) {
        answer = m_fileAnswers.front();
        m_fileAnswers.pop_front();
    }
    // Recorded before the path is overwritten, so the entry keeps the path the caller proposed. A
    // cancelled dialog leaves the caller's path unchanged.
    m_fileDialogs.push_back({kind, title, filter, path, answer.confirm});
    if (answer.confirm)
        path = answer.path;
    return answer.confirm;
}

void ScriptedUserInterface::shown(const QString &window)
{
    // The name is recorded before the action runs, so windows opened by the action come after this
    // one in the list.
    m_windows.append(window);
    const auto act = m_acts.find(window);
    if (act != m_acts.end() && act->second)
        act->second();
}

LabelEditing ScriptedUserInterface::leaveLabelEditor(bool keptWithBudget)
{
    if (m_labelEditing.empty())
        return {true, keptWithBudget};
    const LabelEditing editing = m_labelEditing.front();
    m_labelEditing.pop_front();
    return editing;
}

LabelEditing ScriptedUserInterface::editExpenseLabels(Labels &labels, SettingsFile &, bool keptWithBudget)
{
    if (m_editLabels)
        m_editLabels(labels);
    // The labels are already edited here, so the window's action sees the new ones.
    shown(QStringLiteral("editExpenseLabels"));
    return leaveLabelEditor(keptWithBudget);
}

LabelEditing ScriptedUserInterface::editDebtLabels(Labels &labels, SettingsFile &, bool keptWithBudget)
{
    if (m_editLabels)
        m_editLabels(labels);
    shown(QStringLiteral("editDebtLabels"));
    return leaveLabelEditor(keptWithBudget);
}

bool ScriptedUserInterface::chooseNumberFormat(Labels &labels, SettingsFile &)
{
    if (m_editLabels)
        m_editLabels(labels);
    shown(QStringLiteral("chooseNumberFormat"));
    // A scripted edit counts as a chosen format, even if it left the labels as they were.
    return bool(m_editLabels);
}

void ScriptedUserInterface::halt(const QString &text)
{
    // Recorded first, because the throw leaves at once and the text must still be found in
    // halts().
    m_halts.append(text);
    throw ScriptedHalt {text};
}

QByteArray ScriptedUserInterface::debtPlan(const ProgramState &state)
{
    shown(QStringLiteral("debtPlan"));
    return state.planSettings;
}

} // namespace tfx
