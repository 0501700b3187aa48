// The word books inside the main window: start-up, opening a book, the
// door, the dictionary toggle and folder menu, sorting, direction,
// double-click, colour, close, and what a failed save leaves.
#include "wordbook/WordBooks.h"

#include <gtest/gtest.h>

#include "app/MainWindowFixture.h"
#include "wordbook/WordBookFile.h"

namespace tess {
namespace {

// Fills the fields by name; the audio file stays empty unless one is given.
WordEntry Word(std::u16string foreign, std::u16string phonetic, std::u16string japanese,
               std::u16string audio = u"") {
    WordEntry e;
    e.foreignWord = std::move(foreign);
    e.phonetic = std::move(phonetic);
    e.japanese = std::move(japanese);
    e.audioFile = std::move(audio);
    return e;
}

class WordBooksTest : public ::testing::Test {
protected:
    // The settings turn on EiwaFlg, which puts the foreign column first, and ResetInputFlg. The
    // book folder gets greet.utx with two words, only the second with audio. The dictionary folder
    // gets an empty book titled 辞書. All of this exists before Start reads it.
    void SetUp() override {
        world.WriteSettings({u"EiwaFlg,1", u"ResetInputFlg,1"});
        PutBook(world.folders.ThaiBookFolder, u"greet.utx", u"あいさつ",
                {Word(u"สวัสดี", u"sa.wàt.diː", u"こんにちは"),
                 Word(u"ขอบคุณ", u"kʰɔ̀ːp.kʰun", u"ありがとう", u"thanks.mp3")});
        PutBook(world.folders.ThaiDicFolder, u"dic.utx", u"辞書", {});
        world.Start();
    }
    void PutBook(const std::u16string& folder, const std::u16string& name,
                 const std::u16string& title, const std::vector<WordEntry>& entries) {
        world.fake.CreateDirectories(folder);
        // A fatal assertion in a void helper returns only from the helper, but gtest still records
        // the failure.
        ASSERT_TRUE(WriteNewWordBook(world.fake, folder + u"\\" + name, title, u"あいさつ", u"",
                                     entries));
    }
    Lines FileLines(const std::u16string& path) {
        // An unreadable file gives no lines, which no expected content matches.
        return ReadWordBookLines(world.fake, path).value_or(Lines{});
    }
    void OpenGreetings() {
        // Clicks row 0 only while no book is open; with one already open, it passes no row.
        const std::optional<std::size_t> row = books().List().Store().IsOpen()
                                                   ? std::nullopt
                                                   : std::optional<std::size_t>(0);
        books().BookClicked(row);
        world.fake.AdvanceTime(1000);  // the door slides
    }
    WordBooks& books() { return world.model.wordBooks(); }
    testing::FakeWordBookPort& view() { return world.wordBookPort; }

