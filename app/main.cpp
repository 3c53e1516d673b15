// Program entry: reads the command line, prepares the program-wide state and runs the budget sheet.
#include "app/CommandLine.h"
#include "app/ui/Application.h"
#include "labels/SettingsFile.h"
#include "platform/BudgetFolder.h"
#include "platform/Language.h"
#include "platform/ui/QtUserInterface.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char **argv)
{
    // Qt takes its own platform options first, from what stands before "--"; what is left is ours.
    tfx::CommandLine line(argc, argv);
    QApplication app(line.qtArgc(), line.qtArgv());
    QApplication::setApplicationName(QStringLiteral("Tallyfox"));
    // Every text is made after this, so each one is in the chosen language.
    const QString setting = tfx::SettingsFile().read(QLatin1String(tfx::kLanguageSection),
        QLatin1String(tfx::kLanguageKey), QString(), QLatin1String(tfx::kSettingsFileName));
    tfx::installTranslations(
        tfx::chooseLanguage(setting, tfx::LanguageEnvironment::fromProcess(), tfx::translatedLanguages()));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("tfx::main", "Plan a household's monthly budget and pay off its debts."));
    parser.addHelpOption();
    // A file manager passes the one document it opens (%f in the desktop entry).
    parser.addPositionalArgument(QStringLiteral("file"),
        QCoreApplication::translate("tfx::main", "The budget document (.tfx) to open."),
        QCoreApplication::translate("tfx::main", "[file]"));
    parser.process(line.arguments());

    QString document;
    // The name as bytes: decoded text may name another file than the one the kernel would open.
    const QList<QByteArray> files = line.names();
    if (files.size() > 1)
        parser.showHelp(1);
    if (!files.isEmpty()) {
        const tfx::NamedDocument named = tfx::namedDocument(files.first());
        document = named.path;
        if (!named.refusal.isEmpty()) {
            tfx::QtUserInterface ui;
            ui.messageBox(QCoreApplication::translate("tfx::main", "Open Tallyfox File"),
                named.refusal + QStringLiteral("\n\n")
                    + QCoreApplication::translate(
                        "tfx::main", "Tallyfox starts with the budget it would open without it."),
                tfx::MessageIcon::Exclamation, tfx::ButtonOk, tfx::ButtonOk);
        }
    }
    // Started from a menu or from any folder, the program finds the same budgets; where the folder
    // cannot be made, the current directory serves.
    tfx::enterBudgetFolder();
    return tfx::runProgram(document);
}
