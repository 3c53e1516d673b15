// A user-interaction seam for tests: records every box and dialog and answers from a script.
#pragma once

#include "platform/UserInterface.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace tfx {

// Thrown by ScriptedUserInterface::halt where the real program would end. It is deliberately not
// a std::exception, so that no handler of the program's own swallows it. Catch it around a call
// made from the test itself; do not let it cross a Qt event loop (slots, modal exec).
struct ScriptedHalt
{
    QString text;
};

class ScriptedUserInterface : public UserInterface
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
    // Answers for the next file dialogs; without one a dialog is cancelled.
    void confirmNextFileDialog(const QString &path) { m_fileAnswers.push_back({true, path}); }
    void cancelNextFileDialog() { m_fileAnswers.push_back({false, {}}); }
    // The printer the desktop names as its default; none unless a test names one, so that no test
    // prints on the machine's real printer by chance.
    void setDefaultPrinter(const QString &name) { m_printer = name; }

    const std::vector<ShownBox> &boxes() const { return m_boxes; }
    const std::vector<FileDialogCall> &fileDialogs() const { return m_fileDialogs; }
    // Texts given to halt(), in order (normally at most one).
    const QStringList &halts() const { return m_halts; }
    int beeps() const { return m_beeps; }
    const QStringList &openedUrls() const { return m_urls; }
    // Scripted answers not used up yet.
    std::size_t pendingAnswers() const { return m_answers.size() + m_fileAnswers.size(); }

    int messageBox(const QString &caption, const QString &text, MessageIcon icon, int buttons,
        int defaultButton) override;
    bool fileDialog(FileDialogKind kind, const QString &title, const QString &filter, QString &path) override;
    // Records the text and throws ScriptedHalt.
    [[noreturn]] void halt(const QString &text) override;
    void beep() override { ++m_beeps; }
    void openUrl(const QString &url) override { m_urls.append(url); }
    QString defaultPrinterName() override { return m_printer; }

private:
    struct FileAnswer
    {
        bool confirm;
        QString path;
    };

    std::deque<int> m_answers;
    std::deque<FileAnswer> m_fileAnswers;
    std::vector<ShownBox> m_boxes;
    std::vector<FileDialogCall> m_fileDialogs;
    QStringList m_halts;
    QStringList m_urls;
    QString m_printer;
    int m_beeps = 0;
};

} // namespace tfx
