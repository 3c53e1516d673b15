// Journals laid beside documents by tests.
#include "support/CraftedJournals.h"

#include "support/StoredRecords.h"

#include <QFile>

#include <sqlite3.h>

namespace tfx::test {

namespace {

// Builds SQLite rollback journals byte by byte and takes a real one from a running save.
// journalHeader() makes the padded header and superJournalNaming() appends its record to it, with
// numbers written high byte first. interruptedSave() copies what beginInterruptedSave() has on
// disk before undoing it.
constexpr char kMagic[] = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";

void appendBigEndian(QByteArray &out, std::uint32_t value)
{
    // The highest byte goes first: 4096 is written as 00 00 10 00.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xff));
}

std::uint32_t headerWord(const QString &path, int offset, int bytes)
{
    const QByteArray header = fileBytes(path).left(100);
    // A header too short to hold the field gives 0.
    if (header.size() < offset + bytes)
        return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | std::uint8_t(header[offset + i]);
    return value;
}

} // namespace

QByteArray journalHeader(std::uint32_t firstPages, std::uint32_t sectorSize, std::uint32_t pageSize)
{
    // The explicit length leaves out the literal's terminating zero.
    QByteArray out(kMagic, 8);
    appendBigEndian(out, 0); // page records
    appendBigEndian(out, 0x2a2a2a2a); // checksum nonce
    appendBigEndian(out, firstPages);
    appendBigEndian(out, sectorSize);
    appendBigEndian(out, pageSize);
    // The fields take 8 + 5 * 4 = 28 bytes; a smaller sector size would cut them off.
    out.resize(qsizetype(sectorSize), '\0');
    return out;
}

QByteArray superJournalNaming(const QByteArray &superJournal, std::uint32_t firstPages)
{
    // The default page size of 4096 has to match the divisor below, which gives page 262145.
    QByteArray out = journalHeader(firstPages);
    // The record: the locking page's number, the name, its length, its checksum, the magic.
    appendBigEndian(out, (0x40000000u / 4096) + 1);
    out += superJournal;
    appendBigEndian(out, std::uint32_t(superJournal.size()));
    // Bytes are added as signed values on every platform: "ab" gives 97 + 98 = 195, and a byte
    // 0xff subtracts 1.
    std::uint32_t checksum = 0;
    for (char c : superJournal)
        checksum += std::uint32_t(int(static_cast<signed char>(c)));
    appendBigEndian(out, checksum);
    out.append(kMagic, 8);
    return out;
}

std::uint32_t documentPageSize(const QString &path)
{
    const std::uint32_t raw = headerWord(path, 16, 2);
    return raw == 1 ? 65536 : raw;
}

std::uint32_t documentPageCount(const QString &path)
{
    return headerWord(path, 28, 4);
}

sqlite3 *beginInterruptedSave(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db,
        "PRAGMA cache_size=2; BEGIN IMMEDIATE; DELETE FROM budget_record; "
        "INSERT INTO budget_record(image) SELECT zeroblob(13982) FROM (SELECT 1 UNION SELECT 2 "
        "UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6)",
        nullptr, nullptr, nullptr);
    return db;
}

InterruptedSave interruptedSave(const QString &path)
{
    // Both files are taken while the save runs, and then it is rolled back.
    sqlite3 *db = beginInterruptedSave(path);
    // Both files have to be read before the rollback, which restores the document and does away
    // with the journal.
    InterruptedSave taken {fileBytes(path), fileBytes(path + QStringLiteral("-journal"))};
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return taken;
}

} // namespace tfx::test
