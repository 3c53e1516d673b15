// Build tool: writes the example budget document that is installed with the program.
//   tfx-make-example FILE
#include "budget/ExampleBudget.h"
#include "labels/LineNames.h"
#include "plan/ExamplePlan.h"
#include "plan/PlanSettingsFormat.h"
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
    // Each part of the example goes in as the program itself stores it; a step that fails names itself.
    const auto done = [&store, &path](const char *step) {
        if (store.errorCode() == tfx::NoError)
            return true;
        std::fprintf(stderr, "tfx-make-example: cannot %s %s: %s\n", step, qPrintable(path),
            qPrintable(store.errorText()));
        return false;
    };
    store.create(path);
    if (!done("create"))
        return 1;
    store.open(path);
    if (!done("open"))
        return 1;
    store.add(record);
    if (!done("write the record into"))
        return 1;
    store.setPlanSettings(tfx::planSettingsBytes(tfx::examplePlanSettings()));
    if (!done("write the plan settings into"))
        return 1;
    // Its own line names, so that labels renamed for another budget never show on it; every other line
    // is kept blank, so that it shows its default name in the language the program speaks.
    tfx::Labels names;
    for (const tfx::ExampleLineName &line : tfx::exampleLineNames())
        names.text[std::size_t(line.label)]
            = tfx::fitLabel(QString::fromLatin1(line.name), tfx::Labels::labelWidth(line.label));
    store.setLineNames(tfx::lineNamesBytes(names));
    if (!done("write the line names into"))
        return 1;
    store.close();
    if (!done("close"))
        return 1;
    return 0;
}
