/*
 * Tests SearchWindowModel on top of a FakePlatform, default settings, and a WordBooks list
 * attached to a fake port and a host that ignores every callback. Each test writes word books as
 * UTF-16 line files into the ordinary folder or the dictionary folder, runs a search, and checks
 * what the model reports: rows and fonts, selection, the detail panel, the text it inserts, the
 * hand-off to editing, the search box's look and keyboard layout steps. Tests that edit call
 * books.ListWordBooks() after writing books, so the list the edit opens into holds them. The last
 * test checks two free layout helpers.
 */
#include "wordbook/SearchWindowModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/Charsets.h"
#include "lib/TextFile.h"
#include "platform/fake/FakePlatform.h"
#include "settings/Settings.h"
#include "wordbook/FakeWordBookPort.h"
#include "wordbook/WordBooks.h"

namespace tess {
namespace {

// Ordinary books go here; kDictionary is the folder searched while the dictionary choice is on.
// SetUp creates both before any book is written.
const std::u16string kBooks = u"C:\\Docs\\bookA";
const std::u16string kDictionary = u"C:\\Docs\\bookG";

// Every host callback does nothing, so the model and WordBooks run without any window.
class QuietHost : public WordBookHost {
public:
    void CopyWordIntoAreas(const WordCopy&) override {}
    void FocusForeignArea() override {}
    void DialogShown() override {}
    void DialogClosed() override {}
    void WordActionsChanged() override {}
};

// One book entry of seven quoted, comma-separated fields: the foreign word, a "ph-" copy of it as
// the phonetic field, a fixed kana reading, the Japanese, an optional note and two empty fields.
// The "ph-" prefix makes the phonetic column easy to spot and to search.
std::u16string Line(const std::u16string& foreign, const std::u16string& japanese,
                    const std::u16string& note = u"") {
    return u"\"" + foreign + u"\",\"ph-" + foreign + u"\",\"カナ\",\"" + japanese + u"\",\"" +
           note + u"\",\"\",\"\"";
}

class SearchWindowModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Defaults are loaded first, then both fonts are fixed so the BoxStyle expectations can
        // name them.
        LoadDefaults(settings, fake);
        settings.UsrMainFont = u"Leelawadee UI";
        settings.UsrSubFont = u"Lucida Sans Unicode";
        fake.CreateDirectories(kBooks);
        fake.CreateDirectories(kDictionary);
        books.Attach(port, host);
        books.SetUp(u"タイ語", kThaiCharset, kBooks, kDictionary);
    }
    void Book(const std::u16string& folder, const std::u16string& name,
              const std::u16string& title, const Lines& entries) {
        // The title goes on the first line, followed by two empty lines, so the entries start on
        // the fourth line.
        Lines lines = {title, u"", u""};
        lines.insert(lines.end(), entries.begin(), entries.end());
        // PutFile is called again for the same name when a test rewrites a book between steps.
        fake.PutFile(folder + u"\\" + name, EncodeUtf16Lines(lines));
    }
    // Runs a search to its end.
    void Search(const std::u16string& text) {
        model.StartSearch(text);
        // StartSearch only begins the search, so FinishSearch is needed for the rows to be
        // complete.
        model.FinishSearch();
    }
    // The first four cells of each row, joined by "|".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (std::size_t r = 0; r < model.RowCount(); ++r) {
            std::u16string row;
            // The separator goes before every cell except the first.
            for (int c = 0; c < 4; ++c) row += (c ? u"|" : u"") + model.CellText(r, c);
            rows.push_back(Utf16ToUtf8(row));
        }
        return rows;
    }

    FakePlatform fake;
    Settings settings;
    testing::FakeWordBookPort port;
    QuietHost host;
    // Members are initialised in declaration order, so fake and settings, declared above, already
    // exist when books and model are built from them.
    WordBooks books{fake, settings, WordBookFolders{u"C:\\Sys", kBooks}};
    SearchWindowModel model{fake, settings, books, u"タイ語", kThaiCharset};
};

