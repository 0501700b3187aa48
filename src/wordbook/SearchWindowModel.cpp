/*
 * Holds the state of the word-book search window and derives what the window shows from it. That
 * state is the chosen field, one running FolderSearch, the selected row and the detail panel; from
 * it come the list's rows, cells and fonts and the search box's style. StartSearch replaces the
 * search, SearchStep advances it one step (FinishSearch runs it out), and StopSearch freezes it
 * with its hits kept; Clear drops the search and shuts the panel. Row numbers are checked against
 * RowCount, and the selection is remapped after each step.
 */
#include "wordbook/SearchWindowModel.h"

#include <algorithm>
#include <utility>

#include "lib/Charsets.h"
#include "lib/TextConv.h"

namespace tess {

namespace {

constexpr int kDefaultSearchIndex = 3;  // "日本語"
constexpr int kMinNumberWidth = 50;
constexpr int kMaxNumberWidth = 75;

// The empty list Hits returns by reference when there is no search.
const SearchHits kNoHits;

}  // namespace

// Nine columns; the last four are default columns whose cells CellText fills with kana, note,
// audio file and text colour.
std::array<SearchColumn, kSearchColumnCount> SearchColumns(const std::u16string& languageName) {
    return {SearchColumn{languageName, 150, false}, SearchColumn{u"発音記号", 150, false},
            SearchColumn{u"単語帳", 100, false},     SearchColumn{u"No", 50, true},
            SearchColumn{u"日本語", 135, false},     SearchColumn{},
            SearchColumn{},                          SearchColumn{},
            SearchColumn{}};
}

// Keeps the number column between 50 and 75 pixels: 40 gives 50, 90 gives 75.
int ClampSearchNumberWidth(int width) { return std::clamp(width, kMinNumberWidth, kMaxNumberWidth); }

CellFontKind SearchCellFont(int column) {
    switch (column) {
        case 0: return CellFontKind::Foreign;
        case 1: return CellFontKind::Phonetic;
        default: return CellFontKind::Japanese;
    }
}

bool SearchCellOnPhoneticBackground(int column) { return column == 1; }

int SearchCellMargin(int column) { return column == 0 ? 4 : 6; }

std::vector<std::u16string> SearchFieldItems(const std::u16string& languageName) {
    return {languageName, u"発音記号", u"発音カナ", u"日本語", u"備考", u"音声ﾌｧｲﾙ"};
}

// Keeps the box at the field list's top when it fits with 6 pixels to spare, else centres it:
// strip 30, list top 4 and box 24 give 24 > 20, so the top is (30-24)/2 = 3.
int SearchBoxTop(int stripHeight, int fieldListTop, int boxHeight) {
    if (boxHeight > stripHeight - fieldListTop - 6) return (stripHeight - boxHeight) / 2;
    return fieldListTop;
}

SearchWindowModel::SearchWindowModel(Platform& platform, Settings& settings, WordBooks& books,
                                     std::u16string languageName, int langCharset)
    : platform_(platform), settings_(settings), books_(books),
      languageName_(std::move(languageName)), langCharset_(langCharset) {}

SearchWindowModel::~SearchWindowModel() = default;

std::u16string SearchWindowModel::SearchedFolder() const {
    return DictionaryChosen() ? books_.DictionaryFolder() : books_.CurrentFolder();
}

// --- Field ---------------------------------------------------------------------------------

int SearchWindowModel::FieldIndex() const {
    // An out-of-range saved index falls back to 3, the 日本語 field.
    const int index = settings_.SearchIndex;
    return index >= 0 && index < kSearchFieldCount ? index : kDefaultSearchIndex;
}

LayoutStep SearchWindowModel::ChooseField(int index, bool thaiKeyboardMode) {
    // An invalid index leaves the setting alone, but the step still follows the current field; the
    // Thai layout is asked for only for field 0 in Thai keyboard mode.
    if (index >= 0 && index < kSearchFieldCount) settings_.SearchIndex = index;
    return thaiKeyboardMode && FieldIndex() == 0 ? LayoutStep::ActivateThai
                                                 : LayoutStep::RestoreStartup;
}

SearchBoxStyle SearchWindowModel::BoxStyle() const {
    // Field 0 uses the user's main font in the language's charset, one pixel larger; field 1 uses
    // the sub font in ANSI; field 2 takes full-width katakana input and fields 3 to 5 take
    // hiragana.
    switch (FieldIndex()) {
        case 0:
            return {settings_.UsrMainFont, langCharset_, kSearchWindowFontPixels + 1, false,
                    SearchBoxInput::Off};
        case 1:
            return {settings_.UsrSubFont, kAnsiCharset, kSearchWindowFontPixels + 1, true,
                    SearchBoxInput::Off};
        case 2:
            return {kSearchWindowFont, kShiftJisCharset, kSearchWindowFontPixels, false,
                    SearchBoxInput::KatakanaFull};
        default:
            return {kSearchWindowFont, kShiftJisCharset, kSearchWindowFontPixels, false,
                    SearchBoxInput::Hiragana};
    }
}

LayoutStep SearchWindowModel::BoxEntered(bool thaiKeyboardMode) const {
    return thaiKeyboardMode && FieldIndex() == 0 ? LayoutStep::ActivateThai : LayoutStep::None;
}

bool SearchWindowModel::BoxTracksShiftAndCaps(bool thaiKeyboardMode) const {
    return thaiKeyboardMode && FieldIndex() == 0;
}

// --- Searching -----------------------------------------------------------------------------

void SearchWindowModel::StartSearch(const std::u16string& text) {
    // Every start first drops the old search, the stop flag and the selection, so an empty text
    // leaves no search and RowCount 0.
    search_.reset();
    stopped_ = false;
    selected_.reset();
    if (text.empty()) return;
    search_ = std::make_unique<FolderSearch>(platform_, SearchedFolder(), FieldIndex(), text,
                                             IgnoresTonesAndLengths());
}

bool SearchWindowModel::Searching() const { return search_ && !stopped_ && !search_->Done(); }

std::size_t SearchWindowModel::SearchStep() {
    // Kind counts are read around Step so the selected row can be remapped with
    // SearchHits::RowAfter; the return is what SearchHits::RowsPutAbove gives for the same counts,
    // and 0 when no search runs.
    if (!Searching()) return 0;
    const SearchHits::KindCounts before = search_->Hits().Counts();
    search_->Step();
    const SearchHits::KindCounts after = search_->Hits().Counts();
    if (selected_) *selected_ = SearchHits::RowAfter(*selected_, before, after);
    return SearchHits::RowsPutAbove(before, after);
}

void SearchWindowModel::FinishSearch() {
    while (Searching()) SearchStep();
}

// Only sets a flag: Searching turns false, but the search and its hits stay until StartSearch or
// Clear.
void SearchWindowModel::StopSearch() { stopped_ = true; }

const SearchHits& SearchWindowModel::Hits() const { return search_ ? search_->Hits() : kNoHits; }

std::size_t SearchWindowModel::RowCount() const {
    if (!search_) return 0;
    const std::size_t hits = search_->Hits().size();
    // A finished search with no hits shows one row, the "- なし -" text, which CellText puts only in
    // column 0 and DrawsCell draws only there.
    if (hits == 0 && search_->Done()) return 1;  // "- なし -"
    return hits;
}

std::u16string SearchWindowModel::CellText(std::size_t row, int column) const {
    const SearchHits& hits = Hits();
    if (row >= hits.size()) {
        return row == 0 && column == 0 && RowCount() == 1 ? std::u16string(kNoHitsText)
                                                          : std::u16string();
    }
    const SearchHit hit = hits[row];
    const WordEntry& e = hit.entry;
    switch (column) {
        case 0: return e.foreignWord;
        case 1: return e.phonetic;
        case 2: return hit.title;
        case 3: return HitNumberText(hit);
        case 4: return e.japanese;
        case 5: return e.kana;
        case 6: return e.note;
        case 7: return e.audioFile;
        case 8: return e.textColor;
        default: return {};
    }
}

bool SearchWindowModel::DrawsCell(std::size_t row, int column) const {
    return row < Hits().size() || column == 0;
}

CellFontKind SearchWindowModel::CellFont(std::size_t row, int column) const {
    return row < Hits().size() ? SearchCellFont(column) : CellFontKind::Japanese;
}

// --- Selection and the detail panel ----------------------------------------------------

void SearchWindowModel::Select(std::optional<std::size_t> row) {
    // A row past RowCount clears the selection; the "- なし -" row can be selected but has no hit,
    // so SelectedHit is empty and the actions below do nothing.
    if (row && *row >= RowCount()) row.reset();
    selected_ = row;
}

std::optional<SearchHit> SearchWindowModel::SelectedHit() const {
    const SearchHits& hits = Hits();
    if (!selected_ || *selected_ >= hits.size()) return std::nullopt;
    return hits[*selected_];
}

PanelChange SearchWindowModel::RowClicked() {
    const std::optional<SearchHit> hit = SelectedHit();
    if (!hit) return PanelChange::None;
    PanelChange change = PanelChange::None;
    // The panel opens only on the first click, which returns Open; later clicks just refresh the
    // detail and return None.
    if (!panelOpen_) {
        panelOpen_ = true;
        change = PanelChange::Open;
    }
    hitButtonsEnabled_ = true;
    boxesActive_ = true;
    const WordEntry& e = hit->entry;
    // Only the note has DecodeLineBreaks applied; the other fields are shown as stored.
    detail_ = HitDetail{e.foreignWord, e.phonetic, e.kana, e.japanese, DecodeLineBreaks(e.note)};
    return change;
}

std::optional<HitInsertion> SearchWindowModel::Insertion() const {
    const std::optional<SearchHit> hit = SelectedHit();
    if (!hit) return std::nullopt;
    // Only the foreign word has its line breaks decoded; the phonetic text is passed as stored.
    return HitInsertion{hit->entry.phonetic, DecodeLineBreaks(hit->entry.foreignWord)};
}

bool SearchWindowModel::OpenSelectedForEdit() {
    const std::optional<SearchHit> hit = SelectedHit();
    if (!hit) return false;
    return books_.OpenWordForEdit(DictionaryChosen(), hit->title, hit->number);
}

PanelChange SearchWindowModel::Clear() {
    search_.reset();
    stopped_ = false;
    selected_.reset();
    detail_ = HitDetail{};
    // The detail is emptied either way; Shut is reported only when the panel was open.
    if (!panelOpen_) return PanelChange::None;
    panelOpen_ = false;
    return PanelChange::Shut;
}

}  // namespace tess
