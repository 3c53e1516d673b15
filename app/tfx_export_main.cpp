// tfx-export: prints the budget of a Tallyfox document as JSON or CSV without changing the file.
#include "app/ExportCommand.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QByteArray out;
    QByteArray err;
    const int code = tfx::runExport(app.arguments().mid(1), out, err);
    // Output longer than stdout's buffer is written at once, and a failure then (a full disk) shows only in
    // what fwrite returns: the flush afterwards finds nothing left to write and succeeds.
    const bool written = std::fwrite(out.constData(), 1, size_t(out.size()), stdout) == size_t(out.size());
    // A message that cannot be written to stderr has nowhere else to go.
    (void)std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
    return written && std::fflush(stdout) == 0 ? code : 1;
}
