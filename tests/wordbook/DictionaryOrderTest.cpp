// Dictionary order against words in the order printed dictionaries give
// them: for each script, every word's key sorts before the next word's, and
// sorting the list by key from any starting order gives the list back.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "lib/TextFile.h"
#include "wordbook/DictionaryOrder.h"

namespace tess {
namespace {

using Words = std::vector<std::u16string>;

std::vector<std::u16string> SortedByKey(Words words) {
    std::sort(words.begin(), words.end(), [](const std::u16string& a, const std::u16string& b) {
        return DictionaryKey(a) < DictionaryKey(b);
    });
    return words;
}

struct DictionaryList {
    const char* script;
    Words words;
};

const DictionaryList kDictionaries[] = {
    // Consonants before vowels (กก before กะ), vowels in ะ ั า ำ ิ ี ุ ู order,
    // a leading vowel after its consonant and after the following vowels,
    // a word without a mark before the same word with one, ฤ after ร, ฦ after ล.
    {"Thai",
     {u"ก",  u"ก็",  u"กก", u"กง",  u"กด", u"กบ",  u"กะ",    u"กัก",   u"กา", u"ก่า", u"ก้า",  u"กาก", u"กำ",
      u"กิน", u"กี่",  u"กุ้ง", u"กู",   u"เก", u"เก้า", u"เกาหลี", u"เกาะ", u"แก", u"แก่", u"โก",  u"ใกล้", u"ไก่",
      u"ข",  u"ขา", u"ร",  u"รวม", u"ฤ",  u"ฤดู",  u"ล",     u"ลา",   u"ฦ",  u"ว",  u"เสน", u"เส้น", u"ฮ"}},
    // The same for Lao, in the Lao alphabet (ສ after ຈ); ໜ and ໝ under ຫ.
    {"Lao",
     {u"ກາ", u"ກ່າ", u"ກ້າ", u"ເກ", u"ແກ", u"ໂກ", u"ໄກ", u"ຂາ", u"ຈາ", u"ສາ", u"ຊາ", u"ໜາ", u"ໝາ", u"ຫວານ",
      u"ອາ"}},
    // A consonant, its vowels, then its subscripts.
    {"Khmer", {u"ក", u"កក", u"កា", u"កិ", u"កុ", u"កើ", u"ក្រ", u"ខ", u"គ"}},
    // A consonant, its vowels (the high tone after the plain), then its medials.
    {"Myanmar", {u"က", u"ကာ", u"ကား", u"ကိ", u"ကု", u"ကူ", u"ကျ", u"ကြ", u"ခ", u"ဂ"}},
    // ё as е, й after и.
    {"Cyrillic",
     {u"арбуз", u"банк", u"вода", u"год",  u"дом", u"еда",  u"ёж",   u"ель",  u"жук", u"зуб", u"игра",
      u"йод",   u"кот",  u"лес",  u"мир",  u"нос", u"окно", u"парк", u"рыба", u"сок", u"сын", u"там",
      u"утро",  u"флаг", u"хлеб", u"цирк", u"час", u"шар",  u"щи",   u"эхо",  u"юг",  u"язык"}},
    // Base letters first, each IPA letter after the Latin one it comes from;
    // diacritics and modifier letters only then.
    {"IPA", {u"a",  u"ã",  u"aː",  u"ab", u"ɑ",  u"b",  u"ba", u"bʰa", u"ɓa", u"də",
             u"dɛ", u"ka", u"kʰa", u"na", u"ŋa", u"sa", u"ʃa", u"ta",  u"θa", u"ʔa"}},
    // Gojūon; hiragana before katakana, plain before voiced before
    // semi-voiced, large before small, ー as the vowel it lengthens.
    {"kana", {u"あ",   u"ア",   u"あい", u"アイス", u"あお", u"か",     u"が",     u"かあ",
              u"カー", u"かい", u"がい", u"きや",   u"きゃ", u"きゅう", u"キュー", u"さ",
              u"は",   u"ば",   u"ぱ",   u"ひ",     u"わ",   u"を",     u"ん"}},
};

TEST(DictionaryOrder, EachScriptSortsAsItsDictionary) {
    std::mt19937 random(7);
    for (const DictionaryList& list : kDictionaries) {
        SCOPED_TRACE(list.script);
        for (std::size_t i = 0; i + 1 < list.words.size(); ++i) {
            EXPECT_LT(DictionaryKey(list.words[i]), DictionaryKey(list.words[i + 1]))
                << Utf16ToUtf8(list.words[i]) << " before " << Utf16ToUtf8(list.words[i + 1]);
        }
        Words shuffled = list.words;
        std::reverse(shuffled.begin(), shuffled.end());
        EXPECT_EQ(SortedByKey(shuffled), list.words);
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        EXPECT_EQ(SortedByKey(shuffled), list.words);
    }
}

TEST(DictionaryOrder, CaseAndKanaKindDecideOnlyBetweenOtherwiseEqualWords) {
    struct Case {
        std::u16string before, after;
    };
    for (const Case& c : {
             Case{u"abc", u"Abc"},  // lower case first...
             Case{u"Abc", u"abd"},  // ...but letters before case
             Case{u"мир", u"Мир"},
             Case{u"Мир", u"мис"},
             Case{u"かき", u"カキ"},  // hiragana, katakana, half-width katakana
             Case{u"カキ", u"ｶｷ"},
             Case{u"ｶｷ", u"かく"},
         }) {
        EXPECT_LT(DictionaryKey(c.before), DictionaryKey(c.after))
            << Utf16ToUtf8(c.before) << " before " << Utf16ToUtf8(c.after);
    }
}

TEST(DictionaryOrder, TextItDoesNotNameKeepsCodePointOrder) {
    // Kanji, symbols, a lone surrogate and a long mark after no kana: what
    // the alphabets leave out sorts by code unit, after every letter.
    Words words = {u"鶏", u"一", u"ー", u"★", u"\xD800", u"\xDBFF\xDFFF", u"猫", u"€"};
    Words byCodeUnit = words;
    std::sort(byCodeUnit.begin(), byCodeUnit.end());
    EXPECT_EQ(SortedByKey(words), byCodeUnit);
    EXPECT_LT(DictionaryKey(u"ฮ"), DictionaryKey(u"一"));
    EXPECT_LT(DictionaryKey(u"ん"), DictionaryKey(u"一"));
}

TEST(DictionaryOrder, TextsThatWeighTheSameStillNeverTie) {
    // A precomposed letter and its decomposition weigh alike at every level;
    // the text itself decides, so a sort's result never depends on where the
    // words started.
    for (const auto& [composed, decomposed] :
         std::vector<std::pair<std::u16string, std::u16string>>{{u"é", u"e\u0301"}, {u"ёж", u"е\u0308ж"}}) {
        const std::u16string a = DictionaryKey(composed), b = DictionaryKey(decomposed);
        EXPECT_EQ(a.substr(0, a.size() - composed.size()), b.substr(0, b.size() - decomposed.size()));
        EXPECT_EQ(a < b, composed < decomposed);
    }
}

TEST(DictionaryOrder, LeadingVowelWithNoConsonantAfterItStaysWhereItIs) {
    // Nothing to move behind: the vowel weighs where it stands, and nothing
    // is read past the end of the text.
    for (const std::u16string text : {u"เ", u"กเ", u"เ่", u"เa", u"ເ"}) {
        const std::u16string key = DictionaryKey(text);
        EXPECT_EQ(key.substr(key.size() - text.size()), text);
    }
    EXPECT_LT(DictionaryKey(u"กะ"), DictionaryKey(u"กเ"));  // a vowel of ก, after ะ
    EXPECT_LT(DictionaryKey(u"ฮ"), DictionaryKey(u"เa"));   // a vowel, after every consonant
}

}  // namespace
}  // namespace tess
