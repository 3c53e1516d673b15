// The program's windows and boxes for tests: records every window, box and dialog, answers from a script.
#pragma once

#include "controller/ProgramWindows.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace tfx {

// Thrown by ScriptedUserInterface::halt where the real program would end. It is deliberately not
// a std::exception, so that no handler of the program's own swallows it. Catch it around a call
// made from the test itself; do not let it cross a Qt event loop (slots, modal exec).
struct ScriptedHalt
{
    QString text;
};

// As a UserInterface it scripts boxes and file dialogs; as the program's windows it records each window
// asked for by name ("splashScreen", "firstUseNotice", "report", "debtPlan", "budgetDetails",
// "editExpenseLabels", "editDebtLabels", "chooseNumberFormat", "aboutBox", "helpContents", "helpSearch")
// and does what the test scripted for it, or nothing.
class ScriptedUserInterface : public ProgramWindows
{
public:
    struct ShownBox
    {
        QString caption;
        QString text;
        MessageIcon icon;
        int buttons;
        int defaultButton;
        int answer; // what the box returned
    };

    struct ShownChoice
    {
        QString caption;
        QString text;
        MessageIcon icon;
        QStringList choices;
        int defaultChoice;
        int answer; // the index of the choice the box returned
    };

    struct FileDialogCall
    {
        FileDialogKind kind;
        QString title;
        QString filter;
        QString pathOnEntry;
        bool confirmed;
    };

    // Answers for the next boxes, in order; without one a box answers its default button.
    // An answer that is not among the box's buttons fails the running test.
    void answerNext(int button) { m_answers.push_back(button); }
    // Answers for the next boxes of choices, by the text of the choice, in order; without one a box
    // answers its default. A text that is not among the box's choices fails the running test.
    void answerNextChoice(const QString &choice) { m_choiceAnswers.push_back(choice); }
    // Answers for the next file dialogs; without one a dialog is cancelled.
    void confirmNextFileDialog(const QString &path) { m_fileAnswers.push_back({true, path}); }
    void cancelNextFileDialog() { m_fileAnswers.push_back({false, {}}); }
    // The printer the desktop names as its default; none unless a test names one, so that no test
    // prints on the machine's real printer by chance.
    void setDefaultPrinter(const QString &name) { m_printer = name; }

    const std::vector<ShownBox> &boxes() const { return m_boxes; }
    // The captions of the boxes shown, in order.
    QStringList boxCaptions() const
    {
        QStringList captions;
        for (const ShownBox &box : m_boxes)
            captions << box.caption;
        return captions;
    }
    const std::vector<ShownChoice> &choiceBoxes() const { return m_choiceBoxes; }
    const std::vector<FileDialogCall> &fileDialogs() const { return m_fileDialogs; }
    // Texts given to halt(), in order (normally at most one).
    const QStringList &halts() const { return m_halts; }
    int beeps() const { return m_beeps; }
    const QStringList &openedUrls() const { return m_urls; }
    // Scripted answers not used up yet.
    std::size_t pendingAnswers() const
    {
        return m_answers.size() + m_choiceAnswers.size() + m_fileAnswers.size();
    }

    // What the window named `window` does while it is open (after the labels' edit, for the editors).
    void whenShown(const QString &window, std::function<void()> act) { m_acts[window] = std::move(act); }
    // What the label editors and the number format window do to the labels they are given; without it
    // they change nothing (the number format window then answers that none was chosen).
    void whenEditingLabels(std::function<void(Labels &)> edit) { m_editLabels = std::move(edit); }
    // How the next label editors are left, in order; without one an editor is left with OK and
    // "Keep these names with this budget" as it opened. The scripted editors write no settings file.
    void leaveNextLabelEditor(LabelEditing editing) { m_labelEditing.push_back(editing); }
    // The windows asked for, in order.
    const QStringList &windows() const { return m_windows; }

    int messageBox(const QString &caption, const QString &text, MessageIcon icon, int buttons,
        int defaultButton) override;
    int choiceBox(const QString &caption, const QString &text, MessageIcon icon, const QStringList &choices,
        int defaultChoice) override;
    bool fileDialog(FileDialogKind kind, const QString &title, const QString &filter, QString &path) override;
    // Records the text and throws ScriptedHalt.
    [[noreturn]] void halt(const QString &text) override;
    void beep() override { ++m_beeps; }
    void openUrl(const QString &url) override { m_urls.append(url); }
    QString defaultPrinterName() override { return m_printer; }

    void splashScreen() override { shown(QStringLiteral("splashScreen")); }
    void firstUseNotice() override { shown(QStringLiteral("firstUseNotice")); }
    void report(ProgramState &, DocumentCommands &) override { shown(QStringLiteral("report")); }
    // Changes nothing of the plan settings.
    QByteArray debtPlan(const ProgramState &state) override;
    void budgetDetails(const ProgramState &) override { shown(QStringLiteral("budgetDetails")); }
    LabelEditing editExpenseLabels(Labels &labels, SettingsFile &, bool keptWithBudget) override;
    LabelEditing editDebtLabels(Labels &labels, SettingsFile &, bool keptWithBudget) override;
    bool chooseNumberFormat(Labels &labels, SettingsFile &) override;
    void aboutBox(const QString &) override { shown(QStringLiteral("aboutBox")); }
    void helpContents() override { shown(QStringLiteral("helpContents")); }
    void helpSearch() override { shown(QStringLiteral("helpSearch")); }

private:
    void shown(const QString &window);
    LabelEditing leaveLabelEditor(bool keptWithBudget);

    struct FileAnswer
    {
        bool confirm;
        QString path;
    };

    std::deque<int> m_answers;
    std::deque<QString> m_choiceAnswers;
    std::vector<ShownChoice> m_choiceBoxes;
    std::deque<FileAnswer> m_fileAnswers;
    std::vector<ShownBox> m_boxes;
    std::vector<FileDialogCall> m_fileDialogs;
    QStringList m_halts;
    QStringList m_urls;
    QString m_printer;
    int m_beeps = 0;
    QStringList m_windows;
    std::map<QString, std::function<void()>> m_acts;
    std::function<void(Labels &)> m_editLabels;
    std::deque<LabelEditing> m_labelEditing;
};

} // namespace tfx
