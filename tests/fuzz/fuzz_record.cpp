// Fuzz target: any 13,982-byte image decodes, calculates and formats without undefined behaviour.
#include "budget/BudgetRecord.h"
#include "budget/Calculations.h"
#include "budget/Pictures.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tfx;
    // Short inputs are repeated to fill the image, so small seeds reach every field.
    if (size == 0)
        return 0;
    QByteArray image(kRecordSize, '\0');
    for (int i = 0; i < kRecordSize; ++i)
        image[i] = static_cast<char>(data[static_cast<std::size_t>(i) % size]);

    BudgetRecord record;
    if (!record.setImage(image))
        std::abort();
    if (record.image() != image)
        std::abort();

    for (const FieldDef &field : recordFields()) {
        if (field.type != FieldType::Decimal)
            continue;
        const Money value = record.decimal(field.name);
        (void)formatMoney(Picture::Money15, value);
        // A valid field re-encodes to a value that decodes back the same.
        if (record.isValidDecimal(field.name)) {
            BudgetRecord copy = record;
            if (!copy.setDecimal(field.name, value) || copy.decimal(field.name) != value)
                std::abort();
        }
    }

    const BudgetResults results = calculate(record);
    (void)formatMoney(Picture::Money15, results.EXPENSETOT.value);
    (void)formatMoney(Picture::Money17, results.DEBTTOT.value);
    (void)formatMoney(Picture::ReportMoney21, results.WANTTOT.value);
    (void)formatWhole(Picture::Count10, results.TIMEALL.value);
    (void)formatWhole(Picture::ReportMoney14, results.INCOMEEXPTOT.value);
    for (int debt = 1; debt <= 10; ++debt)
        (void)formatRate(record.rate(debt));
    return 0;
}
