// What the word and book dialogs change in the open book, and what a failed
// write leaves: the file whole and the list showing it.
#include <gtest/gtest.h>

#include "app/MainWindowFixture.h"
#include "wordbook/WordBookFile.h"
#include "wordbook/WordBooks.h"
#include "wordbook/WordImport.h"

namespace tess {
namespace {

// Builds an entry with the given foreign word, 訳 in the fourth field and the colour, empty by
// default, in the last; the other fields given here are empty.
WordEntry Word(const std::u16string& foreign, const std::u16string& color = u"") {
    return WordEntry{foreign, u"", u"", u"訳", u"", u"", color};
}

class WordBookChangesTest : public ::testing::Test {
protected:
    // Each test starts with b.utx holding five one-character words, 1 to 5, where only word 2 is
    // red; it opens the book by clicking row 0 and lets a second of fake time pass so the door
    // finishes sliding.
    void SetUp() override {
        world.fake.CreateDirectories(world.folders.ThaiBookFolder);
        // A fatal failure here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(WriteNewWordBook(world.fake, Path(u"b.utx"), u"本", u"あいさつ", u"",
                                     {Word(u"1"), Word(u"2", u"#FF0000"), Word(u"3"), Word(u"4"),
                                      Word(u"5")}));
        world.Start();
        books().BookClicked(0);
        world.fake.AdvanceTime(1000);
    }
    std::u16string Path(const std::u16string& name) {
        return world.folders.ThaiBookFolder + u"\\" + name;
    }
    // The foreign words in the file's order.
    std::u16string FileOrder(const std::u16string& name = u"b.utx") {
        std::u16string order;
        // Each word is one character, so the result reads as the order itself: 12345 is the five
        // words in order. A file that cannot be read gives an empty string, which fails any order
        // check.
        if (auto file = ReadWordBookFile(world.fake, world.folders.ThaiBookFolder, name))
            for (const WordEntry& e : file->book.entries) order += e.foreignWord;
        return order;
    }
    // Sets the fake view's selection before reporting the click, so the model reads the new row,
    // as it would after a real click.
    void Select(std::size_t row) {
        view().selectedRow = row;
        books().WordClicked();
    }
    WordBooks& books() { return world.model.wordBooks(); }
    testing::FakeWordBookPort& view() { return world.wordBookPort; }
    MainWindowWorld world;
};

// AppendWord selects the new last row, 5. InsertWord counts positions from 1, so position 1 puts 0
// first and selects row 0. Position 9 is past the seven words and is refused.
TEST_F(WordBookChangesTest, AppendAndInsertWriteTheFileAndCountTheWords) {
    ASSERT_TRUE(books().AppendWord(Word(u"6")));
    EXPECT_EQ(FileOrder(), u"123456");
    EXPECT_EQ(view().selectedRow, 5u);
    EXPECT_TRUE(view().actions[WordBookAction::ModWord]);  // the click step ran
    ASSERT_TRUE(books().InsertWord(1, Word(u"0")));
    EXPECT_EQ(FileOrder(), u"0123456");
    EXPECT_EQ(view().selectedRow, 0u);
    // The new count of 7 shows in the book's row and in the folder total on the second status
    // field.
    EXPECT_EQ(view().bookRows[0].count, 7u);
    EXPECT_EQ(view().status[1], FolderTotalText(world.folders.ThaiBookFolder, 7));
    EXPECT_FALSE(books().InsertWord(9, Word(u"x")));
}

