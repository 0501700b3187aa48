// The forgiving form of a text that the word book search compares when the
// user asks it not to tell tones and vowel lengths apart ("声調・長音を区別しない").
//
// A learner often does not know a word's tone mark or vowel length, so both
// the text searched for and every field searched are folded the same way:
//   - dropped: the Thai marks U+0E47 to U+0E4C (tone marks, mai taikhu,
//     thanthakhat), the Lao tone marks U+0EC8 to U+0ECB, the Myanmar
//     U+1037, U+1038 and U+103A, the IPA tone diacritics (combining grave,
//     acute, circumflex, macron, double acute, caron, double grave), the tone
//     letters U+02E5 to U+02E9 and the length marks U+02D0 and U+02D1;
//   - a precomposed Latin letter carrying such a diacritic becomes its letter
//     without it ("ǎ" "á" "ā" "ő" are "a" "a" "a" "o"; "ǜ" is "ü");
//   - Latin capitals become small letters.
// Everything else is kept as it is, so that a text with nothing to fold is
// its own folded form. The result list shows whole fields, never where in
// a field a hit lies, so no map back to the unfolded text is kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "lib/TextFile.h"

namespace tess {

// The folded form of `text`.
std::u16string FoldForSearch(std::u16string_view text);

// Writes the folded form of the `count` units from `pos` into `out` and
// returns true; returns false, leaving `out` alone, when none of them folds
// (the units are then their own folded form). The search reuses `out` for
// every field, so folding a field allocates nothing once it is big enough,
// and a field with nothing to fold is not copied at all.
bool FoldForSearch(std::u16string_view text, std::u16string& out);
bool FoldForSearch(const Utf16LEUnits& units, std::size_t pos, std::size_t count, std::u16string& out);

}  // namespace tess
