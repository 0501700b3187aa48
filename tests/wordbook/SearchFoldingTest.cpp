/*
 * Tests FoldForSearch, which lowers Latin case and removes tone marks, IPA length and tone
 * letters, and Thai, Lao and Myanmar marks, while other marks, Khmer and Japanese stay as they
 * are. Each parameter case runs two overloads and expects them to agree: one folds a whole string,
 * the other folds a span of UTF-16 LE units taken from a book's bytes. The forms that write to an
 * out-string return whether anything changed and write out only in that case.
 */
#include <gtest/gtest.h>

#include <string>

#include "lib/TextFile.h"
#include "wordbook/SearchFolding.h"

namespace tess {
namespace {

struct FoldCase {
    const char* name;
    std::u16string text;
    std::u16string folded;
};

// The bytes of `text` as a word book stores it (UTF-16 LE).
std::string Utf16LEBytes(const std::u16string& text) {
    // Low byte first, then high byte: u'a' (0x0061) becomes 61 00.
    std::string bytes;
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

class SearchFoldingTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(SearchFoldingTest, FoldsTheTextAndTheSameUnitsReadFromAFile) {
    const FoldCase& c = GetParam();
    EXPECT_EQ(Utf16ToUtf8(FoldForSearch(c.text)), Utf16ToUtf8(c.folded));
    // The search folds a field where it lies in the book's bytes.
    const std::string bytes = "xx" + Utf16LEBytes(c.text) + "yy";
    std::u16string out = u"old";
    const bool folded = FoldForSearch(Utf16LEUnits(bytes), 1, c.text.size(), out);
    // True only when folding changed the text; for Empty and the cases that stay unchanged, out
    // must keep "old".
    EXPECT_EQ(folded, c.folded != c.text);
    EXPECT_EQ(Utf16ToUtf8(out), Utf16ToUtf8(folded ? c.folded : u"old"));
}

// The lambda turns each case's name into the test's suffix, so each name must be a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchFoldingTest,
    ::testing::Values(FoldCase{"ThaiToneMarks", u"ไม่ ไม้ โต๊ะ ก๋วย", u"ไม ไม โตะ กวย"},
                      FoldCase{"ThaiMaiTaikhuAndThanthakhat", u"ก็ การ์ตูน", u"ก การตูน"},
                      FoldCase{"ThaiVowelsStay", u"นำ เสือ กิน", u"นำ เสือ กิน"},
                      FoldCase{"LaoToneMarks", u"ແມ່ນ ນ້ຳ ກ໊າ ກ໋າ", u"ແມນ ນຳ ກາ ກາ"},
                      FoldCase{"MyanmarDotBelowVisargaAsat", u"မြန်မာ ကား ကို့", u"မြနမာ ကာ ကို"},
                      FoldCase{"KhmerAndJapaneseStay", u"ខ្មែរ 日本語「水」", u"ខ្មែរ 日本語「水」"},
                      FoldCase{"IpaLengthAndToneLetters", u"náːm kʰaˑ tʰa˥˩ ma˧", u"nam kʰa tʰa ma"},
                      FoldCase{"PrecomposedToneVowels", u"á à â ǎ ā ő ȁ ế ḿ ǹ", u"a a a a a o a e m n"},
                      FoldCase{"CombiningToneMarks",
                               u"a\u0301 e\u0300 i\u0302 o\u030C u\u0304 o\u030B a\u030F", u"a e i o u o a"},
                      FoldCase{"OtherMarksStay", u"ñ ü ǜ ơ ờ ạ", u"ñ ü ü ơ ơ ạ"},
                      FoldCase{"LatinCase", u"Bangkok ÁNH Ǎ Ü İ ɛ Ɛ", u"bangkok anh a ü i ɛ ɛ"},
                      FoldCase{"MarksAlone", u"่้ː˥\u0301", u""}, FoldCase{"Empty", u"", u""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SearchFolding, AFieldWithNothingToFoldIsNotCopied) {
    std::u16string out = u"kept";
    // Nothing to fold, so the call returns false and the earlier contents of out survive.
    EXPECT_FALSE(FoldForSearch(u"สวัสดี こんにちは 123", out));
    EXPECT_EQ(out, u"kept");
    // A tone mark on the last letter is enough for the call to return true and overwrite out.
    EXPECT_TRUE(FoldForSearch(u"สวัสดี่", out));
    EXPECT_EQ(out, u"สวัสดี");
}

}  // namespace
}  // namespace tess
