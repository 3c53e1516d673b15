// The crafted files of tests/data, and a save cut short.
#include "support/CraftedFiles.h"

#include "support/StoredRecords.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace tfx::test {

// Finds crafted files under TFX_TEST_DATA_DIR, lays copies of them where a test needs them, and
// opens a save that stays uncommitted. Paths from craftedPath() and craftedCases() serve as the
// source for layCrafted().
QString craftedPath(const QString &relative)
{
    return QStringLiteral(TFX_TEST_DATA_DIR "/") + relative;
}

QStringList craftedCases(const QString &relativeFolder)
{
    const QDir folder(craftedPath(relativeFolder));
    QStringList cases;
    // System: a link whose target is not there is an entry too.
    for (const QString &name :
        folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name))
        cases.append(folder.filePath(name));
    EXPECT_FALSE(cases.isEmpty()) << "no crafted cases in " << folder.path().toStdString();
    return cases;
}

void layCrafted(const QString &source, const QString &target)
{
    namespace fs = std::filesystem;
    const fs::path from(QFile::encodeName(source).toStdString());
    const fs::path to(QFile::encodeName(target).toStdString());
    std::error_code error;
    // The old entry goes first: fs::copy reports an error when a file is already there, and would
    // merge a folder into an existing one.
    fs::remove_all(to, error);
    error.clear();
    // copy_symlinks keeps a link as a link, so one whose target is missing can be laid too.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    ASSERT_FALSE(error) << "cannot lay " << source.toStdString() << " at " << target.toStdString() << ": "
                        << error.message();
    // A checkout may hand out files without write permission; a laid document must be writable.
    if (fs::is_regular_file(fs::symlink_status(to)))
        fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
    ASSERT_FALSE(error) << error.message();
}

std::uint32_t documentPageSize(const QString &path)
{
    const QByteArray header = fileBytes(path).left(100);
    if (header.size() < 18)
        return 0;
    // The size is stored high byte first at offsets 16 and 17: 0x10 0x00 gives 4096. 65536 does
    // not fit in two bytes, so the format writes it as 1.
    const std::uint32_t raw = (std::uint32_t(std::uint8_t(header[16])) << 8) | std::uint8_t(header[17]);
    return raw == 1 ? 65536 : raw;
}

sqlite3 *beginInterruptedSave(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Six blobs of 13982 bytes far exceed a cache of two pages. The transaction stays open on the
    // returned connection, which the caller has to end and close.
    sqlite3_exec(db,
        "PRAGMA cache_size=2; BEGIN IMMEDIATE; DELETE FROM budget_record; "
        "INSERT INTO budget_record(image) SELECT zeroblob(13982) FROM (SELECT 1 UNION SELECT 2 "
        "UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6)",
        nullptr, nullptr, nullptr);
    return db;
}

} // namespace tfx::test