TEST_F(SearchWindowModelTest, TheFolderChoiceDecidesWhereTheSearchLooks) {
    Book(kBooks, u"a.utx", u"通常", {Line(u"น้ำ", u"水")});
    Book(kDictionary, u"d.utx", u"辞書本", {Line(u"ไฟ", u"火"), Line(u"น้ำ", u"水")});
    EXPECT_TRUE(model.DictionaryChosen());  // DicSearchFlg starts at 1
    Search(u"水");
    // Only the dictionary folder is searched. The fourth cell is the entry's number in its book,
    // and "*" marks a hit on the whole field.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"น้ำ|ph-น้ำ|辞書本|*2"}));
    model.ChooseFolder(false);
    // ChooseFolder stores the choice in the settings as well as in the model.
    EXPECT_FALSE(settings.DicSearchFlg);
    Search(u"水");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"น้ำ|ph-น้ำ|通常|*1"}));
}

TEST_F(SearchWindowModelTest, EmptyTextListsNothingAndNoHitListsTheNoneRow) {
    model.ChooseFolder(false);
    Book(kBooks, u"a.utx", u"本", {Line(u"น้ำ", u"水")});
    Search(u"");
    EXPECT_EQ(model.RowCount(), 0u);
    EXPECT_FALSE(model.Searching());

    Search(u"木");
    // With no hit, the list holds one "- なし -" row, drawn only in its first cell and in the
    // Japanese font.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"- なし -|||"}));
    EXPECT_FALSE(model.HitFlag());
    EXPECT_TRUE(model.DrawsCell(0, 0));
    EXPECT_FALSE(model.DrawsCell(0, 1));
    EXPECT_EQ(model.CellFont(0, 0), CellFontKind::Japanese);
    // Clicking it shows nothing.
    model.Select(0);
    EXPECT_EQ(model.RowClicked(), PanelChange::None);
    EXPECT_FALSE(model.PanelOpen());
    EXPECT_FALSE(model.HitButtonsEnabled());
    EXPECT_FALSE(model.Insertion());
}

TEST_F(SearchWindowModelTest, AClickedHitOpensThePanelOnceAndFillsTheBoxes) {
    model.ChooseFolder(false);
    Book(kBooks, u"a.utx", u"本", {Line(u"น้ำ", u"水", u"一行#$0D二行"), Line(u"ไฟ", u"水")});
    Search(u"水");
    EXPECT_FALSE(model.BoxesActive());
    EXPECT_EQ(model.CellFont(0, 0), CellFontKind::Foreign);
    EXPECT_EQ(model.CellFont(0, 1), CellFontKind::Phonetic);
    EXPECT_EQ(model.CellFont(0, 3), CellFontKind::Japanese);
    model.Select(1);
    // The first click on a hit opens the panel; the click on row 0 below gets None because the
    // panel is already open.
    EXPECT_EQ(model.RowClicked(), PanelChange::Open);
    EXPECT_TRUE(model.HitButtonsEnabled());
    EXPECT_TRUE(model.BoxesActive());
    // Two exact hits: the later one is listed first.
    EXPECT_EQ(model.Detail(), (HitDetail{u"น้ำ", u"ph-น้ำ", u"カナ", u"水", u"一行\r\n二行"}));
    model.Select(0);
    EXPECT_EQ(model.RowClicked(), PanelChange::None);
    EXPECT_EQ(model.Detail().foreign, u"ไฟ");

    // The first Clear shuts the panel and empties the list and the detail; a second Clear finds
    // nothing open.
    EXPECT_EQ(model.Clear(), PanelChange::Shut);
    EXPECT_EQ(model.RowCount(), 0u);
    EXPECT_EQ(model.Detail(), HitDetail{});
    EXPECT_EQ(model.Clear(), PanelChange::None);
}

