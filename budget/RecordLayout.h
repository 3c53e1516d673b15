// The stored layout of the budget record: every field's name, type, offset and width, in record order.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

namespace tfx {

// Describes the budget record as a constexpr table of names, types, offsets and widths, with this
// constant as the length of the whole record. Both lookups return pointers into that one table:
// layoutField() scans it from the front, while findField() goes through a hash table built from
// it. The size is also part of the document format: RecordStore writes it into the CHECK of
// budget_record and into the format row, and compares both on opening. With another value here,
// existing documents would be refused with InvalidRecordDeclaration.
inline constexpr int kRecordSize = 13982;

// Long entries take 4 bytes and Byte entries 1, while Decimal and String vary, so their width must
// come from the entry. A Group spans the entries after it: CREATED covers bytes 675 to 682, which
// are CREATEDDATE (675 to 678) and CREATEDTIME (679 to 682). Adding up all the widths would
// therefore count those bytes twice.
enum class FieldType { Decimal, Long, Byte, String, Group };

// The table fills these members by position, so their order must match its rows.
struct FieldDef
{
    // Views a string literal in the table, so it stays valid for the whole run. The match is exact
    // and case-sensitive.
    std::string_view name;
    // Take the type from here and not from the name: TITLE and AUTHOR, for instance, are 4-byte
    // Decimals.
    FieldType type;
    // Counted in bytes from 0 at the start of the record.
    int offset;
    // The field ends before offset + width: E21 at 165 with 7 bytes fills 165 to 171, and E22
    // starts at 172.
    int width; // bytes
};

// The stored layout, in record order; groups occupy no bytes of their own. These offsets and widths
// are the byte format of every stored document: change none of them.
inline constexpr FieldDef kRecordLayout[] = {
    {"TITLE", FieldType::Decimal, 0, 4},
    {"INCOME", FieldType::Long, 4, 4},
    {"DT1", FieldType::Decimal, 8, 8},
    {"DT2", FieldType::Decimal, 16, 8},
    {"DT3", FieldType::Decimal, 24, 8},
    {"DT4", FieldType::Decimal, 32, 8},
    {"DT5", FieldType::Decimal, 40, 8},
    {"DT6", FieldType::Decimal, 48, 8},
    {"DT7", FieldType::Decimal, 56, 8},
    {"DT8", FieldType::Decimal, 64, 8},
    {"DT9", FieldType::Decimal, 72, 8},
    {"DT10", FieldType::Decimal, 80, 8},
    {"DR1", FieldType::Decimal, 88, 4},
    {"DR2", FieldType::Decimal, 92, 4},
    {"DR3", FieldType::Decimal, 96, 4},
    {"DR4", FieldType::Decimal, 100, 4},
    {"DR5", FieldType::Decimal, 104, 4},
    {"DR6", FieldType::Decimal, 108, 4},
    {"DR7", FieldType::Decimal, 112, 4},
    {"DR8", FieldType::Decimal, 116, 4},
    {"DR9", FieldType::Decimal, 120, 4},
    {"DR10", FieldType::Decimal, 124, 4},
    {"C1", FieldType::Byte, 128, 1},
    {"C2", FieldType::Byte, 129, 1},
    {"C3", FieldType::Byte, 130, 1},
    {"C4", FieldType::Byte, 131, 1},
    {"C5", FieldType::Byte, 132, 1},
    {"C6", FieldType::Byte, 133, 1},
    {"C7", FieldType::Byte, 134, 1},
    {"C8", FieldType::Byte, 135, 1},
    {"C9", FieldType::Byte, 136, 1},
    {"C10", FieldType::Byte, 137, 1},
    {"C11", FieldType::Byte, 138, 1},
    {"C12", FieldType::Byte, 139, 1},
    {"C13", FieldType::Byte, 140, 1},
    {"C14", FieldType::Byte, 141, 1},
    {"C15", FieldType::Byte, 142, 1},
    {"C21", FieldType::Byte, 143, 1},
    {"C22", FieldType::Byte, 144, 1},
    {"C23", FieldType::Byte, 145, 1},
    {"C24", FieldType::Byte, 146, 1},
    {"C25", FieldType::Byte, 147, 1},
    {"C26", FieldType::Byte, 148, 1},
    {"C27", FieldType::Byte, 149, 1},
    {"C28", FieldType::Byte, 150, 1},
    {"C29", FieldType::Byte, 151, 1},
    {"C210", FieldType::Byte, 152, 1},
    {"C211", FieldType::Byte, 153, 1},
    {"C212", FieldType::Byte, 154, 1},
    {"C213", FieldType::Byte, 155, 1},
    {"C214", FieldType::Byte, 156, 1},
    {"C215", FieldType::Byte, 157, 1},
    {"E1", FieldType::Decimal, 158, 7},
    {"E21", FieldType::Decimal, 165, 7},
    {"E22", FieldType::Decimal, 172, 7},
    {"E23", FieldType::Decimal, 179, 7},
    {"E24", FieldType::Decimal, 186, 7},
    {"E25", FieldType::Decimal, 193, 7},
    {"E26", FieldType::Decimal, 200, 7},
    {"E27", FieldType::Decimal, 207, 7},
    {"E28", FieldType::Decimal, 214, 7},
    {"E29", FieldType::Decimal, 221, 7},
    {"E210", FieldType::Decimal, 228, 7},
    {"E211", FieldType::Decimal, 235, 7},
    {"E212", FieldType::Decimal, 242, 7},
    {"E213", FieldType::Decimal, 249, 7},
    {"E214", FieldType::Decimal, 256, 7},
    {"E215", FieldType::Decimal, 263, 7},
    {"E2", FieldType::Decimal, 270, 7},
    {"E3", FieldType::Decimal, 277, 7},
    {"E4", FieldType::Decimal, 284, 7},
    {"E5", FieldType::Decimal, 291, 7},
    {"E6", FieldType::Decimal, 298, 7},
    {"E7", FieldType::Decimal, 305, 7},
    {"E8", FieldType::Decimal, 312, 7},
    {"E9", FieldType::Decimal, 319, 7},
    {"E10", FieldType::Decimal, 326, 7},
    {"E11", FieldType::Decimal, 333, 7},
    {"E12", FieldType::Decimal, 340, 7},
    {"E13", FieldType::Decimal, 347, 7},
    {"E14", FieldType::Decimal, 354, 7},
    {"E15", FieldType::Decimal, 361, 7},
    {"BUYDATE", FieldType::Decimal, 368, 4},
    {"BUYPRICE", FieldType::Decimal, 372, 4},
    {"GIVENTO", FieldType::Decimal, 376, 4},
    {"DATEGIVEN", FieldType::Decimal, 380, 4},
    {"CATEGORY", FieldType::Decimal, 384, 4},
    {"AUTHOR", FieldType::Decimal, 388, 4},
    {"REVIEW", FieldType::Decimal, 392, 4},
    {"LOCATION", FieldType::Decimal, 396, 4},
    {"LENGTH", FieldType::Decimal, 400, 4},
    {"EDITION", FieldType::Decimal, 404, 4},
    {"VALUE", FieldType::Decimal, 408, 4},
    {"ISBN", FieldType::Decimal, 412, 4},
    {"COPYDATE", FieldType::Decimal, 416, 4},
    {"PRINTDATE", FieldType::Decimal, 420, 4},
    {"CUSTOM1", FieldType::Decimal, 424, 4},
    {"PUBLISHER", FieldType::Decimal, 428, 4},
    {"CUSTOM2", FieldType::Decimal, 432, 4},
    {"CONDITION", FieldType::Decimal, 436, 4},
    {"RATING", FieldType::Decimal, 440, 4},
    {"LENTTO", FieldType::String, 444, 80},
    {"DATELENT", FieldType::String, 524, 30},
    {"GRAPHICFILE", FieldType::String, 554, 120},
    {"DELETED", FieldType::Byte, 674, 1},
    {"CREATED", FieldType::Group, 675, 8},
    {"CREATEDDATE", FieldType::Long, 675, 4},
    {"CREATEDTIME", FieldType::Long, 679, 4},
    {"CHANGED", FieldType::Group, 683, 8},
    {"CHANGEDDATE", FieldType::Long, 683, 4},
    {"CHANGEDTIME", FieldType::Long, 687, 4},
    {"AUTHORKEY", FieldType::String, 691, 80},
    {"STAR2KEY", FieldType::String, 771, 80},
    {"STAR3KEY", FieldType::String, 851, 80},
    {"TITLEKEY", FieldType::String, 931, 50},
    {"LISTBYSTARS", FieldType::Byte, 981, 1},
    {"CONTENTS", FieldType::String, 982, 5000},
    {"CAST", FieldType::String, 5982, 8000},
};

// Counts the two groups too, so 116 entries have bytes of their own. The hash table in
// RecordLayout.cpp needs fewer entries than its 512 slots, because a probe for an unknown name
// stops only at an empty slot.
static_assert(std::size(kRecordLayout) == 118);
// Checks the end of the last entry only: CAST gives 5982 + 8000 = 13982. Offsets further up have
// to be kept right by hand.
static_assert(
    kRecordLayout[std::size(kRecordLayout) - 1].offset + kRecordLayout[std::size(kRecordLayout) - 1].width
    == kRecordSize);

// The record layout, in record order (118 fields, groups included).
std::span<const FieldDef> recordFields();
// Looks a field up by its short name ("E21", "DR3", "INCOME"); nullptr when there is none.
const FieldDef *findField(std::string_view name);

// The same lookup for code that fixes its fields at compile time; findField() is the fast one at run time.
constexpr const FieldDef *layoutField(std::string_view name)
{
    // Bound by reference because the address of the entry is returned; a copy would leave the
    // caller with a pointer to a dead local.
    for (const FieldDef &field : kRecordLayout) {
        // Compares whole names, so "E2" passes over E21 to E215, which come before it in the
        // table.
        if (field.name == name)
            return &field;
    }
    // In a constant expression, dereferencing this null stops the build, so a misspelt name shows
    // up there; a call at run time has to test for it.
    return nullptr;
}

} // namespace tfx
