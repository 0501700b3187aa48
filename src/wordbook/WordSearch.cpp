/*
 * Searches word book files for a text in one chosen entry field and keeps the hits packed by kind.
 * SearchBookBytes reads a file's three header lines, then compares the field of each entry line,
 * first as stored and, failing that, folded. For a hit it copies only the seven fields into
 * SearchHits, through BeginBook, BeginHit and seven AddField calls in that order. FolderSearch
 * hands the folder's ".utx" files to it one per Step. SearchHits builds a SearchHit row only when
 * one is read, reading exact hits newest first, and RowAfter and RowsPutAbove tell a list where
 * its old rows moved.
 */
#include "wordbook/WordSearch.h"

#include <optional>
#include <utility>

#include "lib/FieldSplit.h"
#include "lib/TextConv.h"
#include "lib/TextFile.h"
#include "wordbook/SearchFolding.h"

namespace tess {

namespace {

// The first header line is the book's title; a file that ends before all three are read is no
// book.
constexpr std::size_t kHeaderLines = 3;
constexpr std::size_t kEntryFields = 7;
// Index of the colour field, the one field whose quote escape is never undone.
constexpr std::size_t kColorField = 6;  // stored as it is

enum class Match { None, Partial, Exact };

// Where `text` (not empty) stands in the `size` units from `pos` of `units`.
template <class Units>
Match Compare(const Units& units, std::size_t pos, std::size_t size, std::u16string_view text) {
    const std::size_t n = text.size();
    // A field shorter than the text cannot hold it; returning here also keeps pos + size - n below
    // from wrapping.
    if (size < n) return Match::None;
    const char16_t first = text[0];
    // Each start from which the text still fits is tried: for size 5 and a text of 2 units, the
    // starts pos to pos + 3.
    for (std::size_t start = pos, last = pos + size - n; start <= last; ++start) {
        if (units[start] != first) continue;
        std::size_t i = 1;
        while (i < n && units[start + i] == text[i]) ++i;
        // A full match is exact only when the field has the text's length, so that its one start
        // is pos: "ab" in "ab" is Exact, in "xaby" Partial.
        if (i == n) return size == n ? Match::Exact : Match::Partial;
    }
    return Match::None;
}

// Both forms fold the units from pos to pos + size into `out` and tell whether anything folded;
// one reads file units, the other a stored string.
bool FoldField(const Utf16LEUnits& units, std::size_t pos, std::size_t size, std::u16string& out) {
    return FoldForSearch(units, pos, size, out);
}
bool FoldField(std::u16string_view units, std::size_t pos, std::size_t size, std::u16string& out) {
    return FoldForSearch(units.substr(pos, size), out);
}

// Compares a field that does not hold the query as typed once more, both
// sides folded. `scratch` takes the folded field and is reused for every
// field of a book.
template <class Units>
Match CompareFolded(const Units& units, std::size_t pos, std::size_t size, const SearchQuery& query,
                    std::u16string& scratch) {
    const std::u16string& folded = query.Folded();
    // An empty folded text means no second pass: the search does not fold, or the text folds to
    // nothing.
    if (folded.empty()) return Match::None;
    // The folded field is compared over its whole length from 0, so Exact means the folded field
    // equals the folded text.
    if (FoldField(units, pos, size, scratch)) return Compare(scratch, 0, scratch.size(), folded);
    // Nothing in the field folds: it is its own folded form.
    return query.FoldChangedText() ? Compare(units, pos, size, folded) : Match::None;
}

// The kind of hit a field is, if any.
template <class Units>
std::optional<HitKind> Find(const Units& units, std::size_t pos, std::size_t size, const SearchQuery& query,
                            std::u16string& scratch) {
    // The as-typed comparison comes first, so a field holding the typed text is never listed as a
    // loose hit.
    switch (Compare(units, pos, size, query.Text())) {
        case Match::Exact: return HitKind::Exact;
        case Match::Partial: return HitKind::Partial;
        case Match::None: break;
    }
    switch (CompareFolded(units, pos, size, query, scratch)) {
        case Match::Exact: return HitKind::LooseWhole;
        case Match::Partial: return HitKind::LoosePartial;
        case Match::None: break;
    }
    return std::nullopt;
}

}  // namespace

SearchQuery::SearchQuery(std::u16string text, bool ignoreTonesAndLengths) : text_(std::move(text)) {
    // Without folding, folded_ stays empty and foldChanged_ false, so CompareFolded never finds
    // anything.
    if (!ignoreTonesAndLengths) return;
    folded_ = FoldForSearch(text_);
    foldChanged_ = folded_ != text_;
}

std::u16string HitNumberText(const SearchHit& hit) {
    std::u16string number = Utf8ToUtf16(std::to_string(hit.number));
    // An exact hit numbered 12 gives "*12", a partial one "12".
    return hit.exact ? u"*" + number : number;
}

void SearchHits::Clear() {
    books_.clear();
    for (std::vector<Packed>& kind : kinds_) kind.clear();
    fieldsAdded_ = 0;
}

std::size_t SearchHits::size() const {
    std::size_t size = 0;
    for (const std::vector<Packed>& kind : kinds_) size += kind.size();
    return size;
}

SearchHits::KindCounts SearchHits::Counts() const {
    KindCounts counts{};
    for (std::size_t k = 0; k < kHitKindCount; ++k) counts[k] = kinds_[k].size();
    return counts;
}

// Walks the kinds in list order until it reaches the one holding `row`, adding the hits added to
// every kind above. With before {2,3,0,1} and after {4,3,1,1}: row 0 (exact) becomes 2, row 3
// (partial) becomes 5, row 5 (loose partial) becomes 8.
std::size_t SearchHits::RowAfter(std::size_t row, const KindCounts& before, const KindCounts& after) {
    std::size_t start = 0;  // of the row's kind, before
    std::size_t shift = 0;
    for (std::size_t k = 0; k < kHitKindCount; ++k) {
        const std::size_t added = after[k] - before[k];
        // New exact hits go above the old ones; the others below their kind.
        if (row < start + before[k]) return row + shift + (k == 0 ? added : 0);
        start += before[k];
        shift += added;
    }
    return row + shift;
}

// Walks the kinds from last to first and counts a kind's new hits only if some old row lies below
// where they go. With before {2,3,0,1} and after {4,3,1,1} it gives 3: the loose whole hit above
// the old loose partial one, and the two exact hits on top.
std::size_t SearchHits::RowsPutAbove(const KindCounts& before, const KindCounts& after) {
    std::size_t above = 0;
    std::size_t listedBelow = 0;  // rows listed before, below the kind's insertion point
    for (std::size_t k = kHitKindCount; k-- > 0;) {
        // New exact hits go above the old exact ones, so those count as lying below them.
        if (k == 0) listedBelow += before[0];
        if (listedBelow > 0) above += after[k] - before[k];
        listedBelow += before[k];
    }
    return above;
}

void SearchHits::BeginBook(std::u16string title) { books_.push_back(Book{std::move(title), {}}); }

// BeginBook must come first: the hit points at the last book and at the end of its text buffer,
// where its seven fields will be appended.
void SearchHits::BeginHit(std::size_t number, HitKind kind) {
    Packed hit;
    hit.start = books_.back().texts.size();
    hit.book = static_cast<std::uint32_t>(books_.size() - 1);
    hit.number = static_cast<std::uint32_t>(number);
    hit.kind = kind;
    current_ = static_cast<std::size_t>(kind);
    kinds_[current_].push_back(hit);
    // Restarts the field count so the next seven AddField calls fill lengths 0 to 6.
    fieldsAdded_ = 0;
}

void SearchHits::AddField(std::u16string_view text, bool unescape) {
    std::u16string& texts = books_.back().texts;
    const std::size_t before = texts.size();
    // The escape is decoded only where "#$22" occurs; otherwise the text is appended unchanged.
    if (unescape && text.find(u"#$22") != std::u16string_view::npos) {
        texts += DecodeQuotes(text);
    } else {
        texts += text;
    }
    // The stored length is that of the decoded text, which operator[] uses to cut the buffer apart
    // again.
    Current().lengths[fieldsAdded_++] = static_cast<std::uint32_t>(texts.size() - before);
}

void SearchHits::AddField(const Utf16LEUnits& units, std::size_t pos, std::size_t count,
                          bool unescape) {
    // An escaped field is decoded to a string and handed to the other overload, which appends it
    // unchanged if "#$22" is not found.
    if (unescape) {
        AddField(units.Decode(pos, count), true);
        return;
    }
    std::u16string& texts = books_.back().texts;
    const std::size_t before = texts.size();
    texts.resize(before + count);
    // Without unescaping, the units are copied straight from the file, so the length is `count`.
    for (std::size_t i = 0; i < count; ++i) texts[before + i] = units[pos + i];
    Current().lengths[fieldsAdded_++] = static_cast<std::uint32_t>(count);
}

const SearchHits::Packed& SearchHits::At(std::size_t row) const {
    const std::vector<Packed>& exact = kinds_[0];
    // Exact hits are stored in finding order and read from the back: row 0 is the last exact hit
    // found.
    if (row < exact.size()) return exact[exact.size() - 1 - row];
    row -= exact.size();
    for (std::size_t k = 1; k + 1 < kHitKindCount; ++k) {
        if (row < kinds_[k].size()) return kinds_[k][row];
        row -= kinds_[k].size();
    }
    // The last kind takes whatever row is left; nothing here checks that row is below size().
    return kinds_.back()[row];
}

SearchHit SearchHits::operator[](std::size_t row) const {
    const Packed& packed = At(row);
    SearchHit hit;
    const Book& book = books_[packed.book];
    hit.title = book.title;
    hit.number = packed.number;
    hit.kind = packed.kind;
    hit.exact = packed.kind == HitKind::Exact;
    std::size_t pos = packed.start;
    // The pointers are in AddField order, so walking the lengths from start splits the buffer back
    // into the seven fields.
    std::u16string* fields[7] = {&hit.entry.foreignWord, &hit.entry.phonetic, &hit.entry.kana,
                                 &hit.entry.japanese,    &hit.entry.note,     &hit.entry.audioFile,
                                 &hit.entry.textColor};
    for (std::size_t i = 0; i < 7; ++i) {
        fields[i]->assign(book.texts, pos, packed.lengths[i]);
        pos += packed.lengths[i];
    }
    return hit;
}

std::vector<SearchHit> SearchHits::Rows() const {
    std::vector<SearchHit> rows;
    rows.reserve(size());
    for (std::size_t row = 0; row < size(); ++row) rows.push_back((*this)[row]);
    return rows;
}

bool SearchBookBytes(std::string_view bytes, int fieldIndex, std::u16string_view text,
                     SearchHits& hits) {
    return SearchBookBytes(bytes, fieldIndex, SearchQuery(std::u16string(text)), hits);
}

bool SearchBookBytes(std::string_view bytes, int fieldIndex, const SearchQuery& query, SearchHits& hits) {
    Utf16LineCursor lines(Utf16LEUnits::OfFile(bytes));
    std::u16string title;
    for (std::size_t i = 0; i < kHeaderLines; ++i) {
        if (lines.AtEnd()) return false;
        std::u16string line = lines.NextLine();
        if (i == 0) title = std::move(line);
    }
    // An empty text or a field outside 0 to 5 still counts as a book but adds nothing, not even
    // its title.
    if (query.Text().empty() || fieldIndex < 0 || fieldIndex >= kSearchFieldCount) return true;
    const auto field = static_cast<std::size_t>(fieldIndex);
    // The book is added before any line is read, so books_ gains an entry for every book searched,
    // with or without hits.
    hits.BeginBook(std::move(title));

    // A line of the written shape is compared where it lies; only a hit's
    // fields are copied. Any other line takes the full comma rules; one that
    // does not give seven fields is no entry and takes no number.
    std::size_t number = 0;
    std::array<QuotedField, kEntryFields> fields;
    std::u16string folded;
    while (!lines.AtEnd()) {
        const Utf16LEUnits rest = lines.Rest();
        // npos when the line is not of the written shape; otherwise the count of units to skip
        // past it.
        const std::size_t length = SplitPlainQuotedLine(rest, fields);
        if (length != std::u16string_view::npos) {
            ++number;
            const std::optional<HitKind> kind =
                Find(rest, fields[field].pos, fields[field].size, query, folded);
            if (kind) {
                hits.BeginHit(number, *kind);
                for (std::size_t i = 0; i < kEntryFields; ++i)
                    hits.AddField(rest, fields[i].pos, fields[i].size,
                                  i != kColorField && fields[i].hasNumberSign);
            }
            lines.Skip(length);
            continue;
        }
        const std::u16string line = lines.NextLine();
        const std::vector<std::u16string> parts = SplitWordBookFields(line);
        if (parts.size() != kEntryFields) continue;
        ++number;
        const std::u16string_view stored = parts[field];
        const std::optional<HitKind> kind = Find(stored, 0, stored.size(), query, folded);
        if (kind) {
            hits.BeginHit(number, *kind);
            for (std::size_t i = 0; i < kEntryFields; ++i) hits.AddField(parts[i], i != kColorField);
        }
    }
    return true;
}

FolderSearch::FolderSearch(Platform& platform, const std::u16string& folder, int fieldIndex,
                           std::u16string text, bool ignoreTonesAndLengths)
    : platform_(platform),
      folder_(folder),
      fieldIndex_(fieldIndex),
      query_(std::move(text), ignoreTonesAndLengths) {
    // An empty text or a field out of range leaves files_ empty, so the search is done at once.
    if (query_.Text().empty() || fieldIndex_ < 0 || fieldIndex_ >= kSearchFieldCount) return;
    if (platform_.DirectoryExists(folder_)) files_ = platform_.ListFiles(folder_, u"*.utx");
}

std::size_t FolderSearch::Step() {
    if (Done()) return 0;
    // New exact hits go on top of the list, so the rise in the exact count is how many rows this
    // book put above the old ones.
    const std::size_t exactBefore = hits_.ExactCount();
    const std::u16string path = folder_ + u"\\" + files_[next_++];
    // A file that cannot be read is passed over, and one that is no book adds nothing; either way
    // it uses up its step.
    if (const std::optional<Bytes> bytes = platform_.ReadWholeFile(path))
        SearchBookBytes(*bytes, fieldIndex_, query_, hits_);
    return hits_.ExactCount() - exactBefore;
}

void FolderSearch::Run() {
    while (!Done()) Step();
}

std::vector<SearchHit> SearchFolder(Platform& platform, const std::u16string& folder, int fieldIndex,
                                    std::u16string_view text, bool ignoreTonesAndLengths) {
    FolderSearch search(platform, folder, fieldIndex, std::u16string(text), ignoreTonesAndLengths);
    search.Run();
    return search.Hits().Rows();
}

}  // namespace tess
