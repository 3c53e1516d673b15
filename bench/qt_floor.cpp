// The floor of a start: a Qt Widgets hello-world window, built with the program's Qt and flags.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Hello, world")));
    window.show();
    return QApplication::exec();
}
