// Crafted documents and journals: the cases in tests/data, laid where a test needs them, and a save that a
// dying process leaves half done.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

struct sqlite3;

namespace tfx::test {

// The path of `relative` in the folder of crafted files, tests/data (its README says what lies where).
QString craftedPath(const QString &relative);

// The cases of a folder of crafted files: the paths of its entries (files, links and folders) by name.
// The test fails when there are none, so that a table over them cannot pass empty.
QStringList craftedCases(const QString &relativeFolder);

// Lays the crafted entry at `source` at `target` as it is, replacing what is there: a file's bytes
// (writable), a link to the same target, a folder with what it holds. The test fails when it cannot.
void layCrafted(const QString &source, const QString &target);

// The page size the header of the document at `path` gives.
std::uint32_t documentPageSize(const QString &path);

// Starts a save of the document at `path` that has deleted the stored record and already written new
// pages over the file (a tiny cache makes SQLite spill them), its hot journal beside it; it is not
// committed. Ending the process now leaves what a crash in the middle of a save leaves.
sqlite3 *beginInterruptedSave(const QString &path);

} // namespace tfx::test