// MoveSelectedWord takes the 1-based number, counted before the move, of the word to land above.
// Moving 2 above 5 removes 2 and puts it before 5, giving 13425. Moving 5 above 2 gives 15234. A
// word moved above itself stays put, and the call still succeeds.
TEST_F(WordBookChangesTest, MoveAboveANumberIncludingItsOwn) {
    struct Case {
        std::size_t from, to;
        std::u16string order;
    };
    for (const Case& c : {Case{2, 5, u"13425"}, Case{5, 2, u"15234"}, Case{3, 3, u"12345"},
                          Case{1, 1, u"12345"}}) {
        // The book is rewritten and reloaded each round, so every case starts from 12345 rather
        // than from the last case's result.
        ASSERT_TRUE(WriteNewWordBook(world.fake, Path(u"b.utx"), u"本", u"あいさつ", u"",
                                     {Word(u"1"), Word(u"2"), Word(u"3"), Word(u"4"), Word(u"5")}));
        books().LoadWordBook(u"b.utx");
        // Select takes a zero-based row, hence c.from - 1.
        Select(c.from - 1);
        ASSERT_TRUE(books().MoveSelectedWord(c.to));
        EXPECT_EQ(FileOrder(), c.order) << c.from << " above " << c.to;
    }
    // Target numbers run from 1 to the five words, so 0 and 6 are refused.
    EXPECT_FALSE(books().MoveSelectedWord(0));
    EXPECT_FALSE(books().MoveSelectedWord(6));
}

TEST_F(WordBookChangesTest, EditKeepsTheColourAndDeleteLowersTheCount) {
    // Row 1 holds word 2, the red one. Replacing it with a green entry keeps the file's red
    // colour, and deleting it leaves 1345.
    Select(1);
    ASSERT_TRUE(books().ReplaceSelectedWord(Word(u"二", u"#00FF00")));
    const auto file = ReadWordBookFile(world.fake, world.folders.ThaiBookFolder, u"b.utx");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->book.entries[1].foreignWord, u"二");
    EXPECT_EQ(file->book.entries[1].textColor, u"#FF0000");
    ASSERT_TRUE(books().DeleteSelectedWord());
    EXPECT_EQ(FileOrder(), u"1345");
    EXPECT_EQ(view().bookRows[0].count, 4u);
    EXPECT_FALSE(view().actions[WordBookAction::DeleteWord]);
}

TEST_F(WordBookChangesTest, AFailedWriteIsReportedAndTheListShowsTheFile) {
    // Every write to b.utx fails from here. The append and the delete both return false, the file
    // still reads 12345, the list and the book row still count five, and a message is shown.
    world.fake.FailWritesTo(Path(u"b.utx"));
    EXPECT_FALSE(books().AppendWord(Word(u"6")));
    EXPECT_EQ(FileOrder(), u"12345");
    EXPECT_EQ(books().List().RowCount(), 5u);
    EXPECT_EQ(view().bookRows[0].count, 5u);
    Select(0);
    EXPECT_FALSE(books().DeleteSelectedWord());
    EXPECT_EQ(books().List().RowCount(), 5u);
    EXPECT_FALSE(world.fake.messages.empty());
}

TEST_F(WordBookChangesTest, NewBookIsListedAndOpenedOnlyInTheCurrentFolder) {
    // Creating in the current folder writes a three-line header of title, group and the last
    // argument. It also remembers the book as LastWB and opens it, so its title reaches the status
    // bar.
    ASSERT_TRUE(books().CreateBook(Path(u"語彙.utx"), u"語彙", u"その他", u""));
    EXPECT_EQ(ReadWordBookLines(world.fake, Path(u"語彙.utx")), (Lines{u"語彙", u"その他", u""}));
    EXPECT_EQ(world.model.settings().LastWB, u"語彙.utx");
    EXPECT_EQ(view().status[0], u"●タイトル：「語彙」");
    world.fake.CreateDirectories(u"C:\\elsewhere");
    // A book made in another folder does not join this folder's list, so the rows stay b.utx and
    // 語彙.utx. The list is redrawn with no book open.
    ASSERT_TRUE(books().CreateBook(u"C:\\elsewhere\\x.utx", u"外", u"その他", u""));
    EXPECT_EQ(view().bookRows.size(), 2u);
    EXPECT_EQ(view().rowCount, 0u);  // listed afresh: no book open
}