TEST_F(SearchWindowModelTest, InputCopiesThePhoneticSymbolsAndTheForeignWordWithLineBreaks) {
    model.ChooseFolder(false);
    Book(kBooks, u"a.utx", u"本",
         {u"\"บรรทัด#$0Dสอง\",\"ɓan#$22\",\"\",\"行\",\"\",\"\",\"\"",
          u"\"ไฟ\",\"\",\"\",\"行く\",\"\",\"\",\"\""});
    Search(u"行");
    EXPECT_FALSE(model.Insertion());  // nothing selected
    model.Select(0);
    // The insertion holds the phonetic symbols first, then the foreign word; "#$22" is expected to
    // come back as a quote and "#$0D" as CR LF.
    EXPECT_EQ(model.Insertion(), (HitInsertion{u"ɓan\"", u"บรรทัด\r\nสอง"}));
    model.Select(1);
    // An entry with an empty phonetic field still gives an insertion with an empty first part.
    EXPECT_EQ(model.Insertion(), (HitInsertion{u"", u"ไฟ"}));
}

TEST_F(SearchWindowModelTest, EditingAHitOpensTheWordFoundPastUnreadableLines) {
    model.ChooseFolder(false);
    // Three lines that are not valid entries lie before สอง and สาม: text with no quoted fields,
    // an empty line and a line of eight fields. The edit must still land on สาม.
    Book(kBooks, u"a.utx", u"本",
         {Line(u"หนึ่ง", u"一"), u"not an entry", u"", Line(u"สอง", u"二"),
          u"\"x\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"", Line(u"สาม", u"三")});
    books.ListWordBooks();
    Search(u"三");
    model.Select(0);
    ASSERT_TRUE(model.OpenSelectedForEdit());
    ASSERT_TRUE(port.selectedRow);
    // The edit selects a row in the WordBooks list through the port and turns on the word-editing
    // action.
    EXPECT_EQ(books.List().Row(*port.selectedRow).foreignWord, u"สาม");
    EXPECT_TRUE(port.actions[WordBookAction::ModWord]);
}

TEST_F(SearchWindowModelTest, EditingDoesNothingMoreForAMissingTitleOrNumber) {
    model.ChooseFolder(false);
    Book(kBooks, u"a.utx", u"本", {Line(u"หนึ่ง", u"一"), Line(u"สอง", u"二")});
    books.ListWordBooks();
    Search(u"二");
    model.Select(0);
    // The book loses its second word after the search.
    Book(kBooks, u"a.utx", u"本", {Line(u"หนึ่ง", u"一")});
    books.ListWordBooks();
    // After the rewrite the book has no second entry, so the edit fails.
    EXPECT_FALSE(model.OpenSelectedForEdit());
    // Renamed: no book of that title.
    Book(kBooks, u"a.utx", u"別", {Line(u"หนึ่ง", u"一"), Line(u"สอง", u"二")});
    books.ListWordBooks();
    EXPECT_FALSE(model.OpenSelectedForEdit());
    EXPECT_FALSE(port.selectedRow);
}

// Both books are titled 本. The hit is entry 2 of b.utx, but the edit opens book 0, a.utx, at entry
// 2, which is สอง. So the edit goes by title and number, not by file.
TEST_F(SearchWindowModelTest, EditingOpensTheFirstBookOfTheHitsTitle) {
    model.ChooseFolder(false);
    Book(kBooks, u"a.utx", u"本", {Line(u"หนึ่ง", u"一"), Line(u"สอง", u"二")});
    Book(kBooks, u"b.utx", u"本", {Line(u"สาม", u"三"), Line(u"สี่", u"水")});
    books.ListWordBooks();
    Search(u"水");
    model.Select(0);
    ASSERT_TRUE(model.OpenSelectedForEdit());
    EXPECT_EQ(port.selectedBook, 0u);
    EXPECT_EQ(books.List().Row(*port.selectedRow).foreignWord, u"สอง");
}

TEST_F(SearchWindowModelTest, TheSelectionStaysOnItsHitWhileExactHitsArriveAbove) {
    model.ChooseFolder(false);
    Book(kBooks, u"a.utx", u"A", {Line(u"หนึ่ง", u"お水")});
    Book(kBooks, u"b.utx", u"B", {Line(u"สอง", u"水"), Line(u"สาม", u"水")});
    model.StartSearch(u"水");
    // Only book A has been read at this point, and its partial hit หนึ่ง is row 0.
    EXPECT_EQ(model.SearchStep(), 0u);
    model.Select(0);
    EXPECT_EQ(model.SearchStep(), 2u);
    EXPECT_FALSE(model.Searching());
    // When the search ends, B's two exact hits sit above หนึ่ง and the selection has followed it
    // to row 2.
    ASSERT_EQ(model.Selected(), 2u);
    EXPECT_EQ(model.CellText(2, 0), u"หนึ่ง");
}

TEST_F(SearchWindowModelTest, ANewSearchEmptiesTheListAndTheHitFlag) {
    model.ChooseFolder(false);
    Book(kBooks, u"a.utx", u"A", {Line(u"หนึ่ง", u"水")});
    Search(u"水");
    model.Select(0);
    // Starting a new search clears the old rows, the hit flag and the selection right away.
    model.StartSearch(u"火");
    EXPECT_EQ(model.RowCount(), 0u);
    EXPECT_FALSE(model.HitFlag());
    EXPECT_FALSE(model.Selected());
    EXPECT_TRUE(model.Searching());
}

TEST_F(SearchWindowModelTest, TheToneChoiceIsKeptInTheSettingsAndFindsWordsWithTheirMarks) {
    model.ChooseFolder(false);
    // Field 0 searches the foreign word.
    model.ChooseField(0, false);
    Book(kBooks, u"a.utx", u"A", {Line(u"น้ำ", u"水"), Line(u"นำ", u"導く")});
    EXPECT_FALSE(model.IgnoresTonesAndLengths());  // off by default
    Search(u"นำ");
    // With the option off, น้ำ is no hit for นำ because its tone mark differs.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"นำ|ph-นำ|A|*2"}));

    model.IgnoreTonesAndLengths(true);
    EXPECT_TRUE(settings.LooseSearchFlg);
    Search(u"นำ");
    // The word as typed first, marked; the word with the tone mark after it.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"นำ|ph-นำ|A|*2", "น้ำ|ph-น้ำ|A|1"}));
    // A text of marks alone finds the words holding them, nothing more.
    Search(u"\u0E49");
    // Searching for the mark alone finds only the word that contains it, as a loose hit with no
    // "*".
    EXPECT_EQ(Rows(), (std::vector<std::string>{"น้ำ|ph-น้ำ|A|1"}));
}

TEST_F(SearchWindowModelTest, TheSelectionStaysOnALooseHitWhileHitsAsTypedArriveAbove) {
    model.ChooseFolder(false);
    model.ChooseField(0, false);
    model.IgnoreTonesAndLengths(true);
    Book(kBooks, u"a.utx", u"A", {Line(u"นำ", u"一"), Line(u"น้ำแข็ง", u"二")});
    Book(kBooks, u"b.utx", u"B", {Line(u"น้ำมัน", u"三"), Line(u"น้ำ", u"四"), Line(u"นำมา", u"五")});
    model.StartSearch(u"น้ำ");
    EXPECT_EQ(model.SearchStep(), 0u);
    model.Select(1);  // the loose whole hit, below the partial one
    ASSERT_EQ(model.CellText(1, 0), u"นำ");
    // B's exact hit goes on top, its partial hit above the loose hits, its
    // loose partial hit at the end.
    EXPECT_EQ(model.SearchStep(), 2u);
    ASSERT_EQ(model.Selected(), 3u);
    EXPECT_EQ(model.CellText(3, 0), u"นำ");
    std::vector<std::string> numbers;
    for (std::size_t row = 0; row < model.RowCount(); ++row)
        numbers.push_back(Utf16ToUtf8(model.CellText(row, 2) + u"#" + model.CellText(row, 3)));
    // The order is exact hits, then partial hits as typed, then loose whole hits, then loose
    // partial hits. B's rows come in among A's as the search reaches B, and the selected นำ moves
    // from row 1 to row 3.
    EXPECT_EQ(numbers, (std::vector<std::string>{"B#*2", "A#2", "B#1", "A#1", "B#3"}));
}

struct StyleCase {
    int field;
    SearchBoxStyle style;
};

TEST_F(SearchWindowModelTest, TheBoxTakesTheLookOfTheChosenField) {
    const std::vector<StyleCase> cases = {
        {0, {u"Leelawadee UI", kThaiCharset, 20, false, SearchBoxInput::Off}},
        {1, {u"Lucida Sans Unicode", kAnsiCharset, 20, true, SearchBoxInput::Off}},
        {2, {u"ＭＳ Ｐゴシック", kShiftJisCharset, 19, false, SearchBoxInput::KatakanaFull}},
        {3, {u"ＭＳ Ｐゴシック", kShiftJisCharset, 19, false, SearchBoxInput::Hiragana}},
        {4, {u"ＭＳ Ｐゴシック", kShiftJisCharset, 19, false, SearchBoxInput::Hiragana}},
        {5, {u"ＭＳ Ｐゴシック", kShiftJisCharset, 19, false, SearchBoxInput::Hiragana}},
    };
    for (const StyleCase& c : cases) {
        model.ChooseField(c.field, false);
        // ChooseField writes the chosen field to settings.SearchIndex.
        EXPECT_EQ(settings.SearchIndex, c.field);
        EXPECT_EQ(model.BoxStyle(), c.style) << c.field;
    }
}

TEST_F(SearchWindowModelTest, TheChosenFieldIsSearchedAndAnUnknownIndexMeansJapanese) {
    model.ChooseFolder(false);
    Book(kBooks, u"a.utx", u"A", {Line(u"水", u"水")});
    model.ChooseField(1, false);
    Search(u"ph-水");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"水|ph-水|A|*1"}));
    settings.SearchIndex = 9;
    // Both 9 stored in the settings and -1 passed to ChooseField read back as field 3.
    EXPECT_EQ(model.FieldIndex(), 3);
    model.ChooseField(-1, false);
    EXPECT_EQ(model.FieldIndex(), 3);
}