    MainWindowWorld world;
};

// Only greet.utx is in the Thai book folder, and its two words make the total. With no book open,
// the word list and the word actions are off.
TEST_F(WordBooksTest, StartUpListsTheLanguageFolderWithNoBookOpen) {
    ASSERT_EQ(view().bookRows.size(), 1u);
    EXPECT_EQ(view().bookRows[0].title, u"あいさつ");
    EXPECT_EQ(view().status[1], FolderTotalText(world.folders.ThaiBookFolder, 2));
    EXPECT_FALSE(view().listEnabled);
    EXPECT_FALSE(world.model.ActionEnabled(MainAction::RegWord));
    EXPECT_FALSE(view().actions[WordBookAction::JumpWord]);
    EXPECT_EQ(view().captions[0], u"タイ語");  // EiwaFlg: foreign first
    EXPECT_TRUE(view().foreignFirstChecked);
}

TEST_F(WordBooksTest, OpeningABookShowsItsTitleEnablesActionsAndShutsTheDoor) {
    OpenGreetings();
    EXPECT_EQ(view().rowCount, 2u);
    EXPECT_TRUE(view().listEnabled);
    EXPECT_EQ(view().status[0], u"●タイトル：「あいさつ」");
    EXPECT_EQ(world.model.settings().LastWB, u"greet.utx");
    EXPECT_TRUE(world.model.ActionEnabled(MainAction::RegWord));
    // Editing needs a selected word, so ModWord stays off until a row is clicked.
    EXPECT_FALSE(world.model.ActionEnabled(MainAction::ModWord));
    // Opening shuts the panel to kPanelShutWidth and turns the door caption to ←. After the second
    // of fake time, the slide is over.
    EXPECT_EQ(view().panelWidths.back(), kPanelShutWidth);
    EXPECT_EQ(view().doorCaption, u"←");
    EXPECT_FALSE(view().sliding);
    // A word clicked: editing it is possible.
    view().selectedRow = 1;
    books().WordClicked();
    EXPECT_TRUE(world.model.ActionEnabled(MainAction::ModWord));
    EXPECT_TRUE(view().actions[WordBookAction::ChColor]);
}

TEST_F(WordBooksTest, WithoutAutoDoorTheDoorStaysAndClosingReopensAShutPanel) {
    // With the auto door off, opening leaves the panel open (caption →). Turning it back on and
    // clicking the door shuts it. Closing the book then opens the panel again, clears LastWB and
    // moves focus to the foreign input.
    books().AutoDoorClicked(false);
    OpenGreetings();
    EXPECT_EQ(view().doorCaption, u"→");
    books().AutoDoorClicked(true);
    books().DoorClicked();
    world.fake.AdvanceTime(1000);
    ASSERT_EQ(view().doorCaption, u"←");
    books().CloseBookCommand();
    world.fake.AdvanceTime(1000);
    EXPECT_EQ(view().doorCaption, u"→");
    EXPECT_EQ(view().rowCount, 0u);
    EXPECT_EQ(world.model.settings().LastWB, u"");
    EXPECT_EQ(world.port.focused, InputArea::Foreign);
}

TEST_F(WordBooksTest, DictionaryToggleReturnsToTheFolderCurrentWhenPressed) {
    // Pressing switches to the dictionary folder. Choosing another folder while it is down and
    // then releasing still returns to the book folder that was current when it was pressed, not to
    // C:\elsewhere.
    books().DictionaryClicked(true);
    EXPECT_TRUE(world.model.settings().DicFlg);
    EXPECT_EQ(books().CurrentFolder(), world.folders.ThaiDicFolder);
    books().FolderChosen(u"C:\\elsewhere");
    books().DictionaryClicked(false);
    EXPECT_FALSE(world.model.settings().DicFlg);
    EXPECT_EQ(books().CurrentFolder(), world.folders.ThaiBookFolder);
}

TEST_F(WordBooksTest, BrowsingAddsTheFolderToTheMenuFileAndSwitches) {
    // The folder menu is backed by FolList.txt in the system folder. A browsed folder goes to its
    // top, ahead of the book and dictionary folders, and becomes current.
    const std::u16string list = world.folders.SysFolder + u"\\FolList.txt";
    EXPECT_EQ(books().FolderMenuPaths(),
              (Lines{world.folders.ThaiBookFolder, world.folders.ThaiDicFolder}));
    view().browseAnswer = u"C:\\mine";
    books().BrowseForFolder();
    EXPECT_EQ(ReadTextLines(world.fake, list),
              (Lines{u"C:\\mine", world.folders.ThaiBookFolder, world.folders.ThaiDicFolder}));
    EXPECT_EQ(books().CurrentFolder(), u"C:\\mine");
    view().browseAnswer.reset();  // cancelled: nothing changes
    books().BrowseForFolder();
    EXPECT_EQ(books().CurrentFolder(), u"C:\\mine");
}

TEST_F(WordBooksTest, SortAsksFirstAndRewritesTheFileInTheNewOrder) {
    OpenGreetings();
    const std::u16string path = world.folders.ThaiBookFolder + u"\\greet.utx";
    const Lines before = FileLines(path);
    // Column 4 is the Japanese column here, as the question text shows. With no scripted answer,
    // the fake gives No and the file stays as it was.
    books().WordColumnClicked(4);  // answered No
    EXPECT_EQ(FileLines(path), before);
    ASSERT_EQ(world.fake.messages.back().text,
              SortQuestion(u"日本語"));
    world.fake.scriptedAnswers = {MessageAnswer::Yes};
    books().WordColumnClicked(4);  // descending: "こんにちは" before "ありがとう"
    EXPECT_EQ(FileLines(path), before);  // already in that order
    world.fake.scriptedAnswers = {MessageAnswer::Yes};
    // The next Yes sorts ascending, so ありがとう comes first. The two word lines, 3 and 4 after the
    // three header lines, change places.
    books().WordColumnClicked(4);
    const Lines after = FileLines(path);
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after[3], before[4]);
    EXPECT_EQ(after[4], before[3]);
}

TEST_F(WordBooksTest, WithDictionaryOrderOnTheFileIsRewrittenInThatOrder) {
    // The same book, rewritten before it is opened.
    PutBook(world.folders.ThaiBookFolder, u"greet.utx", u"あいさつ",
            {Word(u"ไก่", u"kàj", u"鶏"), Word(u"ขา", u"kʰǎː", u"脚"), Word(u"แก", u"kɛː", u"あなた"),
             Word(u"กา", u"kaː", u"烏")});
    // DicSortFlg sorts the foreign column in Thai dictionary order. Plain code-point order would
    // give กา, ขา, แก, ไก่, since แ and ไ come after ข. The expected order instead puts all the ก
    // words before ขา, without leading vowels counting first.
    world.model.settings().DicSortFlg = true;
    OpenGreetings();
    // The first Yes sorts descending and the second ascending, which is the order checked below.
    for (int click = 0; click < 2; ++click) {  // descending, then ascending
        world.fake.scriptedAnswers = {MessageAnswer::Yes};
        books().WordColumnClicked(0);
    }
    // A fresh store rereads the file, so the check is of what was written, not of the list.
    WordBookStore reread;
    ASSERT_EQ(reread.Load(world.fake, world.folders.ThaiBookFolder, u"greet.utx").result,
              WordBookLoadResult::Loaded);
    std::vector<std::u16string> order;
    for (const WordEntry& e : reread.Book().entries) order.push_back(e.foreignWord);
    EXPECT_EQ(order, (std::vector<std::u16string>{u"กา", u"แก", u"ไก่", u"ขา"}));
}

TEST_F(WordBooksTest, DirectionSwitchSwapsWidthsAndCaptions) {
    OpenGreetings();
    // Widths set on columns 0 and 4 follow their captions when the direction flips. The Japanese
    // column moves to 0 together with its width of 90, and cell 0,0 now shows the Japanese text.
    view().widths[0] = 150;
    view().widths[4] = 90;
    books().DirectionChosen(false);
    EXPECT_FALSE(world.model.settings().EiwaFlg);
    EXPECT_EQ(view().captions[0], u"日本語");
    EXPECT_EQ(view().captions[4], u"タイ語");
    EXPECT_EQ(view().widths[0], 90);
    EXPECT_EQ(view().widths[4], 150);
    EXPECT_EQ(books().List().CellText(0, 0), u"こんにちは");
    EXPECT_EQ(view().rowCount, 2u);
}

TEST_F(WordBooksTest, DoubleClickFillsTheAreasAndPlaysOnlyTheBooksAudio) {
    OpenGreetings();
    // The audio file exists only in the book folder. Double-clicking row 1 puts its phonetic text
    // in the edit area and replaces "old" in the memo with its foreign word, because ResetInputFlg
    // is on. It also focuses the foreign input, opens thanks.mp3 once through the shell and
    // remembers its name.
    world.fake.PutFile(world.folders.ThaiBookFolder + u"\\thanks.mp3", "ID3");
    world.port.memoText = u"old";
    view().selectedRow = 1;
    books().WordDoubleClicked();
    EXPECT_EQ(world.port.editText, u"kʰɔ̀ːp.kʰun");
    EXPECT_EQ(world.port.memoText, u"ขอบคุณ");
    EXPECT_EQ(world.port.focused, InputArea::Foreign);
    ASSERT_EQ(world.fake.shellOpened.size(), 1u);
    EXPECT_EQ(world.fake.shellOpened[0], world.folders.ThaiBookFolder + u"\\thanks.mp3");
    EXPECT_EQ(books().LastPlayedAudio(), u"thanks.mp3");

    // ResetInputFlg off: at the caret, the rest kept; a word without audio
    // forgets the last played name.
    world.model.settings().ResetInputFlg = false;
    view().selectedRow = 0;
    books().WordDoubleClicked();
    // The memo still held ขอบคุณ from the first double-click, and สวัสดี lands after it.
    EXPECT_EQ(world.port.memoText, u"ขอบคุณสวัสดี");
    EXPECT_EQ(books().LastPlayedAudio(), u"");
}

TEST_F(WordBooksTest, ColourDialogStoresTheCodeAndBlackAsEmpty) {
    OpenGreetings();
    view().selectedRow = 0;
    books().WordClicked();
    const std::u16string path = world.folders.ThaiBookFolder + u"\\greet.utx";
    view().colorAnswer = u"#FF0000";
    books().ChangeColor();
    EXPECT_TRUE(FileLines(path)[3].ends_with(u"\"#FF0000\""));
    view().colorAnswer = u"";  // what the dialog gives for black
    books().ChangeColor();
    EXPECT_TRUE(FileLines(path)[3].ends_with(u",\"\""));
    view().colorAnswer.reset();  // cancelled or an invalid code: nothing
    books().ChangeColor();
    // Row 0 keeps the empty colour from the black step.
    EXPECT_EQ(books().List().Row(0).textColor, u"");
}

TEST_F(WordBooksTest, FailedSaveIsReportedAndLeavesFileAndListAsTheyWere) {
    OpenGreetings();
    view().selectedRow = 0;
    books().WordClicked();
    const std::u16string path = world.folders.ThaiBookFolder + u"\\greet.utx";
    const Lines before = FileLines(path);
    // With writes failing, the colour change leaves both the file's lines and the list row's
    // colour as they were, and a message containing 保存できませんでした reports the failure.
    world.fake.FailWritesTo(path);
    view().colorAnswer = u"#00FF00";
    books().ChangeColor();
    EXPECT_EQ(FileLines(path), before);
    EXPECT_EQ(books().List().Row(0).textColor, u"");
    ASSERT_FALSE(world.fake.messages.empty());
    EXPECT_NE(world.fake.messages.back().text.find(u"保存できませんでした"), std::u16string::npos);

    // Two Yes answers let both sorts go ahead, descending then ascending, and the second would
    // swap the rows. Even so, the file is unchanged and row 0 still holds สวัสดี.
    world.fake.scriptedAnswers = {MessageAnswer::Yes, MessageAnswer::Yes};
    books().WordColumnClicked(4);
    books().WordColumnClicked(4);
    EXPECT_EQ(FileLines(path), before);
    EXPECT_EQ(books().List().Row(0).foreignWord, u"สวัสดี");
}

TEST_F(WordBooksTest, JumpSelectsTheRowAndEnablesTheWordActions) {
    OpenGreetings();
    // The jump dialog is offered the two rows. Answering 1 selects row 1 as a click would, which
    // turns the word actions on.
    view().jumpAnswer = 1;
    books().JumpWord();
    EXPECT_EQ(view().jumpRows, 2u);
    EXPECT_EQ(view().selectedRow, 1u);
    EXPECT_TRUE(view().actions[WordBookAction::ModWord]);
}

TEST_F(WordBooksTest, ALanguageSwitchListsItsFolderAndReleasesTheDictionaryButton) {
    books().DictionaryClicked(true);
    view().dictionaryPressed = true;
    // Switching language while the dictionary is on lists the new language's book folder and
    // releases the button in the view, but DicFlg stays set. The dictionary folder follows the
    // language as well.
    world.model.ComboBox3Change(3);  // Myanmar
    EXPECT_FALSE(view().dictionaryPressed);
    EXPECT_TRUE(world.model.settings().DicFlg);
    EXPECT_EQ(books().CurrentFolder(), world.folders.MyanmarBookFolder);
    EXPECT_EQ(books().DictionaryFolder(), world.folders.MyanmarDicFolder);
    EXPECT_EQ(view().captions[0], u"ﾐｬﾝﾏｰ語");
}

// With DicFlg saved, start-up presses the dictionary button and lists the Thai dictionary folder
// instead of the book folder.
TEST(WordBooksStartUp, WithDicFlgTheDictionaryFolderIsListed) {
    MainWindowWorld world;
    world.WriteSettings({u"DicFlg,1"});
    world.Start();
    EXPECT_TRUE(world.wordBookPort.dictionaryPressed);
    EXPECT_EQ(world.model.wordBooks().CurrentFolder(), world.folders.ThaiDicFolder);
}

}  // namespace
}  // namespace tess
