// The document format checks: the header through our own descriptor, then the schema through SQLite.
#include "store/DocumentFormat.h"

#include "budget/BudgetRecord.h"
#include "store/DocumentVfs.h"
#include "store/StoreError.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace tfx {

namespace {

// What marks a file as one of our documents.
constexpr std::uint32_t kApplicationId = 0x54464F58; // "TFOX"
// Written into the format row and compared exactly by checkContents(), so another text here would
// refuse the documents that exist. It goes into the SQL between single quotes and must not hold
// one itself.
constexpr const char *kFormatMarker = "Tallyfox budget document";
// New documents start at this version, and the two upgrade statements raise it to 2 and 3.
constexpr int kFirstFormatVersion = 1;

// SQLite keeps the text of a CREATE TABLE statement, and checkContents() compares it character by
// character. Even a changed space in this or the other table texts would refuse existing
// documents.
const std::string &formatTableSql()
{
    static const std::string sql = "CREATE TABLE tallyfox_format(marker TEXT NOT NULL, version INTEGER NOT "
                                   "NULL, record_size INTEGER NOT NULL)";
    return sql;
}

// The record size is part of the text, so a document made with another size fails the schema
// comparison too.
const std::string &recordTableSql()
{
    static const std::string sql = "CREATE TABLE budget_record(seq INTEGER PRIMARY KEY, image BLOB NOT NULL "
                                   "CHECK(length(image) = "
        + std::to_string(kRecordSize) + "))";
    return sql;
}

// The check on id allows a single row, so the settings are one blob for the whole document. The
// table exists from version 2 on.
const std::string &planTableSql()
{
    static const std::string sql
        = "CREATE TABLE plan_settings(id INTEGER PRIMARY KEY CHECK(id = 1), settings BLOB NOT NULL)";
    return sql;
}

// One row at most, as in the plan table; it exists from version 3 on.
const std::string &lineNamesTableSql()
{
    static const std::string sql
        = "CREATE TABLE line_names(id INTEGER PRIMARY KEY CHECK(id = 1), names BLOB NOT NULL)";
    return sql;
}

// SQLite stores its header numbers with the highest byte first, whatever the machine. The bytes 54
// 46 4F 58 give 0x54464F58. Each byte is widened before the shift so that the top one cannot run
// into a sign bit.
std::uint32_t bigEndian32(const unsigned char *p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8)
        | std::uint32_t(p[3]);
}

} // namespace

// The journal mode comes before BEGIN because SQLite does not change it inside a transaction;
// DELETE also gives the header the two version bytes that checkHeader() asks for. The tables and
// the format row are committed together.
std::string newDocumentSql()
{
    return "PRAGMA journal_mode=DELETE; PRAGMA synchronous=EXTRA; PRAGMA application_id="
        + std::to_string(kApplicationId) + "; BEGIN; " + formatTableSql() + "; " + recordTableSql()
        + "; INSERT INTO tallyfox_format VALUES('" + kFormatMarker + "', "
        + std::to_string(kFirstFormatVersion) + ", " + std::to_string(kRecordSize) + "); COMMIT";
}

// For a document of version 1. There is no BEGIN here, so the table and the version number change
// as one only inside a transaction of the caller.
std::string planTableUpgradeSql()
{
    return planTableSql() + "; UPDATE tallyfox_format SET version = 2";
}

// From version 1 both tables are made; from version 2 the plan table is there already and creating
// it again would fail. This too needs the caller's transaction to be one step.
std::string lineNamesUpgradeSql(int version)
{
    return (version < 2 ? planTableSql() + "; " : std::string()) + lineNamesTableSql()
        + "; UPDATE tallyfox_format SET version = 3";
}

// On return `journal` names the file that the finding is about, so that the caller can report it.
// A rollback journal that is foreign is reported first, then any write-ahead file, even when the
// journal itself is one of our interrupted saves.
JournalFinding journalBeside(const QByteArray &path, int fd, QByteArray &journal)
{
    journal = journalPathOf(path);
    struct stat st
    {
    };
    unsigned char header[18] {};
    std::uint32_t pageSize = 0;
    if (::fstat(fd, &st) == 0 && ::pread(fd, header, sizeof header, 0) == qint64(sizeof header)) {
        // The page size is two bytes at offset 16: 10 00 is 4096. 65536 does not fit there and is
        // stored as 1. When the header cannot be read, the size stays 0.
        const std::uint32_t raw = (std::uint32_t(header[16]) << 8) | header[17];
        pageSize = raw == 1 ? 65536 : raw;
    }
    JournalFinding finding = inspectJournal(journal, pageSize, st.st_size);
    if (finding.kind == JournalKind::Foreign)
        return finding;
    // Beside the journal's name, where SQLite looks for them.
    const QByteArray base = journal.left(journal.size() - qsizetype(std::strlen("-journal")));
    for (const char *suffix : kWriteAheadSuffixes) {
        const QByteArray beside = base + suffix;
        JournalFinding writeAhead = inspectWriteAheadFile(beside);
        if (writeAhead.kind != JournalKind::None) {
            journal = beside;
            return writeAhead;
        }
    }
    return finding;
}