TEST_F(WordBookChangesTest, ImportedWordsJoinTheOpenBookOrMakeANewOneThatOpens) {
    const std::u16string source = u"C:\\in\\語彙.csv";
    world.fake.CreateDirectories(u"C:\\in");
    // Two CSV rows whose first column holds the foreign words 6 and 7.
    const std::string csv = "6,訳\r\n7,訳\r\n";
    world.fake.PutFile(source, Bytes(csv.begin(), csv.end()));
    std::optional<WordImport> import = WordImport::Open(world.fake, source);
    ASSERT_TRUE(import);
    import->SetTarget(0, ImportTarget::Foreign);  // digits give no guess

    // With true, the words are appended after the open book's five, and row 5, the first new one,
    // is selected.
    ASSERT_TRUE(books().ImportWords(*import, true));
    EXPECT_EQ(FileOrder(), u"1234567");
    EXPECT_EQ(view().selectedRow, 5u);  // the first word that came in
    EXPECT_EQ(view().bookRows[0].count, 7u);

    // With false, a new book named after the source file, 語彙.utx, holds only the imported words.
    // It is listed beside b.utx and opened.
    ASSERT_TRUE(books().ImportWords(*import, false));
    EXPECT_EQ(FileOrder(u"語彙.utx"), u"67");
    EXPECT_EQ(view().bookRows.size(), 2u);
    EXPECT_EQ(view().status[0], u"●タイトル：「語彙」");
}

TEST_F(WordBookChangesTest, DeletingTheOpenBookRecyclesItsFile) {
    // The file goes to the recycle bin rather than being erased. The folder then lists no books,
    // and its total drops to 0.
    ASSERT_TRUE(books().DeleteOpenBook());
    EXPECT_FALSE(world.fake.FileExists(Path(u"b.utx")));
    EXPECT_EQ(world.fake.recycled.count(Path(u"b.utx")), 1u);
    EXPECT_TRUE(view().bookRows.empty());
    EXPECT_EQ(view().status[1], FolderTotalText(world.folders.ThaiBookFolder, 0));
    EXPECT_FALSE(books().DeleteOpenBook());  // no book open any more
}

TEST_F(WordBookChangesTest, PropertiesRewriteTheHeaderAndKeepTheWords) {
    ASSERT_TRUE(books().ChangeProperties(u"新しい題", u"その他", u"C:\\audio"));
    const Lines lines = ReadWordBookLines(world.fake, Path(u"b.utx")).value_or(Lines{});
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], u"新しい題");
    EXPECT_EQ(lines[2], u"C:\\audio");
    EXPECT_EQ(FileOrder(), u"12345");
    EXPECT_EQ(books().List().RowCount(), 5u);
    EXPECT_FALSE(view().actions[WordBookAction::RegWord]);  // until a click
    EXPECT_EQ(view().status[0], u"●タイトル：「新しい題」");
}

TEST_F(WordBookChangesTest, GroupNamesAreWrittenInTheCodePage) {
    // Saving and reading back give the same names in the same order.
    ASSERT_TRUE(books().SaveGroupNames({u"旅行", u"その他"}));
    EXPECT_EQ(books().GroupNames(), (Lines{u"旅行", u"その他"}));
}

TEST_F(WordBookChangesTest, ASearchHitOpensItsBookAndWord) {
    // The book is closed first, so the hit has to open 本 itself. Word 3 becomes selected row 2 on
    // word list page 1, with the edit action on.
    books().CloseBookCommand();
    ASSERT_TRUE(books().OpenWordForEdit(false, u"本", 3));
    EXPECT_EQ(view().selectedRow, 2u);
    EXPECT_EQ(view().wordListPageShown, 1);
    EXPECT_TRUE(view().actions[WordBookAction::ModWord]);
    // Word 9 is past the five words, and no book has the title ない本, so both calls fail.
    EXPECT_FALSE(books().OpenWordForEdit(false, u"本", 9));
    EXPECT_FALSE(books().OpenWordForEdit(false, u"ない本", 1));
    // A hit from the dictionary folder: "辞書" goes down first.
    EXPECT_FALSE(books().OpenWordForEdit(true, u"本", 1));
    // The dictionary folder holds no book titled 本 in this fixture, so the call fails. Even so,
    // the button stays down and the current folder has switched.
    EXPECT_TRUE(view().dictionaryPressed);
    EXPECT_EQ(books().CurrentFolder(), world.folders.ThaiDicFolder);
}

}  // namespace
}  // namespace tess
