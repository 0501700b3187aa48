// Dictionary order: the word list's column sort as printed dictionaries order
// words, when "辞書順で並べ替える" is on (Settings::DicSortFlg). Sorting by
// code point puts every Thai word that begins with เ แ โ ใ ไ after all the
// others; here a word is compared letter by letter first, its marks next and
// its case or kana kind last, in the alphabets of the scripts the program
// serves (Thai, Lao, Myanmar, Khmer, Cyrillic, Latin and IPA, kana).
//
// A sort makes one key per word (DictionaryKey) and compares keys as plain
// UTF-16 strings, so a million words cost a million keys, not a collation per
// comparison. A key holds three levels and, last, the text itself, so words
// that weigh the same keep their code-point order and no two different texts
// compare equal:
//   primary    letters. Thai and Lao leading vowels weigh after the consonant
//              they precede (เกาะ under ก, after กา). Khmer subscripts (coeng
//              and consonant) and Myanmar medials weigh after every vowel, so
//              a consonant's clusters follow all its plain syllables. Kana in
//              gojūon order, hiragana and katakana alike; ー weighs as the
//              vowel it lengthens (カー as カア) and, after no kana, after
//              every named letter.
//   secondary  tone marks and other marks (ไม้ไต่คู้, ทัณฑฆาต, ่ ้ ...), accents
//              (ё is е with a diaeresis), IPA diacritics and modifier letters,
//              kana voicing marks, small kana, ー: a word without them comes
//              before the same word with them.
//   tertiary   lower case before upper case, hiragana before katakana before
//              half-width katakana.
// A character the tables do not name (kanji, most symbols) weighs by its code
// unit, after every named one, so text of those alone sorts as it does
// without the option.
#pragma once

#include <string>
#include <string_view>

namespace tess {

// The key of `text`: two texts' keys compare (as std::u16string) as the
// texts do in dictionary order.
std::u16string DictionaryKey(std::u16string_view text);

}  // namespace tess
