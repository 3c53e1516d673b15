// Program entry: prepares the program-wide state and runs the budget sheet until it returns.
#include "app/Application.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Command-line arguments are not read; Qt gets them only for its own platform options.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyfox"));
    return tfx::runProgram();
}
