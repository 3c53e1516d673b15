// Parsing the read condition and skipping the records that do not meet it.
#include "report/FilteredRead.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tfx {

// Wraps a RecordReader so that the caller receives just the records whose numeric field equals, or
// differs from, a whole number. setFilter() turns the condition into field, operator and value,
// start() rewinds, and next() pulls records until one passes or the reader reports an error. A
// null m_field means there is no usable condition, and next() then refuses to read. m_ownOperation
// decides whether errors are answered from this class or from the reader.
FilteredRead::FilteredRead(RecordReader &reader)
    : m_reader(reader)
{ }

void FilteredRead::setFilter(const QString &condition)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([A-Za-z]+):([A-Za-z0-9]+)\\s*(<>|=)\\s*(-?\\d+)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(condition);
    // Failure is set up first, so each early return below leaves InvalidFilter and no field. A
    // rejected condition therefore also discards the one before it.
    m_field = nullptr;
    m_ownOperation = true;
    m_ownError = InvalidFilter;
    if (!match.hasMatch() || match.captured(1).compare(QLatin1String("MOV"), Qt::CaseInsensitive) != 0)
        return;
    const QByteArray name = match.captured(2).toUpper().toLatin1();
    const FieldDef *field = findField(std::string_view(name.constData(), std::size_t(name.size())));
    // Text and group fields have no number to compare with the literal.
    if (!field || field->type == FieldType::String || field->type == FieldType::Group)
        return;
    bool ok = false;
    m_value = match.captured(4).toLongLong(&ok);
    // The pattern accepts any number of digits, so a literal beyond 64 bits is caught here.
    if (!ok)
        return;
    m_field = field;
    m_notEqual = match.captured(3) == QLatin1String("<>");
    m_ownError = NoError;
}

void FilteredRead::start()
{
    m_reader.setToStart();
    // A failed rewind takes precedence: InvalidFilter is reported only if the reader itself had no
    // error.
    m_ownError = m_reader.errorCode() == NoError && !m_field ? InvalidFilter : NoError;
    m_ownOperation = m_ownError != NoError;
}

void FilteredRead::next(BudgetRecord &record)
{
    if (!m_field) {
        m_ownOperation = true;
        m_ownError = InvalidFilter;
        return;
    }
    m_ownOperation = false;
    m_ownError = NoError;
    // The record buffer only changes for a record that passes.
    BudgetRecord candidate;
    for (;;) {
        m_reader.next(candidate);
        // Running out of records also arrives as an error code, which is what ends the loop when
        // nothing more passes.
        if (m_reader.errorCode() != NoError)
            return;
        if (passes(candidate)) {
            record = candidate;
            return;
        }
    }
}

void FilteredRead::close()
{
    // Only the condition is dropped; the reader is left as it is. Reading again needs a new
    // setFilter().
    m_field = nullptr;
}

// Needs a non-null m_field, which next() checks before its loop.
bool FilteredRead::passes(const BudgetRecord &record) const
{
    const std::string_view name = m_field->name;
    std::int64_t value = 0;
    switch (m_field->type) {
    case FieldType::Long:
        value = record.longValue(name);
        break;
    case FieldType::Byte:
        value = record.byteValue(name);
        break;
    case FieldType::Decimal: {
        // Compared in whole units: a decimal field equals the literal only with no fraction.
        const std::int64_t cents = record.decimal(name).cents();
        // For example, 12.50 is 1250 cents with a remainder of 50, so it fails "= 12" and passes
        // "<> 12"; 1200 cents compares as 12.
        if (cents % 100 != 0)
            return m_notEqual;
        value = cents / 100;
        break;
    }
    default:
        // Types without a case here pass neither "=" nor "<>".
        return false;
    }
    return m_notEqual ? value != m_value : value == m_value;
}

StoreCode FilteredRead::errorCode() const
{
    return m_ownOperation ? m_ownError : m_reader.errorCode();
}

QString FilteredRead::errorText() const
{
    if (!m_ownOperation)
        return m_reader.errorText();
    return m_ownError != NoError ? QCoreApplication::translate("tfx::FilteredRead", "Invalid Filter")
                                 : QString();
}

} // namespace tfx
