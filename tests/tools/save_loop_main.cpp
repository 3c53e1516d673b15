// Test child: opens a document and saves it in a loop until it is killed, announcing each save.
// Usage: tfx_save_loop DOCUMENT SETTINGSDIR. Prints "o" once open, then "b N" before and "d N" after
// save N, where N is the income written by that save.
#include "controller/DocumentCommands.h"
#include "controller/Recalculation.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

class StderrUserInterface : public tfx::UserInterface
{
public:
    int messageBox(
        const QString &caption, const QString &text, tfx::MessageIcon, int, int defaultButton) override
    {
        std::fprintf(stderr, "box: %s: %s\n", qPrintable(caption), qPrintable(text));
        return defaultButton;
    }
    int choiceBox(const QString &caption, const QString &text, tfx::MessageIcon, const QStringList &,
        int defaultChoice) override
    {
        std::fprintf(stderr, "box: %s: %s\n", qPrintable(caption), qPrintable(text));
        return defaultChoice;
    }
    bool fileDialog(tfx::FileDialogKind, const QString &, const QString &, QString &) override
    {
        return false;
    }
    [[noreturn]] void halt(const QString &text) override
    {
        std::fprintf(stderr, "halt: %s\n", qPrintable(text));
        std::exit(0);
    }
    void beep() override { }
    void openUrl(const QString &) override { }
};

// One unbuffered write, so the parent sees exactly what happened before the kill.
void announce(const std::string &line)
{
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::_Exit(3);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    QCoreApplication app(argc, argv);
    tfx::ProgramState state;
    tfx::SettingsFile settings(QString::fromLocal8Bit(argv[2]));
    StderrUserInterface ui;
    tfx::DocumentCommands documents(state, ui, settings);
    state.documentPath = QString::fromLocal8Bit(argv[1]);
    documents.openDocument();
    if (!documents.isDocumentOpen())
        return 4;
    announce("o");
    for (std::int32_t income = state.record.income() + 1;; ++income) {
        state.record.setIncome(income);
        tfx::recalculate(state);
        announce("b " + std::to_string(income));
        documents.saveRecord();
        announce("d " + std::to_string(income));
    }
}
