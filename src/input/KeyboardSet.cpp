/*
 * Owns the three keyboards of one keyboard area and sends page-numbered requests to the right one.
 * Build creates all three together, so Built can test the romaji page alone. Every other method
 * switches on the page and returns an empty value when that keyboard is not built or the page is
 * not one of the three constants.
 */
#include "input/KeyboardSet.h"

#include "input/AccessibleParts.h"
#include "input/InputTables.h"
#include "lib/Charsets.h"

namespace tess {

// Calling Build again replaces all three keyboards and destroys the old ones, so any pointer taken
// earlier from Romaji, Phonetic, Ime or Of is no longer valid.
void KeyboardSet::Build(int sheetWidth, int sheetHeight, const InputTables& tables,
                        Settings& settings, Platform& platform, KeyboardHost host) {
    romaji_ = std::make_unique<TriggerKeyboard>(InputSide::Foreign, sheetWidth, sheetHeight,
                                                tables.GaCandTable, settings, host);
    phonetic_ = std::make_unique<TriggerKeyboard>(InputSide::Phonetic, sheetWidth, sheetHeight,
                                                  tables.PhCandTable, settings, host);
    // The MS IME page is always built for the Thai charset, whatever the tables hold.
    ime_ = std::make_unique<MsImeKeyboard>(sheetWidth, sheetHeight, kThaiCharset, settings,
                                           platform, host);
}

std::vector<AccessibleCell> KeyboardSet::AccessParts(int page, const NameTable& thaiNames) const {
    switch (page) {
        case kRomaji: return romaji_ ? TriggerKeyboardAccess(*romaji_) : std::vector<AccessibleCell>{};
        case kMsIme: return ime_ ? MsImeKeyboardAccess(*ime_, thaiNames) : std::vector<AccessibleCell>{};
        case kPhonetic: return phonetic_ ? TriggerKeyboardAccess(*phonetic_) : std::vector<AccessibleCell>{};
        default: return {};
    }
}

const KeyboardCells* KeyboardSet::Of(int page) const {
    switch (page) {
        case kRomaji: return romaji_.get();
        case kMsIme: return ime_.get();
        case kPhonetic: return phonetic_.get();
        default: return nullptr;
    }
}

KeyboardBackground KeyboardSet::BackgroundOf(int page) const {
    switch (page) {
        case kRomaji: return romaji_ ? romaji_->Background() : KeyboardBackground{};
        case kMsIme: return ime_ ? ime_->Background() : KeyboardBackground{};
        case kPhonetic: return phonetic_ ? phonetic_->Background() : KeyboardBackground{};
        default: return {};
    }
}

// An unknown page or an unbuilt keyboard gives a default KeyboardClick, which the header calls no
// action.
KeyboardClick KeyboardSet::Click(int page, std::size_t cell) {
    switch (page) {
        case kRomaji: return romaji_ ? romaji_->Click(cell) : KeyboardClick{};
        case kMsIme: return ime_ ? ime_->Click(cell) : KeyboardClick{};
        case kPhonetic: return phonetic_ ? phonetic_->Click(cell) : KeyboardClick{};
        default: return {};
    }
}

}  // namespace tess
