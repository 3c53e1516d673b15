// The one record of a budget document: a 13,982-byte packed image with typed access to its fields.
#pragma once

#include "budget/Money.h"
#include "budget/RecordLayout.h"

#include <QByteArray>
#include <QDateTime>

#include <array>
#include <cstdint>
#include <string_view>

namespace tfx {

enum class Column { Left, Right };

// Every budget field of a record at once, decoded (what the calculations read).
struct BudgetFigures
{
    std::int32_t income = 0;
    std::array<std::array<Money, 15>, 2> expense {}; // [Column][line − 1]
    std::array<std::array<std::uint8_t, 15>, 2> need {};
    std::array<Money, 10> balance {}; // [debt − 1]
    std::array<Money, 10> rate {};
};

class BudgetRecord
{
public:
    BudgetRecord(); // cleared

    // Numbers to 0, strings to blanks.
    void clear();
    // CREATEDDATE/CREATEDTIME from `now` (local time), then CHANGED := CREATED.
    void stampAsNew(const QDateTime &now);

    const std::array<std::uint8_t, kRecordSize> &bytes() const { return m_bytes; }
    QByteArray image() const;
    // Replaces the whole image; false (and nothing changed) unless `image` is exactly kRecordSize bytes.
    bool setImage(const QByteArray &image);

    // Access by field name. Reading a DECIMAL with damaged nibbles gives a defined value (see the
    // implementation); isValidDecimal() reports it. Setters return false and leave the field as it
    // was when the value does not fit the field's digits.
    Money decimal(std::string_view name) const;
    bool setDecimal(std::string_view name, Money value);
    bool isValidDecimal(std::string_view name) const;
    std::int32_t longValue(std::string_view name) const;
    void setLong(std::string_view name, std::int32_t value);
    std::uint8_t byteValue(std::string_view name) const;
    void setByte(std::string_view name, std::uint8_t value);
    QByteArray string(std::string_view name) const;
    void setString(std::string_view name, const QByteArray &value); // cut or blank-padded

    // The same by a field of recordFields(), for code that walks the whole layout; a field of
    // another type (or outside the image) reads as 0 or empty and is not written.
    Money decimal(const FieldDef &field) const;
    bool setDecimal(const FieldDef &field, Money value);
    bool isValidDecimal(const FieldDef &field) const;
    std::int32_t longValue(const FieldDef &field) const;
    void setLong(const FieldDef &field, std::int32_t value);
    std::uint8_t byteValue(const FieldDef &field) const;
    void setByte(const FieldDef &field, std::uint8_t value);
    QByteArray string(const FieldDef &field) const;
    void setString(const FieldDef &field, const QByteArray &value);

    // Access by line: expense line 1..15 of a column, debt 1..10.
    static std::string_view expenseFieldName(Column column, int line); // "E1".."E15", "E21".."E215"
    static std::string_view needFieldName(Column column, int line); // "C1".., "C21"..
    Money expense(Column column, int line) const;
    bool setExpense(Column column, int line, Money value);
    std::uint8_t need(Column column, int line) const;
    void setNeed(Column column, int line, std::uint8_t flag);
    Money balance(int debt) const; // DT1..DT10
    bool setBalance(int debt, Money value);
    Money rate(int debt) const; // DR1..DR10; 18.00 % is held as 1800 (Money::fromUnits(1800))
    bool setRate(int debt, Money value);
    std::int32_t income() const;
    void setIncome(std::int32_t units);
    // All of the above in one pass.
    BudgetFigures figures() const;

    bool operator==(const BudgetRecord &) const = default;

private:
    std::array<std::uint8_t, kRecordSize> m_bytes {};
};

} // namespace tfx