struct LayoutCase {
    int field;
    bool thaiKeyboardMode;
    LayoutStep chosen, entered;
    bool tracksShift;
};

TEST_F(SearchWindowModelTest, KeyboardLayoutStepsFollowTheFieldInTheThaiKeyboardMode) {
    const std::vector<LayoutCase> cases = {
        {0, true, LayoutStep::ActivateThai, LayoutStep::ActivateThai, true},
        {0, false, LayoutStep::RestoreStartup, LayoutStep::None, false},
        {1, true, LayoutStep::RestoreStartup, LayoutStep::None, false},
        {3, true, LayoutStep::RestoreStartup, LayoutStep::None, false},
        {3, false, LayoutStep::RestoreStartup, LayoutStep::None, false},
    };
    for (const LayoutCase& c : cases) {
        EXPECT_EQ(model.ChooseField(c.field, c.thaiKeyboardMode), c.chosen) << c.field;
        EXPECT_EQ(model.BoxEntered(c.thaiKeyboardMode), c.entered) << c.field;
        EXPECT_EQ(model.BoxTracksShiftAndCaps(c.thaiKeyboardMode), c.tracksShift) << c.field;
    }
}

TEST(SearchWindowLayoutTest, TheBoxIsCentredOnlyWhenTheStripIsTooLowForIt) {
    struct Case {
        int strip, top, box, expected;
    };
    // With a strip of 48 and a top of 10, boxes of 28 and 32 stay at 10. A box of 33 is centred at
    // (48 - 33) / 2 = 7, rounded down, and one of 60 at (48 - 60) / 2 = -6, which is above the
    // strip.
    for (const Case& c : {Case{48, 10, 28, 10}, Case{48, 10, 32, 10}, Case{48, 10, 33, 7},
                          Case{48, 10, 60, -6}}) {
        EXPECT_EQ(SearchBoxTop(c.strip, c.top, c.box), c.expected) << c.box;
    }
    // In these cases the width is held between 50 and 75: 20 is raised to 50, 60 is kept and 90 is
    // lowered to 75.
    EXPECT_EQ(ClampSearchNumberWidth(20), 50);
    EXPECT_EQ(ClampSearchNumberWidth(60), 60);
    EXPECT_EQ(ClampSearchNumberWidth(90), 75);
}

}  // namespace
}  // namespace tess
