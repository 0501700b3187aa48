/*
 * Tests WordListModel, which shows a loaded word book as a list. The direction swaps columns 0 and
 * 4, and a column click sorts the rows. Each entry also gets a text colour and a copy. The fixture
 * writes a book with WriteNewWordBook into a fake folder and loads it into the model's own store,
 * so the model sees what the file gives back. Free helpers are tested too: enabling actions by the
 * book's stage, clamping the number column's width, the sort question, and checking an audio name
 * before it is played.
 */
#include "wordbook/WordListModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/FakePlatform.h"

namespace tess {
namespace {

const std::u16string kFolder = u"C:\\books";

// Entry with only the foreign word, Japanese, phonetic and colour set; the other fields stay
// empty.
WordEntry Word(std::u16string foreign, std::u16string japanese, std::u16string phonetic = u"",
               std::u16string color = u"") {
    WordEntry e;
    e.foreignWord = std::move(foreign);
    e.japanese = std::move(japanese);
    e.phonetic = std::move(phonetic);
    e.textColor = std::move(color);
    return e;
}

class WordListModelTest : public ::testing::Test {
protected:
    void Open(const std::vector<WordEntry>& entries, const std::u16string& audioFolder = u"") {
        fake.CreateDirectories(kFolder);
        // Title "T", no note; audioFolder is passed through unchanged.
        ASSERT_TRUE(WriteNewWordBook(fake, kFolder + u"\\b.utx", u"T", u"", audioFolder, entries));
        ASSERT_EQ(list.Store().Load(fake, kFolder, u"b.utx").result, WordBookLoadResult::Loaded);
    }
    // Cell texts of one column, top row first. For kNoColumn these are the row numbers.
    std::vector<std::u16string> Column(int column) {
        std::vector<std::u16string> texts;
        for (std::size_t r = 0; r < list.RowCount(); ++r) texts.push_back(list.CellText(r, column));
        return texts;
    }
    FakePlatform fake;
    WordListModel list;
};

TEST_F(WordListModelTest, DirectionDecidesColumnsZeroAndFourAndTheirFonts) {
    Open({Word(u"ก", u"鶏", u"kɔː")});
    struct Case {
        bool foreignFirst;
        std::u16string caption0, caption4, text0, text4;
        CellFontKind font0, font4;
    };
    for (const Case& c : {Case{true, u"タイ語", u"日本語", u"ก", u"鶏", CellFontKind::Foreign,
                               CellFontKind::Japanese},
                          Case{false, u"日本語", u"タイ語", u"鶏", u"ก", CellFontKind::Japanese,
                               CellFontKind::Foreign}}) {
        // The foreign caption is the argument, and which of columns 0 and 4 shows it follows the
        // direction. Column 2 stays phonetic either way. The number column shows 1-based
        // positions, so row 0 reads "1".
        list.SetForeignFirst(c.foreignFirst);
        EXPECT_EQ(list.ColumnCaption(0, u"タイ語"), c.caption0);
        EXPECT_EQ(list.ColumnCaption(4, u"タイ語"), c.caption4);
        EXPECT_EQ(list.CellText(0, 0), c.text0);
        EXPECT_EQ(list.CellText(0, 4), c.text4);
        EXPECT_EQ(list.FontOf(0), c.font0);
        EXPECT_EQ(list.FontOf(4), c.font4);
        EXPECT_EQ(list.FontOf(2), CellFontKind::Phonetic);
        EXPECT_EQ(list.CellText(0, kNoColumn), u"1");
    }
}

TEST_F(WordListModelTest, FirstSortIsDescendingThenEachClickReverses) {
    Open({Word(u"b", u"い"), Word(u"c", u"あ"), Word(u"a", u"う")});
    list.SetForeignFirst(true);
    // The first click on a column sorts descending, and a second click on it reverses.
    ASSERT_TRUE(list.SortByColumn(4, fake));
    EXPECT_EQ(Column(4), (std::vector<std::u16string>{u"う", u"い", u"あ"}));
    ASSERT_TRUE(list.SortByColumn(4, fake));
    EXPECT_EQ(Column(4), (std::vector<std::u16string>{u"あ", u"い", u"う"}));
    // Another column starts descending again; the numbers follow the rows.
    ASSERT_TRUE(list.SortByColumn(0, fake));
    EXPECT_EQ(Column(0), (std::vector<std::u16string>{u"c", u"b", u"a"}));
    // Numbers are positions, not entry identities, so they read 1, 2, 3 after any sort. Sorting by
    // the number column is refused.
    EXPECT_EQ(Column(kNoColumn), (std::vector<std::u16string>{u"1", u"2", u"3"}));
    EXPECT_FALSE(list.SortByColumn(kNoColumn, fake));
}

TEST_F(WordListModelTest, OnlyTheForeignWordSortsWithoutCase) {
    // Ascending order (second click) of each column; "B" < "a" by code units.
    struct Case {
        bool foreignFirst;
        int column;
        std::vector<std::u16string> foreignOrder;
    };
    // Only the foreign column ignores case, so a sorts before B there. The Japanese column
    // compares code units, and "B" (0x42) comes before "a" (0x61). Column 0 is foreign only when
    // foreignFirst is true.
    for (const Case& c : {Case{true, 0, {u"a", u"B"}}, Case{false, 4, {u"a", u"B"}},
                          Case{false, 0, {u"B", u"a"}}, Case{true, 4, {u"B", u"a"}}}) {
        WordListModel fresh;
        // Each case starts from a new model, so no earlier click decides whether the first sort is
        // descending.
        list = std::move(fresh);
        Open({Word(u"a", u"a"), Word(u"B", u"B")});
        list.SetForeignFirst(c.foreignFirst);
        list.SortByColumn(c.column, fake);
        list.SortByColumn(c.column, fake);
        std::vector<std::u16string> order;
        for (std::size_t r = 0; r < list.RowCount(); ++r) order.push_back(list.Row(r).foreignWord);
        EXPECT_EQ(order, c.foreignOrder) << c.foreignFirst << " column " << c.column;
    }
}

TEST_F(WordListModelTest, DictionaryOrderOnlyWhenAskedAndTheJapaneseColumnByItsReading) {
    auto word = [](std::u16string foreign, std::u16string japanese, std::u16string kana) {
        WordEntry e = Word(std::move(foreign), std::move(japanese));
        e.kana = std::move(kana);
        return e;
    };
    const std::vector<WordEntry> book = {
        word(u"ชา", u"茶", u"ちゃ"),     word(u"เกาะ", u"島", u"しま"),
        word(u"ใกล้", u"近い", u""),  // no reading: its own text decides
        word(u"ไก่", u"鶏", u"ニワトリ"), word(u"กา", u"烏", u"からす"),
    };
    // The foreign words in ascending order (the second click) of a column.
    struct Case {
        bool dictionary, foreignFirst;
        int column;
        std::vector<std::u16string> order;
    };
    for (const Case& c : {
             // Off, as always: by code point, every leading vowel after every
             // consonant, and the Japanese column by its kanji: 島 烏 茶 近 鶏.
             Case{false, true, 0, {u"กา", u"ชา", u"เกาะ", u"ใกล้", u"ไก่"}},
             Case{false, true, 4, {u"เกาะ", u"กา", u"ชา", u"ใกล้", u"ไก่"}},
             Case{false, false, 0, {u"เกาะ", u"กา", u"ชา", u"ใกล้", u"ไก่"}},
             // On: เกาะ, ใกล้ and ไก่ under ก; the Japanese column by the
             // readings からす しま ちゃ ニワトリ, then 近い, which has none.
             Case{true, true, 0, {u"กา", u"เกาะ", u"ใกล้", u"ไก่", u"ชา"}},
             Case{true, true, 4, {u"กา", u"เกาะ", u"ชา", u"ไก่", u"ใกล้"}},
             Case{true, false, 0, {u"กา", u"เกาะ", u"ชา", u"ไก่", u"ใกล้"}},
             Case{true, false, 3, {u"ใกล้", u"กา", u"เกาะ", u"ชา", u"ไก่"}},  // no reading first
         }) {
        // The same seven-entry book is reloaded into a new model per case.
        list = WordListModel();
        Open(book);
        list.SetForeignFirst(c.foreignFirst);
        list.SetDictionaryOrder(c.dictionary);
        ASSERT_TRUE(list.SortByColumn(c.column, fake));
        std::vector<std::u16string> order;
        for (std::size_t r = 0; r < list.RowCount(); ++r) order.push_back(list.Row(r).foreignWord);
        // The first click's order must be the exact reverse of the ascending order given in the
        // case.
        EXPECT_EQ(order, std::vector<std::u16string>(c.order.rbegin(), c.order.rend()))
            << "descending: " << c.dictionary << c.foreignFirst << " column " << c.column;
        ASSERT_TRUE(list.SortByColumn(c.column, fake));
        order.clear();
        for (std::size_t r = 0; r < list.RowCount(); ++r) order.push_back(list.Row(r).foreignWord);
        EXPECT_EQ(order, c.order) << c.dictionary << c.foreignFirst << " column " << c.column;
    }
}

TEST_F(WordListModelTest, TextColourIsTheValidCodeElseTheDefault) {
    Open({Word(u"a", u"", u"", u"#FF0000"), Word(u"b", u"", u"", u"#ff0000"),
          Word(u"c", u"", u"", u"#F00")});
    // Only six upper-case hex digits after # count as a colour. Lower-case digits and the
    // three-digit form fall back to the window text colour.
    EXPECT_EQ(list.TextColorOf(0), MakeColor(255, 0, 0));
    EXPECT_EQ(list.TextColorOf(1), kWindowTextColor);
    EXPECT_EQ(list.TextColorOf(2), kWindowTextColor);
}

TEST_F(WordListModelTest, DoubleClickCopyMakesStoredLineBreaksReal) {
    Open({Word(u"ก#$0Dข", u"", u"kɔː")});
    // The stored #$0D in the foreign word comes out as CR LF in the copy.
    EXPECT_EQ(list.CopyOf(0), (WordCopy{u"kɔː", u"ก\r\nข", u""}));
}

TEST(WordBookActions, FollowTheStageOfTheOpenBook) {
    using A = WordBookAction;
    // These actions need only an open book.
    for (A a : {A::RegWord, A::DeleteWB, A::ChWBProp, A::CloseWB, A::JumpWord}) {
        EXPECT_FALSE(WordBookActionEnabled(a, WordBookStage::NoBook));
        EXPECT_TRUE(WordBookActionEnabled(a, WordBookStage::BookOpened));
        EXPECT_TRUE(WordBookActionEnabled(a, WordBookStage::WordClicked));
    }
    // These act on one word, so they also need a clicked word.
    for (A a : {A::ModWord, A::DeleteWord, A::MoveWord, A::ChColor}) {
        EXPECT_FALSE(WordBookActionEnabled(a, WordBookStage::NoBook));
        EXPECT_FALSE(WordBookActionEnabled(a, WordBookStage::BookOpened));
        EXPECT_TRUE(WordBookActionEnabled(a, WordBookStage::WordClicked));
    }
}

TEST(WordListColumns, NoColumnStaysBetweenFiftyAndHundredAndSortAsksByCaption) {
    // Widths are held between 50 and 100: 10 becomes 50, 300 becomes 100, and 70 stays.
    EXPECT_EQ(ClampNoColumnWidth(10), 50);
    EXPECT_EQ(ClampNoColumnWidth(70), 70);
    EXPECT_EQ(ClampNoColumnWidth(300), 100);
    EXPECT_EQ(SortQuestion(u"発音記号"),
              u"項目「発音記号」でソートします。ソートをすると順番は元に戻りませんがソートをしますか？");
}

struct AudioCase {
    const char16_t* name;
    bool playable;
};

class PlayableAudioTest : public ::testing::TestWithParam<AudioCase> {};

TEST_P(PlayableAudioTest, OnlyAPlainAudioFileInTheFolderPlays) {
    // The folder holds audio and non-audio names, with one file outside the folder and one in a
    // subfolder. A path is given only for a plain name with an audio extension, compared without
    // case, that exists directly in the folder.
    FakePlatform fake;
    const std::u16string folder = u"C:\\audio";
    for (const char16_t* f : {u"a.mp3", u"b.WAV", u"c.exe", u"d", u"..mp3"})
        fake.PutFile(folder + u"\\" + f, "x");
    fake.PutFile(u"C:\\evil.mp3", "x");
    fake.PutFile(folder + u"\\sub\\e.mp3", "x");
    const AudioCase& c = GetParam();
    const std::optional<std::u16string> path = PlayableAudioPath(fake, folder, c.name);
    EXPECT_EQ(path.has_value(), c.playable);
    if (path) {
        EXPECT_EQ(*path, folder + u"\\" + c.name);
    }
}

// Each rejected name exists in the fake files where it points, except missing.mp3 and the empty
// name. So refusal here comes from the name's shape, not from a missing file.
INSTANTIATE_TEST_SUITE_P(
    Names, PlayableAudioTest,
    ::testing::Values(AudioCase{u"a.mp3", true}, AudioCase{u"b.WAV", true},
                      AudioCase{u"c.exe", false},          // a program
                      AudioCase{u"d", false},              // no audio type
                      AudioCase{u"missing.mp3", false},    // not there
                      AudioCase{u"..\\evil.mp3", false},   // out of the folder
                      AudioCase{u"..mp3", false},          // ".." anywhere
                      AudioCase{u"sub\\e.mp3", false},     // a folder part
                      AudioCase{u"sub/e.mp3", false},
                      AudioCase{u"C:\\evil.mp3", false},   // a drive
                      AudioCase{u"", false}));

}  // namespace
}  // namespace tess
