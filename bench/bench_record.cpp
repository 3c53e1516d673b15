// Benchmarks of the budget record: a full recalculation from a record image, and decoding and
// re-encoding every field of the image.
#include "budget/BudgetRecord.h"
#include "budget/Calculations.h"
#include "controller/RecordHistory.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>

using namespace tfx;

namespace {

// Every budget field in use, so that no line is skipped as zero.
BudgetRecord fullRecord()
{
    BudgetRecord r;
    r.setIncome(3000);
    for (Column column : {Column::Left, Column::Right}) {
        for (int line = 1; line <= 15; ++line) {
            r.setExpense(column, line, Money::fromCents(12345 * line + (column == Column::Left ? 0 : 7)));
            r.setNeed(column, line, std::uint8_t(line % 2));
        }
    }
    for (int i = 1; i <= 10; ++i) {
        r.setBalance(i, Money::fromCents(std::int64_t(123456789) * i));
        r.setRate(i, Money::fromUnits(1500 + 37 * i));
    }
    r.setString("CAST", "catalogue text");
    r.stampAsNew(QDateTime::currentDateTime());
    return r;
}

void BM_RecalculateFromImage(benchmark::State &state)
{
    const QByteArray image = fullRecord().image();
    BudgetRecord record;
    for ([[maybe_unused]] auto _ : state) {
        record.setImage(image);
        BudgetResults results = calculate(record);
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_RecalculateFromImage);

void BM_Recalculate(benchmark::State &state)
{
    const BudgetRecord record = fullRecord();
    for ([[maybe_unused]] auto _ : state) {
        BudgetResults results = calculate(record);
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_Recalculate);

// Every field of the image read through its type and written into a fresh record.
template<typename Key> void decodeEncode(const BudgetRecord &source, BudgetRecord &target, Key key)
{
    for (const FieldDef &field : recordFields()) {
        switch (field.type) {
        case FieldType::Decimal:
            target.setDecimal(key(field), source.decimal(key(field)));
            break;
        case FieldType::Long:
            target.setLong(key(field), source.longValue(key(field)));
            break;
        case FieldType::Byte:
            target.setByte(key(field), source.byteValue(key(field)));
            break;
        case FieldType::String:
            target.setString(key(field), source.string(key(field)));
            break;
        case FieldType::Group:
            break;
        }
    }
}

void BM_DecodeEncodeImage(benchmark::State &state)
{
    const BudgetRecord source = fullRecord();
    BudgetRecord target;
    for ([[maybe_unused]] auto _ : state) {
        decodeEncode(source, target, [](const FieldDef &field) -> const FieldDef & { return field; });
        benchmark::DoNotOptimize(target);
    }
    if (!(target == source))
        state.SkipWithError("the copy differs from the source");
}
BENCHMARK(BM_DecodeEncodeImage);

// Only the numbers (70 packed decimals, 5 longs, 32 bytes): the strings are 13,520 of the 13,982
// bytes, and copying them out and back in is most of the whole-image figure.
void BM_DecodeEncodeNumbers(benchmark::State &state)
{
    const BudgetRecord source = fullRecord();
    BudgetRecord target;
    for ([[maybe_unused]] auto _ : state) {
        for (const FieldDef &field : recordFields()) {
            if (field.type == FieldType::Decimal)
                target.setDecimal(field, source.decimal(field));
            else if (field.type == FieldType::Long)
                target.setLong(field, source.longValue(field));
            else if (field.type == FieldType::Byte)
                target.setByte(field, source.byteValue(field));
        }
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_DecodeEncodeNumbers);

// The same through the field names, as the sheet addresses fields.
void BM_DecodeEncodeImageByName(benchmark::State &state)
{
    const BudgetRecord source = fullRecord();
    BudgetRecord target;
    for ([[maybe_unused]] auto _ : state) {
        decodeEncode(source, target, [](const FieldDef &field) { return field.name; });
        benchmark::DoNotOptimize(target);
    }
    if (!(target == source))
        state.SkipWithError("the copy differs from the source");
}
BENCHMARK(BM_DecodeEncodeImageByName);

// Resident memory of this process, from /proc/self/statm; 0 where there is none.
double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident))
        return 0;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

// The undo history filled past its bound with whole records: what it holds at most. held_MB is the
// records it keeps; rss_growth_MB what the process's resident memory grew by while it filled.
void BM_UndoHistoryAtItsBound(benchmark::State &state)
{
    const int saves = int(RecordHistory::kMaxSteps) + 100;
    for ([[maybe_unused]] auto _ : state) {
        const double before = residentMegabytes();
        RecordHistory history;
        BudgetRecord record = fullRecord();
        history.reset(record);
        for (int i = 1; i <= saves; ++i) {
            record.setIncome(i);
            history.recordSaved(record);
        }
        state.counters["steps"] = double(history.undoSteps());
        state.counters["held_MB"] = double(history.bytesHeld()) / 1e6;
        state.counters["rss_growth_MB"] = residentMegabytes() - before;
        benchmark::DoNotOptimize(history);
    }
}
BENCHMARK(BM_UndoHistoryAtItsBound)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
