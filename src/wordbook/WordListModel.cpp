/*
 * Maps the open word book's entries onto the eight list columns for the current direction, and
 * keeps the list's other rules beside it. Those rules are: which menu actions each stage enables,
 * the sort question, the clamp on the number column, and the check that turns an entry's audio
 * name into a file path. FieldOf is the single column-to-field mapping; cell text and sorting both
 * go through it. Column 1 has no field, because its text is the row number. Sorting rearranges the
 * book's own entries rather than a separate view of them.
 */
#include "wordbook/WordListModel.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "lib/TextConv.h"
#include "lib/TextFile.h"
#include "wordbook/DictionaryOrder.h"

namespace tess {

namespace {

// The field a column shows for the direction; nullptr for the number column.
const std::u16string* FieldOf(const WordEntry& e, int column, bool foreignFirst) {
    // Columns 0 and 4 swap between foreign word and Japanese with the direction; the result points
    // into e itself, which SortByColumn relies on when it compares it with &e.japanese.
    switch (column) {
        case 0: return foreignFirst ? &e.foreignWord : &e.japanese;
        case 2: return &e.phonetic;
        case 3: return &e.kana;
        case 4: return foreignFirst ? &e.japanese : &e.foreignWord;
        case 5: return &e.note;
        case 6: return &e.audioFile;
        case 7: return &e.textColor;
        default: return nullptr;
    }
}

bool HasAudioExtension(std::u16string_view name) {
    static constexpr std::u16string_view kExtensions[] = {u".mp3", u".wav", u".wma", u".m4a",
                                                          u".aac", u".ogg", u".flac", u".mid"};
    const std::size_t dot = name.rfind(u'.');
    if (dot == std::u16string_view::npos) return false;
    // Only ASCII capitals are lowered, so "Song.MP3" matches ".mp3"; the text from the last dot is
    // the extension, as in "a.b.wav".
    std::u16string ext(name.substr(dot));
    for (char16_t& c : ext)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 0x20);
    return std::find(std::begin(kExtensions), std::end(kExtensions), ext) != std::end(kExtensions);
}

}  // namespace

int ClampNoColumnWidth(int width) {
    // E.g. 30 becomes 50 and 120 becomes 100.
    return std::clamp(width, kMinNoColumnWidth, kMaxNoColumnWidth);
}

std::u16string SortQuestion(std::u16string_view caption) {
    std::u16string text = u"項目「";
    text += caption;
    text += u"」でソートします。ソートをすると順番は元に戻りませんがソートをしますか？";
    return text;
}

bool WordBookActionEnabled(WordBookAction action, WordBookStage stage) {
    switch (stage) {
        case WordBookStage::NoBook: return false;
        case WordBookStage::WordClicked: return true;
        // Per-word actions stay off after a book opens until a word is clicked; once one is, every
        // action is on.
        case WordBookStage::BookOpened:
            switch (action) {
                case WordBookAction::ModWord:
                case WordBookAction::DeleteWord:
                case WordBookAction::MoveWord:
                case WordBookAction::ChColor: return false;
                default: return true;
            }
    }
    // Reached only for a stage value outside the three named ones.
    return false;
}

std::optional<std::u16string> PlayableAudioPath(Platform& platform,
                                                const std::u16string& audioFolder,
                                                const std::u16string& name) {
    if (name.empty() || audioFolder.empty()) return std::nullopt;
    // A separator or drive colon would let the name reach outside the audio folder, so such names
    // are refused before any file check.
    if (name.find_first_of(u"\\/:") != std::u16string::npos) return std::nullopt;
    if (name.find(u"..") != std::u16string::npos) return std::nullopt;
    if (!HasAudioExtension(name)) return std::nullopt;
    std::u16string path = audioFolder;
    // audioFolder is known non-empty here, so back() is valid; folder "C:\sounds" and name "a.wav"
    // give "C:\sounds\a.wav".
    if (path.back() != u'\\') path += u'\\';
    path += name;
    if (!platform.FileExists(path)) return std::nullopt;
    return path;
}

std::u16string WordListModel::ColumnCaption(int column, std::u16string_view languageName) const {
    switch (column) {
        case 0: return foreignFirst_ ? std::u16string(languageName) : u"日本語";
        case 1: return u"No";
        case 2: return u"発音記号";
        case 3: return u"発音カナ";
        case 4: return foreignFirst_ ? u"日本語" : std::u16string(languageName);
        case 5: return u"備考";
        case 6: return u"音声ファイル";
        case 7: return u"文字色";
        default: return {};
    }
}

