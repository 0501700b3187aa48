// Which word-book field each column of an imported file goes to, the first
// guess of it, and one row turned into a word.
//
// The chooser of a column offers, in this order: "外国語", "発音記号",
// "発音カナ", "日本語", "備考", "音声", "備考に追加" and "（割り当てなし）".
//
// Nothing is lost. The note collects what has no field of its own, each
// piece on a line of its own (joined by the word book's line break "#$0D"),
// in column order after the note column's own text:
// - a "備考に追加" column: its text;
// - a column left "（割り当てなし）": "caption：text", so the user can tell
//   where it came from (the caption is the "#columns:" name or "列N");
// - a second column chosen for a field that already has text: its text;
// - the audio column's further "[sound:...]" references and any other text
//   in it.
// Empty cells add nothing.
//
// The audio column takes the first "[sound:name]" of its cell (a cell that
// is only a file name counts as one); the audio field keeps the file name
// alone, any folder before it dropped. A "[sound:...]" in a column chosen for
// another field stays in that field's text as it is.
//
// A line break in a cell becomes "#$0D", as the word book keeps it; a double
// quote stays a quote in the entry (the book file stores it as "#$22"), and a
// "#$22" in a cell becomes a quote, as the book reader would make it, so the
// words in memory are the words the saved book reads back as. The text
// colour is empty.
//
// A row does not become a word when it is empty (every cell blank), when it
// has neither a foreign word nor Japanese (both blank or line breaks alone),
// when a cell is longer than kMaxImportFieldLength, or when it had more
// columns than the reader keeps.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wordbook/DelimitedReader.h"
#include "wordbook/WordBookFile.h"

namespace tess {

enum class ImportTarget { Foreign, Phonetic, Kana, Japanese, Note, Audio, AppendToNote, Unassigned };

inline constexpr std::size_t kImportTargetCount = 8;
inline constexpr std::size_t kMaxImportFieldLength = 10000;

// The chooser's captions, in ImportTarget order.
std::span<const std::u16string_view> ImportTargetCaptions();
std::u16string_view ImportTargetCaption(ImportTarget target);

// The caption of column `column` (from 0): the "#columns:" name when the file
// has a non-blank one, else "列1", "列2", ...
std::u16string ImportColumnCaption(const std::vector<std::u16string>& columns, std::size_t column);

// The first guess for every column of `columnCount`:
// 1. a "#columns:" caption that names a field (the export's own captions,
//    and Anki's "Front", "Back", "Audio", ...) gives that field;
// 2. else the cells of `sample` say: "[sound:" → 音声; Thai, Lao, Myanmar or
//    Khmer letters → 外国語; IPA letters → 発音記号; kanji or hiragana → 日本語;
//    katakana alone → 発音カナ; the kind most of a column's non-empty cells
//    are decides.
// A field goes to the first column that claims it; a later column of the
// same kind is "備考に追加". A column of no kind is "（割り当てなし）".
std::vector<ImportTarget> GuessImportTargets(const std::vector<std::u16string>& columns,
                                             std::span<const DelimitedRow> sample, std::size_t columnCount);

// The letters a cell holds, as the first guess reads them: the preview
// draws a cell in the face of its script.
enum class ImportCellScript { Foreign, Phonetic, Other };
ImportCellScript ScriptOfCell(std::u16string_view cell);

// Why a row did not become a word.
enum class RowRejection { Empty, NoWord, FieldTooLong, TooManyColumns };
std::u16string_view RowRejectionText(RowRejection reason);

struct ImportedRow {
    std::optional<WordEntry> entry;
    RowRejection reason = RowRejection::Empty;  // when there is no entry
};

// One row as a word by `targets` (a column past its end is unassigned).
ImportedRow ImportRow(const DelimitedRow& row, std::span<const ImportTarget> targets,
                      const std::vector<std::u16string>& columns);

}  // namespace tess
