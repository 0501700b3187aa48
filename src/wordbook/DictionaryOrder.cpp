#include "wordbook/DictionaryOrder.h"

#include <array>
#include <cstdint>
#include <memory>

#include "wordbook/DictionaryOrderTables.h"

namespace tess {

namespace {

// Level separator, below every weight, so a key that runs out first at a
// level sorts first.
constexpr char16_t kLevelEnd = 1;
// A letter's own secondary and tertiary weight.
constexpr char16_t kPlainWeight = 2;
// Unnamed characters weigh from here, above every generated weight.
constexpr char16_t kUnnamedBase = 0x4000;

// Every UTF-16 unit's entry, or null: looked up once per character of every
// key, so made once as a direct index.
class EntryIndex {
public:
    EntryIndex() : index_(std::make_unique<std::array<std::uint16_t, 0x10000>>()) {
        index_->fill(0);
        for (std::size_t i = 0; i < kOrderEntryCount; ++i)
            (*index_)[kOrderEntries[i].unit] = static_cast<std::uint16_t>(i + 1);
    }
    const OrderEntry* Find(char16_t unit) const {
        const std::uint16_t i = (*index_)[unit];
        return i ? &kOrderEntries[i - 1] : nullptr;
    }

private:
    std::unique_ptr<std::array<std::uint16_t, 0x10000>> index_;
};

const EntryIndex& Index() {
    static const EntryIndex index;
    return index;
}

struct Levels {
    std::u16string primary, secondary, tertiary;

    void Letter(char16_t weight, char16_t tertiaryWeight) {
        primary += weight;
        secondary += kPlainWeight;
        tertiary += tertiaryWeight;
    }
    // Two primary weights keep the unit's order: the high part, then the low.
    void Unnamed(char16_t unit) {
        primary += static_cast<char16_t>(kUnnamedBase + (unit >> 4));
        primary += static_cast<char16_t>(kPlainWeight + (unit & 0xF));
        secondary += kPlainWeight;
        tertiary += kPlainWeight;
    }
};

}  // namespace

std::u16string DictionaryKey(std::u16string_view text) {
    const EntryIndex& index = Index();
    Levels levels;
    levels.primary.reserve(text.size() + 2);
    levels.secondary.reserve(text.size());
    levels.tertiary.reserve(text.size());
    char16_t lastVowel = 0;  // what a ー here would weigh as

    auto weigh = [&](char16_t unit, const OrderEntry* e) {
        if (!e) {
            levels.Unnamed(unit);
            lastVowel = 0;
            return;
        }
        if (e->kind == static_cast<std::uint8_t>(OrderKind::LongMark)) {
            if (lastVowel)
                levels.Letter(lastVowel, e->tertiary);
            else
                levels.Unnamed(unit);
        } else {
            if (e->primary) levels.Letter(e->primary, e->tertiary);
            if (e->primary2) levels.Letter(e->primary2, e->tertiary);
            // A mark leaves the kana before it lengthenable (ガ is カ and ゛).
            if (e->primary) lastVowel = e->lengthens;
        }
        if (e->secondary1) levels.secondary += e->secondary1;
        if (e->secondary2) levels.secondary += e->secondary2;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const OrderEntry* e = index.Find(unit);
        if (e && e->kind == static_cast<std::uint8_t>(OrderKind::LeadingVowel) && i + 1 < text.size()) {
            const OrderEntry* next = index.Find(text[i + 1]);
            if (next && next->kind == static_cast<std::uint8_t>(OrderKind::Consonant)) {
                weigh(text[i + 1], next);
                weigh(unit, e);
                ++i;
                continue;
            }
        }
        weigh(unit, e);
    }

    std::u16string key;
    key.reserve(levels.primary.size() + levels.secondary.size() + levels.tertiary.size() + text.size() + 3);
    key += levels.primary;
    key += kLevelEnd;
    key += levels.secondary;
    key += kLevelEnd;
    key += levels.tertiary;
    key += kLevelEnd;
    key += text;
    return key;
}

}  // namespace tess
