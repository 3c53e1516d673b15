// Placeholder until the SQLite store lands: every operation fails with "File Not Open".
#include "budget/RecordStore.h"

namespace tfx {

struct RecordStore::Private
{
};

RecordStore::RecordStore()
    : d(new Private)
{
}
RecordStore::~RecordStore() { delete d; }
void RecordStore::open(const QString &, AccessMode) { }
void RecordStore::create(const QString &) { }
void RecordStore::close() { }
void RecordStore::copy(const QString &, const QString &) { }
bool RecordStore::isOpen() const { return false; }
QString RecordStore::name() const { return {}; }
void RecordStore::setToStart() { }
void RecordStore::next(BudgetRecord &) { }
void RecordStore::deleteRecord() { }
void RecordStore::add(const BudgetRecord &) { }
void RecordStore::beginTransaction(int) { }
void RecordStore::commit() { }
void RecordStore::rollback() { }
void RecordStore::send(const QString &) { }
void RecordStore::rebuildKeys() { }
int RecordStore::errorCode() const { return FileNotOpen; }
QString RecordStore::errorText() const { return QStringLiteral("File Not Open"); }
QString RecordStore::fileErrorText() const { return {}; }
QString RecordStore::fileErrorCode() const { return {}; }

} // namespace tfx
