// Build tool: writes the example budget document that is installed with the program.
//   tfx-make-example FILE
#include "budget/ExampleBudget.h"
#include "store/RecordStore.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tfx-make-example FILE\n");
        return 2;
    }
    const QString &path = args.at(1);
    tfx::BudgetRecord record = tfx::exampleBudget();
    // A fixed stamp, so every build makes the same file.
    record.stampAsNew(QDateTime(QDate(2026, 1, 1), QTime(9, 0)));

    tfx::RecordStore store;
    const auto failed = [&store, &path](const char *step) {
        std::fprintf(stderr, "tfx-make-example: cannot %s %s: %s\n", step, qPrintable(path),
            qPrintable(store.errorText()));
        return 1;
    };
    store.create(path);
    if (store.errorCode() != tfx::NoError)
        return failed("create");
    store.open(path);
    if (store.errorCode() != tfx::NoError)
        return failed("open");
    store.add(record);
    if (store.errorCode() != tfx::NoError)
        return failed("write the record into");
    store.close();
    if (store.errorCode() != tfx::NoError)
        return failed("close");
    return 0;
}
