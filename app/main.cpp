// Program entry: prepares the program-wide state and runs the budget sheet until it returns.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyfox"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("'Tallyfox'"));
    window.show();
    return QApplication::exec();
}
