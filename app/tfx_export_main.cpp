// tfx-export: prints the budget of a Tallyfox document as JSON or CSV without changing the file.
#include "budget/Export.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QByteArray out;
    QByteArray err;
    const int code = tfx::runExport(app.arguments().mid(1), out, err);
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
    return std::fflush(stdout) == 0 ? code : 1;
}