// Run on the raw file before SQLite reads it. `writing` says whether an interrupted save may be
// rolled back; without it such a document is refused.
bool checkHeader(const QByteArray &path, int fd, bool writing, StoreError &error)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0) {
        error.setOs(errno);
        return false;
    }
    if (st.st_size > kMaxDocumentBytes) {
        error.setTooLarge(st.st_size);
        return false;
    }
    unsigned char header[100];
    // An empty file is refused here as well, although SQLite would take it for a new, empty
    // database.
    if (st.st_size < qint64(sizeof header)
        || ::pread(fd, header, sizeof header, 0) != qint64(sizeof header)) {
        error.set(InvalidRecordDeclaration);
        return false;
    }
    const std::uint32_t rawPageSize = (std::uint32_t(header[16]) << 8) | header[17];
    const std::uint32_t pageSize = rawPageSize == 1 ? 65536 : rawPageSize;
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, but 5000 & 4999 is
    // not. Zero would pass that test, so the lower bound also keeps the division by the page size
    // further down from failing.
    const bool validPageSize = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
    const bool rollbackJournal = header[18] == 1 && header[19] == 1; // not WAL
    // The comparison covers 16 bytes, the closing null of the text included.
    if (std::memcmp(header, "SQLite format 3", 16) != 0 || !validPageSize || !rollbackJournal
        || header[21] != 64 || header[22] != 32 || header[23] != 32
        || bigEndian32(header + 68) != kApplicationId) {
        error.set(InvalidRecordDeclaration);
        return false;
    }
    // A hot journal beside the file means a save was interrupted; SQLite rolls it back on the first
    // read, and the size only agrees with the header after that. Only a journal of our own saves is
    // left to SQLite: whatever else lies there is data from outside, and rolling it back could
    // overwrite the document or delete a file that the journal names.
    QByteArray journal;
    const JournalFinding finding = journalBeside(path, fd, journal);
    if (finding.kind == JournalKind::Foreign) {
        error.setForeignJournal(journal, finding.reason);
        return false;
    }
    const bool hotJournal = finding.kind == JournalKind::Interrupted;
    if (hotJournal && !writing) {
        error.setInterruptedSave(journal, QStringLiteral("journal present"));
        return false;
    }
    // The page count holds only when the change counter at 24 equals the copy at 92, which was set
    // along with the count. Otherwise only whole pages are asked for.
    const std::uint32_t pageCount = bigEndian32(header + 28);
    const bool countValid = pageCount != 0 && bigEndian32(header + 24) == bigEndian32(header + 92);
    // With 4096-byte pages and a count of 4 the file must have 16384 bytes; 20480 is refused
    // although it is five whole pages. The product is taken in 64 bits because 65536 pages of
    // 65536 bytes would wrap to 0 in 32.
    if (!hotJournal
        && (st.st_size % pageSize != 0 || (countValid && qint64(pageCount) * pageSize != st.st_size))) {
        error.set(InvalidRecordDeclaration); // truncated, or grown by someone else
        return false;
    }
    return true;
}

