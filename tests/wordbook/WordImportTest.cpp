/*
 * Tests the word import from a CSV or TSV file into a word book. Each test puts the file's bytes
 * into a fake platform and opens it with WordImport::Open, which reads the cells and guesses a
 * target field for each column. The test may then override targets with SetTarget, call Convert
 * for the entries and the rejected lines, and write the words as a new book (ImportAsNewBook) or
 * append them to a loaded WordBookStore (ImportIntoBook). Every test starts from a fresh
 * ImportWorld, so the fake file system and the list of user messages start empty. The message text
 * and kind are then checked against the last recorded message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "lib/FileFailure.h"
#include "lib/TextFile.h"
#include "platform/fake/FakePlatform.h"
#include "wordbook/AnkiExport.h"
#include "wordbook/WordImport.h"

namespace tess {
namespace {

// Folder the import files are put in. ImportWorld creates it, together with the book folder below,
// before each test.
const std::u16string kInFolder = u"C:\\Users\\user\\Desktop";
const std::u16string kBooks = u"C:\\Users\\user\\Documents\\Quillory\\Tessaline\\bookA";

// Reads a fixture from the source tree in binary mode so its bytes reach the import untranslated.
// If the file cannot be opened, a failure naming the path is recorded.
Bytes FixtureBytes(const char* name) {
    const std::filesystem::path path =
        std::filesystem::path(TESS_SOURCE_DIR) / "tests" / "wordbook" / "fixtures" / name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Fake world for one import. Open writes the bytes as a file in kInFolder and opens that path, so
// the file name (words.csv unless given) is what messages quote and what new book titles and file
// names come from.
struct ImportWorld {
    FakePlatform platform;
    ImportWorld() {
        platform.CreateDirectories(kInFolder);
        platform.CreateDirectories(kBooks);
    }
    std::optional<WordImport> Open(const Bytes& bytes, const std::u16string& name = u"words.csv") {
        platform.PutFile(kInFolder + u"\\" + name, bytes);
        return WordImport::Open(platform, kInFolder + u"\\" + name);
    }
    std::vector<std::u16string> Books() { return platform.ListFiles(kBooks, u"*"); }
    // The result is a reference, so the no-message case returns a static empty string rather than
    // a temporary that would dangle.
    const std::u16string& LastMessage() {
        static const std::u16string none;
        return platform.messages.empty() ? none : platform.messages.back().text;
    }
};

using T = ImportTarget;

// One guessing case: the file's bytes and the target expected for each column, in column order.
struct GuessCase {
    const char* name;
    Bytes bytes;
    std::vector<ImportTarget> targets;
};

TEST(WordImportTest, GuessesEachColumnFromItsCaptionOrItsScript) {
    // Captions from a #columns header decide when present, in any order. Otherwise a column's
    // script decides. In "most of the column decides", column 0 holds a, ก and ข: two Thai cells
    // of three, so it is Foreign. A second foreign-script column goes to the note. A row longer
    // than the first widens the table to two columns.
    const GuessCase cases[] = {
        {"the export's captions, in another order",
         "#separator:tab\n#columns:日本語\t外国語\t音声\t発音記号\n鶏\tไก่\t\tkàj\n",
         {T::Japanese, T::Foreign, T::Audio, T::Phonetic}},
        {"Anki's field names",
         "#separator:tab\n#columns:Front\tBack\tTags\nx\ty\tz\n",
         {T::Foreign, T::Japanese, T::Unassigned}},
        {"scripts: Thai, IPA, katakana, Japanese, sound, Latin",
         "สวัสดี,sa.wàt.diː,サワッディー,こんにちは,[sound:a.mp3],hello\n",
         {T::Foreign, T::Phonetic, T::Kana, T::Japanese, T::Audio, T::Unassigned}},
        {"Myanmar, Khmer and Lao are foreign too; a second one goes to the note",
         "鶏,မင်္ဂလာပါ,សួស្ដី\n牛,ສະບາຍດີ,\n",
         {T::Japanese, T::Foreign, T::AppendToNote}},
        {"most of the column decides", "a,x\nก,y\nข,z\n", {T::Foreign, T::Unassigned}},
        {"a ragged row widens the table", "ก\nข,鶏\n", {T::Foreign, T::Japanese}},
    };
    // A fresh world per case, so one case's file and messages cannot affect the next.
    for (const GuessCase& c : cases) {
        ImportWorld w;
        const std::optional<WordImport> import = w.Open(c.bytes);
        ASSERT_TRUE(import) << c.name;
        EXPECT_EQ(import->Targets(), c.targets) << c.name;
    }
}

// Every cell with text ends up in the word: in its field, or in the note.
TEST(WordImportTest, NothingIsLost) {
    ImportWorld w;
    // One row whose first cell doubles its quotes and whose fifth cell holds a CR LF inside
    // quotes, so both must survive the comma rules.
    std::optional<WordImport> import = w.Open(
        "#separator:comma\n"
        "#columns:外国語,備考,日本語,Tags,追記,意味2,音声\n"
        "\"\"\"ไก่\"\"\",own note,鶏,animal,\"extra\r\nline\",にわとり,[sound:d/kai.mp3] [sound:kai2.mp3] "
        "crow\n");
    ASSERT_TRUE(import);
    // Targets are set by column index from the list, overriding the guess. Tags and the extra
    // column go to the unassigned and append-to-note targets.
    for (std::size_t c = 0; c < import->ColumnCount(); ++c) {
        import->SetTarget(c, std::vector<T>{T::Foreign, T::Note, T::Japanese, T::Unassigned, T::AppendToNote,
                                            T::Japanese, T::Audio}[c]);
    }
    const ImportConversion conversion = import->Convert();
    ASSERT_EQ(conversion.entries.size(), 1u);
    // The note joins, with #$0D between parts: the own note, the unassigned column as
    // "caption：text", each line of the appended cell, the second Japanese column, and then the
    // audio cell's second sound and trailing text. The audio field keeps only the first sound's
    // file name, without its "d/" folder.
    const WordEntry expected{
        u"\"ไก่\"",
        u"",
        u"",
        u"鶏",
        u"own note#$0DTags：animal#$0Dextra#$0Dline#$0Dにわとり#$0D[sound:kai2.mp3]#$0Dcrow",
        u"kai.mp3",
        u""};
    EXPECT_EQ(conversion.entries[0], expected);

    // The book file keeps the quote as the word book does.
    ASSERT_TRUE(import->ImportAsNewBook(w.platform, kBooks));
    const std::optional<Lines> lines = ReadWordBookLines(w.platform, kBooks + u"\\words.utx");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 4u);
    EXPECT_TRUE((*lines)[3].starts_with(u"\"#$22ไก่#$22\",\"\",\"\",\"鶏\""));
}

TEST(WordImportTest, ColumnCaptionsAndPreview) {
    ImportWorld w;
    // The header gives only one caption and an empty one, but the widest row has three cells.
    // Columns without a caption are named 列 plus their 1-based number. The preview's second row
    // has one cell, so its third cell reads as empty.
    const std::optional<WordImport> import =
        w.Open("#separator:tab\n#columns:外国語\t\nก\tx\ty\nข\n", u"タイ語.txt");
    ASSERT_TRUE(import);
    EXPECT_EQ(import->ColumnCount(), 3u);
    EXPECT_EQ(import->ColumnCaption(0), u"外国語");
    EXPECT_EQ(import->ColumnCaption(1), u"列2");
    EXPECT_EQ(import->ColumnCaption(2), u"列3");
    EXPECT_EQ(import->PreviewRowCount(), 2u);
    EXPECT_EQ(import->PreviewCell(0, 2), u"y");
    EXPECT_EQ(import->PreviewCell(1, 2), u"");
    // The title is the file name without its extension.
    EXPECT_EQ(import->BookTitle(), u"タイ語");
    EXPECT_EQ(ImportTargetCaptions().size(), kImportTargetCount);
    EXPECT_EQ(ImportTargetCaption(T::Unassigned), u"（割り当てなし）");
}

// Line 5's Japanese is a "#$0D" typed in the file: a line break alone, no
// word (the Anki export writes it back as a real line break).
TEST(WordImportTest, RowsThatGiveNoWordAreListedByLine) {
    ImportWorld w;
    // Lines, 1-based: 1 gives a word, 2 is blank and 3 holds only separators (both Empty), 4 has
    // only a note and 5 only a line break (both NoWord), 6 has a cell one character over the
    // limit, and 7 gives the second word.
    std::optional<WordImport> import = w.Open("ไก่,鶏,\n\n,,\n,,メモ\n,#$0D,メモ\nข," +
                                              std::string(kMaxImportFieldLength + 1, 'x') + "\nค,牛,\n");
    ASSERT_TRUE(import);
    for (std::size_t c = 0; c < 3; ++c)
        import->SetTarget(c, std::vector<T>{T::Foreign, T::Japanese, T::Kana}[c]);
    const ImportConversion conversion = import->Convert();
    ASSERT_EQ(conversion.entries.size(), 2u);
    EXPECT_EQ(conversion.entries[1].foreignWord, u"ค");
    EXPECT_EQ(conversion.rejected, (std::vector<RejectedLine>{{2, RowRejection::Empty},
                                                              {3, RowRejection::Empty},
                                                              {4, RowRejection::NoWord},
                                                              {5, RowRejection::NoWord},
                                                              {6, RowRejection::FieldTooLong}}));

    ASSERT_TRUE(import->ImportAsNewBook(w.platform, kBooks));
    // Rejected lines are grouped by reason in the summary. Since some were rejected, the message
    // is a warning even though a book was written.
    EXPECT_EQ(w.LastMessage(), u"「words.csv」から2語を読み込み、単語帳「" + kBooks +
                                   u"\\words.utx」を作成しました。\r\n\r\n読み込まなかった行："
                                   u"\r\n空の行：2, 3行目\r\n外国語も日本語もない行：4, 5行目"
                                   u"\r\n長すぎる欄（10000文字を超える）がある行：6行目");
    EXPECT_EQ(w.platform.messages.back().kind, MessageKind::Warning);
}

TEST(WordImportTest, SummaryListsLinesUpToALimitAndSaysWhereReadingStopped) {
    WordImportSummary summary;
    summary.sourceName = u"big.csv";
    summary.bookPath = u"C:\\b\\big.utx";
    summary.imported = 1;
    for (std::size_t line = 1; line <= 205; ++line) summary.rejected.push_back({line, RowRejection::Empty});
    summary.rejected.push_back({300, RowRejection::TooManyColumns});
    summary.stoppedAtLine = 200001;
    const std::u16string text = WordImportSummaryText(summary);
    EXPECT_NE(text.find(u"空の行：1, 2, 3, "), std::u16string::npos);
    EXPECT_NE(text.find(u", 200行目ほか5行\r\n列が多すぎる行：300行目"), std::u16string::npos);
    EXPECT_EQ(text.find(u"201"), std::u16string::npos);
    EXPECT_TRUE(text.ends_with(
        u"ファイルが読み込める大きさの上限を超えたため、200001行目から後は読み込んでいません。"));
}

// What the Anki export writes reads back as the same book, field for field
// (the colour, which the export does not write, aside), however an editor
// saved it on the way.
TEST(WordImportTest, AnkiExportReadsBackAsTheSameBook) {
    FakePlatform source;
    source.PutFile(kBooks + u"\\anki_book.utx", FixtureBytes("anki_book.utx"));
    // The fixture has at least seven entries. Colours are cleared from the expected entries
    // because the export does not write them.
    const std::optional<WordBookFile> book = ReadWordBookFile(source, kBooks, u"anki_book.utx");
    ASSERT_TRUE(book);
    ASSERT_GE(book->book.entries.size(), 7u);
    std::vector<WordEntry> expected = book->book.entries;
    for (WordEntry& e : expected) e.textColor.clear();

    const Bytes exported = AnkiExportBytes(book->book);
    std::u16string withCrLf;
    // The same export with CR inserted before every LF, as an editor on Windows might save it.
    for (char16_t c : Utf8ToUtf16(exported)) {
        if (c == u'\n') withCrLf += u'\r';
        withCrLf += c;
    }
    // UTF-16 LE with its BOM: each code unit is written low byte first, then high byte.
    Bytes utf16 = "\xFF\xFE";
    for (char16_t c : withCrLf) {
        utf16 += static_cast<char>(c & 0xFF);
        utf16 += static_cast<char>(c >> 8);
    }
    const std::pair<const char*, Bytes> cases[] = {
        {"as written", exported},
        {"UTF-8 with BOM and CR LF", "\xEF\xBB\xBF" + Utf16ToUtf8(withCrLf)},
        {"UTF-16 LE with CR LF", utf16},
    };
    // Every encoding must give the same guessed targets and the same entries back. Nothing is
    // rejected, so the message is Information.
    for (const auto& [name, bytes] : cases) {
        ImportWorld w;
        const std::optional<WordImport> import = w.Open(bytes, u"anki_book.txt");
        ASSERT_TRUE(import) << name;
        EXPECT_EQ(import->Targets(),
                  (std::vector<T>{T::Foreign, T::Phonetic, T::Kana, T::Japanese, T::Note, T::Audio}))
            << name;
        ASSERT_TRUE(import->ImportAsNewBook(w.platform, kBooks)) << name;
        const std::optional<WordBookFile> back = ReadWordBookFile(w.platform, kBooks, u"anki_book.utx");
        ASSERT_TRUE(back) << name;
        EXPECT_EQ(back->book.title, u"anki_book");
        EXPECT_EQ(back->book.entries, expected) << name;
        EXPECT_EQ(w.platform.messages.back().kind, MessageKind::Information) << name;
    }
}

TEST(WordImportTest, NewBookNeverReplacesABook) {
    ImportWorld w;
    // An existing words.utx must survive, so the new book takes the next free name, words(1).utx.
    const Bytes old = EncodeUtf16Lines({u"old", u"", u""});
    w.platform.PutFile(kBooks + u"\\words.utx", old);
    const std::optional<WordImport> import = w.Open("ไก่,鶏\n");
    ASSERT_TRUE(import);
    const std::optional<WordImportSummary> summary = import->ImportAsNewBook(w.platform, kBooks);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->bookPath, kBooks + u"\\words(1).utx");
    EXPECT_EQ(w.platform.ReadWholeFile(kBooks + u"\\words.utx"), old);

    // A book that cannot be written is named, and nothing is left behind.
    w.platform.FailWritesTo(kBooks + u"\\words(2).utx");
    EXPECT_FALSE(import->ImportAsNewBook(w.platform, kBooks));
    EXPECT_EQ(w.LastMessage(), FileFailureText(FileAction::Create, u"単語帳", kBooks + u"\\words(2).utx"));
    EXPECT_EQ(w.Books().size(), 2u);
}

// One unreadable or wordless file, with the end of the expected warning.
struct BadFileCase {
    const char* name;
    std::optional<Bytes> bytes;  // nothing: no such file
    std::u16string message;      // after the file's path or name
};

TEST(WordImportTest, AFileThatGivesNoWordIsToldAndWritesNothing) {
    const BadFileCase cases[] = {
        {"binary", Bytes("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20),
         u"」はテキストファイル（UTF-8 または UTF-16 の CSV・TSV）ではないため読み込めません。"},
        {"missing", std::nullopt, u"」を読み込めませんでした。"},
        {"empty", "", u"」には読み込める行がありません。"},
        {"headers alone", "#separator:tab\n#html:false\n", u"」には読み込める行がありません。"},
        {"no word in any row", "\n\n,\n",
         u"」には読み込める単語がありませんでした。単語帳は作成も変更もしていません。"
         u"\r\n\r\n読み込まなかった行：\r\n空の行：1, 2, 3行目"},
    };
    // When Open already fails, ImportAsNewBook is not called. Either way, exactly one warning is
    // recorded and no book file is written.
    for (const BadFileCase& c : cases) {
        ImportWorld w;
        const std::u16string path = kInFolder + u"\\words.csv";
        if (c.bytes) w.platform.PutFile(path, *c.bytes);
        std::optional<WordImport> import = WordImport::Open(w.platform, path);
        if (import) {
            EXPECT_FALSE(import->ImportAsNewBook(w.platform, kBooks)) << c.name;
        }
        ASSERT_EQ(w.platform.messages.size(), 1u) << c.name;
        EXPECT_TRUE(w.LastMessage().ends_with(c.message)) << c.name << ": " << Utf16ToUtf8(w.LastMessage());
        EXPECT_EQ(w.platform.messages[0].kind, MessageKind::Warning) << c.name;
        EXPECT_TRUE(w.Books().empty()) << c.name;
    }

    ImportWorld big;
    // A 1 MiB byte limit with a file one byte over it, so Open refuses the file before reading it.
    DelimitedLimits limits;
    limits.maxBytes = 1u << 20;
    big.platform.PutFile(kInFolder + u"\\big.csv", std::string((1u << 20) + 1, 'a'));
    EXPECT_FALSE(WordImport::Open(big.platform, kInFolder + u"\\big.csv", limits));
    EXPECT_EQ(big.LastMessage(),
              u"「" + kInFolder + u"\\big.csv」は大きすぎるため読み込めません（1MBまで）。");
}

TEST(WordImportTest, AppendKeepsTheOpenBooksWords) {
    ImportWorld w;
    // The fixture book has lines kept besides its entries, and an append must keep them.
    w.platform.PutFile(kBooks + u"\\anki_book.utx", FixtureBytes("anki_book.utx"));
    WordBookStore store;
    ASSERT_EQ(store.Load(w.platform, kBooks, u"anki_book.utx").result, WordBookLoadResult::Loaded);
    const WordBook before = store.Book();
    ASSERT_FALSE(before.keptLines.empty());

    const std::optional<WordImport> import = w.Open("ไก่,鶏\nวัว,牛\n");
    ASSERT_TRUE(import);
    // The two words are appended in file order, both to the store's book and to the file.
    // Re-reading the file gives the same book.
    const std::optional<WordImportSummary> summary = import->ImportIntoBook(w.platform, store);
    ASSERT_TRUE(summary);
    EXPECT_EQ(w.LastMessage(),
              u"「words.csv」から2語を単語帳「" + kBooks + u"\\anki_book.utx」の末尾に追加しました。");

    WordBook expected = before;
    expected.entries.push_back({u"ไก่", u"", u"", u"鶏", u"", u"", u""});
    expected.entries.push_back({u"วัว", u"", u"", u"牛", u"", u"", u""});
    EXPECT_EQ(store.Book(), expected);
    WordBookStore reread;
    ASSERT_EQ(reread.Load(w.platform, kBooks, u"anki_book.utx").result, WordBookLoadResult::Loaded);
    EXPECT_EQ(reread.Book(), expected);
}

TEST(WordImportTest, FailedAppendLeavesBookAndFileAsTheyWere) {
    ImportWorld w;
    w.platform.PutFile(kBooks + u"\\anki_book.utx", FixtureBytes("anki_book.utx"));
    WordBookStore store;
    ASSERT_EQ(store.Load(w.platform, kBooks, u"anki_book.utx").result, WordBookLoadResult::Loaded);
    const WordBook before = store.Book();

    const std::optional<WordImport> import = w.Open("ไก่,鶏\n");
    ASSERT_TRUE(import);
    // The failing save must leave the store's book and the file's bytes unchanged, and the message
    // must name the save.
    w.platform.FailWritesTo(kBooks + u"\\anki_book.utx");
    EXPECT_FALSE(import->ImportIntoBook(w.platform, store));
    EXPECT_EQ(store.Book(), before);
    EXPECT_EQ(w.platform.ReadWholeFile(kBooks + u"\\anki_book.utx"), FixtureBytes("anki_book.utx"));
    EXPECT_EQ(w.LastMessage(), FileFailureText(FileAction::Save, u"単語帳", kBooks + u"\\anki_book.utx"));
}

}  // namespace
}  // namespace tess