CellFontKind WordListModel::FontOf(int column) const {
    if (column == 2) return CellFontKind::Phonetic;
    // The foreign font follows the foreign word: column 0 in foreign-first order, column 4
    // otherwise.
    if ((column == 0 && foreignFirst_) || (column == 4 && !foreignFirst_))
        return CellFontKind::Foreign;
    return CellFontKind::Japanese;
}

std::u16string WordListModel::CellText(std::size_t row, int column) const {
    // Rows are zero-based and the shown numbers one-based: row 0 shows "1".
    if (column == kNoColumn) return Utf8ToUtf16(std::to_string(row + 1));
    const std::u16string* field = FieldOf(Row(row), column, foreignFirst_);
    return field ? *field : std::u16string();
}

Color WordListModel::TextColorOf(std::size_t row) const {
    return HexTextToColor(Row(row).textColor);
}

bool WordListModel::SortByColumn(int column, Platform& platform) {
    // The number column has no field to sort by, and any column outside 0..7 would index past
    // signs_.
    if (column == kNoColumn || column < 0 || column >= kWordColumnCount) return false;
    int& sign = signs_[static_cast<std::size_t>(column)];
    // Flipped before sorting: from the initial +1 the first click gives -1, a descending sort, and
    // the next click sorts ascending.
    sign = -sign;

    std::vector<WordEntry>& entries = store_.Book().entries;
    // In code-point order the foreign word sorts without case in whichever
    // column shows it, and every other column compares its text as it is.
    // Dictionary order has case as its last level, and the Japanese column
    // weighs the kana column's reading where the entry has one (a kanji's
    // code point says nothing of how the word reads).
    const bool foldCase = !dictionaryOrder_ && FontOf(column) == CellFontKind::Foreign;
    std::vector<std::u16string> made;
    if (foldCase) {
        made.reserve(entries.size());
        for (const WordEntry& e : entries) made.push_back(platform.LowerCase(e.foreignWord));
    } else if (dictionaryOrder_) {
        made.reserve(entries.size());
        for (const WordEntry& e : entries) {
            const std::u16string* field = FieldOf(e, column, foreignFirst_);
            // In dictionary order a Japanese field with a kana reading sorts by that reading
            // instead.
            if (field == &e.japanese && !e.kana.empty()) field = &e.kana;
            made.push_back(DictionaryKey(*field));
        }
    }
    // Sort (key, position) pairs, then move each entry once: entries are
    // seven strings, too heavy to shuffle inside the sort.
    std::vector<std::pair<std::u16string_view, std::uint32_t>> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // made holds built keys only when case folding or dictionary order applies; otherwise the
        // fields themselves are viewed. The views are read only by the sort, and afterwards only
        // the positions are used, so moving entries out below does not disturb them.
        keys.emplace_back(!made.empty() ? std::u16string_view(made[i])
                                        : std::u16string_view(*FieldOf(entries[i], column, foreignFirst_)),
                          static_cast<std::uint32_t>(i));
    }
    if (sign > 0) {
        std::sort(keys.begin(), keys.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    } else {
        std::sort(keys.begin(), keys.end(),
                  [](const auto& a, const auto& b) { return b.first < a.first; });
    }
    std::vector<WordEntry> sorted;
    sorted.reserve(entries.size());
    // Each entry is moved once into its new place, and the moved-from vector is then replaced
    // whole.
    for (const auto& key : keys) sorted.push_back(std::move(entries[key.second]));
    entries = std::move(sorted);
    return true;
}

WordCopy WordListModel::CopyOf(std::size_t row) const {
    const WordEntry& e = Row(row);
    // Only the foreign word has its encoded line breaks decoded; the phonetic text and the audio
    // name go as stored.
    return WordCopy{e.phonetic, DecodeLineBreaks(e.foreignWord), e.audioFile};
}

std::u16string WordListModel::AudioFolder() const {
    const WordBook& book = store_.Book();
    // A book with no audio folder of its own looks in the folder the book is in.
    return book.audioFolder.empty() ? store_.Folder() : book.audioFolder;
}

}  // namespace tess