// Goes from damage to the format row, the schema and the records, and stops at the first trouble.
// `version` is set before the last two steps, so it counts only when the result is true.
bool checkContents(sqlite3 *db, const QString &documentPath, StoreError &error, int &version)
{
    struct Query
    {
        sqlite3_stmt *stmt = nullptr;
        // Every return below leaves through this, so no statement outlives the check; finalizing a
        // null statement does nothing.
        ~Query() { sqlite3_finalize(stmt); }
    };
    // Troubles of the disk or of access keep their own codes; anything SQLite finds wrong with the
    // contents (a malformed schema, a value too long, damage) means the file is not a document of ours.
    auto fail = [&](int rc) {
        // The low byte is the basic code: SQLITE_IOERR_READ is 266, and 266 & 255 is 10,
        // SQLITE_IOERR. The full code still goes into the error.
        switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
            error.setSqlite(rc, db, documentPath);
            break;
        // Also reached by fail(SQLITE_OK), which the checks below use when SQLite had no error but
        // the contents are wrong, and by SQLITE_DONE where a row was expected.
        default:
            error.set(InvalidRecordDeclaration);
            break;
        }
        return false;
    };

    Query check;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check.stmt, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW)
        return fail(rc);
    // A sound file gives the single row "ok"; otherwise the rows describe the damage.
    if (std::strcmp(reinterpret_cast<const char *>(sqlite3_column_text(check.stmt, 0)), "ok") != 0
        || sqlite3_step(check.stmt) != SQLITE_DONE)
        return fail(SQLITE_OK);

    // The format row first: a later version may have tables of its own, and is named, not refused as
    // a stranger.
    Query format;
    // The count comes with the row so that a second format row is noticed. The application id is
    // asked of SQLite again, as a rollback may have changed the file since its header was read.
    rc = sqlite3_prepare_v2(db,
        "SELECT (SELECT count(*) FROM tallyfox_format), marker, version, record_size, "
        "(SELECT application_id FROM pragma_application_id) FROM tallyfox_format",
        -1, &format.stmt, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    rc = sqlite3_step(format.stmt);
    if (rc != SQLITE_ROW)
        return fail(rc);
    const unsigned char *marker = sqlite3_column_text(format.stmt, 1);
    if (sqlite3_column_int(format.stmt, 0) != 1 || !marker
        || std::strcmp(reinterpret_cast<const char *>(marker), kFormatMarker) != 0
        || sqlite3_column_type(format.stmt, 2) != SQLITE_INTEGER
        || std::uint32_t(sqlite3_column_int64(format.stmt, 4)) != kApplicationId)
        return fail(SQLITE_OK);
    const sqlite3_int64 stored = sqlite3_column_int64(format.stmt, 2);
    // Tested before the record size, which a later version may have changed. The cap keeps the
    // value within an int: 5000000000 is reported as 1000000000.
    if (stored > kDocumentFormatVersion) {
        error.setNewerFormat(int(std::min<sqlite3_int64>(stored, 1000000000)));
        return false;
    }
    if (stored < kFirstFormatVersion || sqlite3_column_type(format.stmt, 3) != SQLITE_INTEGER
        || sqlite3_column_int(format.stmt, 3) != kRecordSize)
        return fail(SQLITE_OK);
    version = int(stored);

    Query schema;
    rc = sqlite3_prepare_v2(
        db, "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name", -1, &schema.stmt, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    // The list must run in name order, like the query, because the rows are compared pair by pair.
    // A new table belongs at its alphabetical place, under the version that brings it.
    std::vector<std::array<std::string, 4>> expected {
        {"table", "budget_record", "budget_record", recordTableSql()},
    };
    if (version >= 3)
        expected.push_back({"table", "line_names", "line_names", lineNamesTableSql()});
    if (version >= 2)
        expected.push_back({"table", "plan_settings", "plan_settings", planTableSql()});
    expected.push_back({"table", "tallyfox_format", "tallyfox_format", formatTableSql()});
    for (const auto &row : expected) {
        rc = sqlite3_step(schema.stmt);
        if (rc != SQLITE_ROW)
            return fail(rc);
        for (int column = 0; column < 4; ++column) {
            const unsigned char *value = sqlite3_column_text(schema.stmt, column);
            if (!value || row[std::size_t(column)] != reinterpret_cast<const char *>(value))
                return fail(SQLITE_OK);
        }
    }
    // One more row would be a table, index, view or trigger that is not ours, and the document is
    // refused.
    rc = sqlite3_step(schema.stmt);
    if (rc != SQLITE_DONE)
        return fail(rc);

    Query records;
    // The type is tested as well as the length because a BLOB column also accepts text, whose
    // length counts characters. A document without records passes.
    rc = sqlite3_prepare_v2(db,
        "SELECT count(*) FROM budget_record WHERE typeof(image) <> 'blob' OR length(image) <> ?1", -1,
        &records.stmt, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    sqlite3_bind_int(records.stmt, 1, kRecordSize);
    rc = sqlite3_step(records.stmt);
    if (rc != SQLITE_ROW)
        return fail(rc);
    if (sqlite3_column_int(records.stmt, 0) != 0)
        return fail(SQLITE_OK);
    return true;
}

} // namespace tfx
