// "単語帳へ読み込み": an Anki text export or any CSV/TSV file read into a word
// book. The model of the import dialog: the file's first rows for the
// preview, one chooser per column (ImportMapping.h says what each choice
// does and how the first guess is made), and the two ways to finish: a new
// book or the words added to the open one.
//
// A dialog uses it so:
//   auto import = WordImport::Open(platform, path);    // nothing: a warning was shown
//   ... show ColumnCount() columns headed ColumnCaption(c) over
//       PreviewCell(r, c) for r < PreviewRowCount(); each column's chooser
//       lists ImportTargetCaptions() with Target(c) chosen; SetTarget on a change
//   import->ImportAsNewBook(platform, folder)  or  import->ImportIntoBook(platform, store)
//
// Both finishes go through the book writer's atomic replace, so no file is
// ever left half written, and both end with one Japanese summary: how many
// words came in and, by reason, every line that did not. A file that gives
// no word at all writes nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "wordbook/DelimitedReader.h"
#include "wordbook/ImportMapping.h"
#include "wordbook/WordBookFile.h"

namespace tess {

inline constexpr std::size_t kImportPreviewRows = 20;

struct RejectedLine {
    std::size_t line = 0;
    RowRejection reason = RowRejection::Empty;
    bool operator==(const RejectedLine&) const = default;
};

// The rows by the current choice: the words in file order and the lines
// that gave none.
struct ImportConversion {
    std::vector<WordEntry> entries;
    std::vector<RejectedLine> rejected;
};

struct WordImportSummary {
    std::u16string sourceName;  // the file's name, no folder
    std::u16string bookPath;    // the book the words went into
    bool newBook = true;
    std::size_t imported = 0;
    std::vector<RejectedLine> rejected;
    std::size_t stoppedAtLine = 0;  // from DelimitedFile
};

// The summary as the message shows it. Each reason lists its line numbers
// (the first 200; the rest are counted), so a hostile file cannot make the
// message endless.
std::u16string WordImportSummaryText(const WordImportSummary& summary);

class WordImport {
public:
    // Reads `path`. When it cannot be read, is too large, is no text or has
    // no row at all, a Japanese warning names the file and the result is
    // nothing.
    static std::optional<WordImport> Open(Platform& platform, const std::u16string& path,
                                          const DelimitedLimits& limits = {});

    const std::u16string& Path() const { return path_; }
    const DelimitedFile& File() const { return file_; }
    // The title a new book gets: the file's name without its extension.
    std::u16string BookTitle() const;

    // The widest row's field count (and at least the "#columns:" count).
    std::size_t ColumnCount() const { return targets_.size(); }
    std::u16string ColumnCaption(std::size_t column) const;
    std::size_t PreviewRowCount() const;
    // Empty past the end of a ragged row.
    std::u16string PreviewCell(std::size_t row, std::size_t column) const;

    ImportTarget Target(std::size_t column) const { return targets_.at(column); }
    void SetTarget(std::size_t column, ImportTarget target) { targets_.at(column) = target; }
    const std::vector<ImportTarget>& Targets() const { return targets_; }

    ImportConversion Convert() const;

    // A new book in `folder`: the title from the file name, the file name
    // the converter's (the source name with ".utx", "(k)" added while the
    // name is taken), so no book is ever overwritten. Nothing when no row
    // gave a word or the book could not be written (both told the user).
    std::optional<WordImportSummary> ImportAsNewBook(Platform& platform, const std::u16string& folder) const;

    // The words added after the open book's words and the book saved. When
    // the save fails the book in memory is as it was, a warning names the
    // file (which is whole), and the result is nothing. The caller shows the
    // word list again.
    std::optional<WordImportSummary> ImportIntoBook(Platform& platform, WordBookStore& store) const;

private:
    WordImport(std::u16string path, DelimitedFile file);
    WordImportSummary SummaryOf(const ImportConversion& conversion) const;

    std::u16string path_;
    DelimitedFile file_;
    std::vector<ImportTarget> targets_;
};

}  // namespace tess
