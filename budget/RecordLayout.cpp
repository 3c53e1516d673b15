// Lookup of the record layout by field name, through a hash table built at compile time.
#include "budget/RecordLayout.h"

#include <array>
#include <cstdint>

namespace tfx {

namespace {

constexpr std::uint32_t hashName(std::string_view name)
{
    std::uint32_t h = 2166136261u; // FNV-1a
    for (char c : name)
        h = (h ^ std::uint8_t(c)) * 16777619u;
    return h;
}

// Open addressing; four times the fields keeps the probe sequences short.
constexpr std::size_t kSlots = 512;

// Names are at most 11 characters: comparing inline beats a call to memcmp.
constexpr bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

struct NameTable
{
    std::array<std::int16_t, kSlots> slot {};
    constexpr NameTable()
    {
        for (auto &s : slot)
            s = -1;
        for (std::size_t i = 0; i < std::size(kRecordLayout); ++i) {
            std::size_t h = hashName(kRecordLayout[i].name) % kSlots;
            while (slot[h] != -1)
                h = (h + 1) % kSlots;
            slot[h] = std::int16_t(i);
        }
    }
    constexpr const FieldDef *find(std::string_view name) const
    {
        for (std::size_t h = hashName(name) % kSlots; slot[h] != -1; h = (h + 1) % kSlots) {
            if (sameName(kRecordLayout[slot[h]].name, name))
                return &kRecordLayout[slot[h]];
        }
        return nullptr;
    }
};

constexpr NameTable kNameTable;

} // namespace

std::span<const FieldDef> recordFields()
{
    return kRecordLayout;
}

const FieldDef *findField(std::string_view name)
{
    return kNameTable.find(name);
}

} // namespace tfx
