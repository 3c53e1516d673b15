// Program entry: reads the command line, prepares the program-wide state and runs the budget sheet.
#include "app/ui/Application.h"
#include "platform/BudgetFolder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

int main(int argc, char **argv)
{
    // Qt takes its own platform options first; what is left is ours.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyfox"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plan a household's monthly budget and pay off its debts."));
    parser.addHelpOption();
    // A file manager passes the one document it opens (%f in the desktop entry).
    parser.addPositionalArgument(QStringLiteral("file"),
        QStringLiteral("The budget document (.tfx) to open."), QStringLiteral("[file]"));
    parser.process(app);

    tfx::ProgramOptions options;
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        parser.showHelp(1);
    // A name given relative to the folder the program was started from names a file there.
    if (!files.isEmpty())
        options.document = QFileInfo(files.first()).absoluteFilePath();
    // Started from a menu or from any folder, the program finds the same budgets; where the folder
    // cannot be made, the current directory serves.
    tfx::enterBudgetFolder();
    return tfx::runProgram(options);
}
