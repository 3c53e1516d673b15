// The example budget's figures, the places it is installed and its copy into the budget folder.
#include "budget/ExampleBudget.h"

#include "platform/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tfx {

namespace {

struct ExampleExpense
{
    Column column;
    int line;
    std::int64_t cents;
    bool need;
};

struct ExampleDebt
{
    int debt;
    std::int64_t cents;
    std::int64_t rate; // hundredths of a percent
};

// Lines as the default labels name them (Rent, Electric, ... in the left column, Grocery, Gifts, ... in
// the right one); a line left out is 0.
const ExampleExpense kExpenses[] = {
    {Column::Left, 2, 145000, true}, // Rent
    {Column::Left, 3, 9540, true}, // Electric
    {Column::Left, 4, 6215, true}, // Nat. Gas
    {Column::Left, 7, 8500, true}, // Mobile
    {Column::Left, 8, 5500, true}, // Internet
    {Column::Left, 9, 3860, true}, // Water
    {Column::Left, 10, 32900, true}, // Car
    {Column::Left, 11, 16000, true}, // Gas
    {Column::Left, 12, 11250, true}, // Car Ins.
    {Column::Left, 13, 4000, false}, // Car Care
    {Column::Left, 14, 12000, false}, // Food
    {Column::Left, 15, 14000, false}, // OuttoEat
    {Column::Right, 1, 62000, true}, // Grocery
    {Column::Right, 2, 5000, false}, // Gifts
    {Column::Right, 3, 8000, false}, // Clothes
    {Column::Right, 4, 4500, true}, // School
    {Column::Right, 5, 1500, false}, // Books
    {Column::Right, 8, 1099, false}, // Music
    {Column::Right, 10, 2400, false}, // Movies
    {Column::Right, 11, 15000, false}, // Vacation
    {Column::Right, 13, 3250, false}, // Coffee
    {Column::Right, 14, 4000, false}, // Hobbies
    {Column::Right, 15, 6000, false}, // Other
};

const ExampleDebt kDebts[] = {
    {1, 1485000, 690}, // Car 1
    {3, 324075, 2299}, // Visa 1
    {6, 118020, 1949}, // Amex
    {9, 960000, 450}, // Other: a student loan
};

constexpr std::int32_t kIncome = 5200;

} // namespace

BudgetRecord exampleBudget()
{
    BudgetRecord record;
    record.setIncome(kIncome);
    for (const ExampleExpense &e : kExpenses) {
        record.setExpense(e.column, e.line, Money::fromCents(e.cents));
        record.setNeed(e.column, e.line, e.need ? 1 : 0);
    }
    for (const ExampleDebt &d : kDebts) {
        record.setBalance(d.debt, Money::fromCents(d.cents));
        record.setRate(d.debt, Money::fromUnits(d.rate));
    }
    return record;
}

const std::vector<ExampleLineName> &exampleLineNames()
{
    static const std::vector<ExampleLineName> names {
        {31, "Car loan"}, // debt 1
        {39, "Stud loan"}, // debt 9
    };
    return names;
}

QStringList exampleBudgetCandidates()
{
    const QString name = QString::fromLatin1(kExampleFileName);
    return dataFileCandidates(name, QStringLiteral(TFX_BUILD_DIR "/") + name);
}

QString copyExampleInto(const QString &example, const QString &folder, QString &why)
{
    const auto fail = [&why](const QString &what, int err) {
        why = QCoreApplication::translate("tfx::ExampleBudget", "%1 (%2).")
                  .arg(what, QString::fromLocal8Bit(std::strerror(err)));
        return QString();
    };
    const QDir dir(folder);
    if (!QDir().mkpath(folder))
        return fail(QCoreApplication::translate("tfx::ExampleBudget", "The folder cannot be made"), errno);
    const int in = ::open(QFile::encodeName(example).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return fail(
            QCoreApplication::translate("tfx::ExampleBudget", "The installed example cannot be read"), errno);

    // The name is taken by creating the file: O_EXCL fails on any entry, a dangling link included, and
    // no check beforehand could tell a name that someone takes in the meantime.
    QString copy;
    int out = -1;
    for (int n = 1; out < 0; ++n) {
        copy = dir.filePath(
            n == 1 ? QString::fromLatin1(kExampleFileName) : QStringLiteral("Example (%1).tfx").arg(n));
        out = ::open(
            QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (out < 0 && (errno != EEXIST || n >= 10000)) {
            const int err = errno;
            ::close(in);
            return fail(QCoreApplication::translate("tfx::ExampleBudget", "%1 cannot be made there")
                            .arg(QFileInfo(copy).fileName()),
                err);
        }
    }

    char buffer[65536];
    int err = 0;
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            err = got < 0 ? errno : 0;
            break;
        }
        for (ssize_t done = 0; done < got && err == 0;) {
            const ssize_t put = ::write(out, buffer + done, std::size_t(got - done));
            if (put < 0 && errno != EINTR)
                err = errno;
            else if (put > 0)
                done += put;
        }
        if (err != 0)
            break;
    }
    if (err == 0 && ::fsync(out) != 0)
        err = errno;
    struct stat made
    {
    };
    const bool known = ::fstat(out, &made) == 0;
    if (::close(out) != 0 && err == 0)
        err = errno;
    ::close(in);
    if (err == 0)
        return copy;

    // Only the file made here goes: if another took its name meanwhile, that one stays.
    struct stat there
    {
    };
    const QByteArray name = QFile::encodeName(copy);
    if (known && ::lstat(name.constData(), &there) == 0 && there.st_dev == made.st_dev
        && there.st_ino == made.st_ino)
        ::unlink(name.constData());
    return fail(QCoreApplication::translate(
                    "tfx::ExampleBudget", "Copying into %1 failed, and the unfinished copy was removed")
                    .arg(QFileInfo(copy).fileName()),
        err);
}

} // namespace tfx
