/*
 * Drives the main window's word-book panel and word list: it keeps the current and dictionary
 * folders, the listed books (books_) and the open book held by list_'s store, and shows each
 * change through the port, with dialogs run under the host's dialog rule. Control comes in from
 * view events, timer ticks and commands. Word changes edit the store's entries in place, then
 * CommitChange either saves or reads the file again so memory matches the file. SetStage alone
 * pushes every action's enabled state. Attach must run before SetUp or any call that uses the port
 * or host, since most calls dereference them unchecked.
 */
#include "wordbook/WordBooks.h"

#include <utility>

#include "lib/DialogScope.h"
#include "lib/FileFailure.h"
#include "lib/PathParts.h"

namespace tess {

namespace {

// What `show` returns, shown under the dialog rule.
template <typename Show>
auto AsDialog(WordBookHost& host, Show show) {
    // The scope is a named object, so it lasts until after show() has returned; an unnamed
    // temporary would end at the semicolon, before the dialog runs.
    const DialogScope<WordBookHost> dialog(host);
    return show();
}

// The settings keys of the widths of columns 0 to 6 (column 7 stays 0).
constexpr std::int32_t Settings::*kColumnWidthKeys[7] = {
    &Settings::LVCol1Width, &Settings::LVCol2Width, &Settings::LVCol3Width, &Settings::LVCol4Width,
    &Settings::LVCol5Width, &Settings::LVCol6Width, &Settings::LVCol7Width};

// Every action is listed once, so SetStage can push each one's enabled state to the port in a
// single pass.
constexpr WordBookAction kAllActions[kWordBookActionCount] = {
    WordBookAction::RegWord,  WordBookAction::ModWord,  WordBookAction::DeleteWB,
    WordBookAction::DeleteWord, WordBookAction::MoveWord, WordBookAction::ChWBProp,
    WordBookAction::CloseWB,  WordBookAction::JumpWord, WordBookAction::ChColor};

}  // namespace

WordBooks::WordBooks(Platform& platform, Settings& settings, WordBookFolders folders)
    : platform_(platform), settings_(settings), folders_(std::move(folders)) {}

// Both are kept as plain pointers and not owned; they must outlive this object or be attached
// again.
void WordBooks::Attach(WordBookPort& port, WordBookHost& host) {
    port_ = &port;
    host_ = &host;
}

// --- Start-up and language ------------------------------------------------------------

void WordBooks::SetUp(const std::u16string& languageName, int langCharset,
                      const std::u16string& bookFolder, const std::u16string& dicFolder) {
    languageName_ = languageName;
    langCharset_ = langCharset;
    curBookFolder_ = bookFolder;
    curDicFolder_ = dicFolder;
    // The panel starts at its open width, matching doorOpen_ true and the "→" caption set just
    // below.
    panelWidth_ = kPanelOpenWidth;
    doorOpen_ = true;
    sliding_ = false;
    port_->SetPanelWidth(panelWidth_);
    port_->SetDoorCaption(u"→");
    port_->SetPanelLabelsVisible(true);
    port_->SetPanelButtonsEnabled(true);
    port_->SetPanelSliding(false);
    port_->SetAutoDoorCheck(settings_.AutoDoorFlg);
    port_->SetDictionaryPressed(false);
    // ListWordBooks closes any open book first, so SetUp always ends with no book open and the
    // NoBook stage pushed.
    ListWordBooks();
}

void WordBooks::ApplySavedColumns() {
    for (int c = 0; c < 7; ++c) {
        // The No column's stored width is clamped before use; column 7 is not in the settings and
        // is forced to zero after the loop.
        int width = settings_.*kColumnWidthKeys[c];
        if (c == kNoColumn) width = ClampNoColumnWidth(width);
        port_->SetWordColumnWidth(c, width);
    }
    port_->SetWordColumnWidth(7, 0);
    port_->SetWordRowHeight(settings_.LVLineHeight);
    // The direction must reach the list before ShowDirection, because the captions of columns 0
    // and 4 are read from it.
    list_.SetForeignFirst(settings_.EiwaFlg);
    port_->SetDirectionChecked(settings_.EiwaFlg);
    ShowDirection(false);
}

void WordBooks::LanguageChanged(const std::u16string& languageName, int langCharset,
                                const std::u16string& bookFolder, const std::u16string& dicFolder) {
    languageName_ = languageName;
    langCharset_ = langCharset;
    port_->SetDictionaryPressed(false);
    // Listing the new folder closes the open book. DicFlg and rememberedFolder_ are left as they
    // were, even though the toggle now shows released.
    SwitchFolder(bookFolder);
    curDicFolder_ = dicFolder;
    ShowDirection(false);
}

void WordBooks::OpenDoorIfShut() {
    // DoorClicked only starts the slide; doorOpen_ flips when the last timer tick reports the
    // slide done.
    if (!doorOpen_ && settings_.AutoDoorFlg) DoorClicked();
}

void WordBooks::PressDictionaryAtStartup() {
    if (!settings_.DicFlg) return;
    port_->SetDictionaryPressed(true);
    // Needs curDicFolder_ from SetUp: the current folder is remembered, then the dictionary folder
    // is listed.
    DictionaryClicked(true);
}

void WordBooks::StoreColumnWidths() {
    for (int c = 0; c < 7; ++c) {
        // The widths come from the view as the user left them; column 7 is never stored.
        int width = port_->WordColumnWidth(c);
        if (c == kNoColumn) width = ClampNoColumnWidth(width);
        settings_.*kColumnWidthKeys[c] = width;
    }
}

// --- Folders and the book list ----------------------------------------------------------

void WordBooks::SwitchFolder(const std::u16string& path) {
    curBookFolder_ = path;
    ListWordBooks();
}

void WordBooks::ListWordBooks() {
    // Closing first means the word list never keeps a book from the folder that was shown before.
    CloseWordBook();
    books_.List(platform_, curBookFolder_);
    ShowBookList();
}

void WordBooks::ShowBookList() {
    port_->ShowBookRows(books_.Rows());
    // Status panel 1 shows the folder and its book total; panel 0 is the open book's title.
    port_->SetStatusText(1, FolderTotalText(curBookFolder_, books_.Total()));
}

void WordBooks::CloseWordBook() {
    list_.Store().Close();
    list_.SetLastPlayedAudio(u"");
    settings_.LastWB.clear();
    port_->SetWordRowCount(0);
    port_->SetWordListEnabled(false);
    // Every action is disabled except those the NoBook stage allows.
    SetStage(WordBookStage::NoBook);
    port_->SetStatusText(0, u"");
}

void WordBooks::LoadWordBook(const std::u16string& fileName) {
    // A file that has gone leaves everything as it was, including any book that was open before.
    if (!platform_.FileExists(curBookFolder_ + u"\\" + fileName)) return;
    port_->SetWordRowCount(0);
    port_->SetWordListEnabled(true);
    const WordBookLoad load = list_.Store().Load(platform_, curBookFolder_, fileName);
    if (load.result != WordBookLoadResult::Loaded) {
        // Not a word book: the list stays empty and no book is open, so no
        // later save can write the empty list over another book.
        list_.SetLastPlayedAudio(u"");
        settings_.LastWB.clear();
        SetStage(WordBookStage::NoBook);
        port_->SetStatusText(0, u"");
        return;
    }
    // LastWB records the file only after a successful load, so a failed load never becomes the
    // book remembered in the settings.
    settings_.LastWB = fileName;
    port_->SetWordRowCount(list_.RowCount());
    port_->SetStatusText(0, WordBookTitlePanel(list_.Store().Book().title));
    // The RowCount() > 0 test keeps the size_t subtraction from wrapping: with 0 rows, 0 - 1 would
    // become the largest size_t.
    if (settings_.LastVisibleFlg && list_.RowCount() > 0)
        port_->ScrollWordRowIntoView(list_.RowCount() - 1);
}

void WordBooks::UpdateBookCount(const std::u16string& fileName) {
    // Every line after the header: the words and the lines kept unread.
    const WordBook& book = list_.Store().Book();
    // For example, 40 words plus 2 lines kept unread gives a count of 42.
    books_.SetCount(fileName, book.entries.size() + book.keptLines.size());
    ShowBookList();
}

void WordBooks::SelectBookByFileName(const std::u16string& fileName) {
    const std::optional<std::size_t> row = books_.IndexOf(fileName);
    if (!row) return;
    // A name that is not listed does nothing; otherwise the row is selected and then handled
    // exactly as a user's click.
    port_->SelectBookRow(row);
    BookClicked(row);
}

void WordBooks::BookClicked(std::optional<std::size_t> row) {
    // No row, or a row past the end, is ignored.
    if (!row || *row >= books_.Rows().size()) return;
    LoadWordBook(books_.Rows()[*row].fileName);
    // A failed load has already set NoBook, so the stage only advances when the store really
    // opened.
    if (list_.Store().IsOpen()) SetStage(WordBookStage::BookOpened);
    // The slide starts even after a failed load, as long as AutoDoorFlg is set.
    DoorClicked();
}

void WordBooks::BookColumnClicked(int column) {
    // The view is refreshed only when SortByColumn reports that the order changed.
    if (books_.SortByColumn(column, platform_)) port_->ShowBookRows(books_.Rows());
}

void WordBooks::DictionaryClicked(bool down) {
    if (down) {
        // The folder is remembered before the switch, so releasing the toggle lists the same
        // folder again.
        rememberedFolder_ = curBookFolder_;
        settings_.DicFlg = true;
        SwitchFolder(curDicFolder_);
    } else {
        // Releasing the toggle lists the remembered folder, then forgets it.
        SwitchFolder(rememberedFolder_);
        settings_.DicFlg = false;
        rememberedFolder_.clear();
    }
}

void WordBooks::DoorClicked() {
    // With AutoDoorFlg clear the panel stays as it is, whatever the caller wants.
    if (!settings_.AutoDoorFlg) return;
    platform_.StartTimer(kDoorTimerId, kDoorTimerMs, [this] { DoorTick(); });
}

void WordBooks::DoorTick() {
    port_->SetPanelButtonsEnabled(false);
    // doorOpen_ still holds the state the slide began from; NextDoorStep uses it together with the
    // width to find the next width and whether the slide is done.
    const DoorStep step = NextDoorStep(panelWidth_, doorOpen_);
    panelWidth_ = step.width;
    port_->SetPanelWidth(panelWidth_);
    if (!step.done) {
        // sliding_ makes the port hear SetPanelSliding(true) once per slide, not on every tick.
        if (!sliding_) {
            sliding_ = true;
            port_->SetPanelSliding(true);
        }
        return;
    }
    // The timer stops before the state flips, so no further tick can run on the new state.
    platform_.StopTimer(kDoorTimerId);
    doorOpen_ = !doorOpen_;
    port_->SetPanelLabelsVisible(doorOpen_);
    port_->SetPanelButtonsEnabled(true);
    port_->SetDoorCaption(doorOpen_ ? u"→" : u"←");
    sliding_ = false;
    port_->SetPanelSliding(false);
    // The word list is repainted only after the panel has reached its final width.
    port_->RepaintWordList();
}

void WordBooks::AutoDoorClicked(bool checked) { settings_.AutoDoorFlg = checked; }

Lines WordBooks::FolderMenuPaths() {
    // A failed read gives an empty menu rather than an error.
    return ReadFolderList(platform_, folders_.sysFolder, folders_.thaiBookFolder, curDicFolder_)
        .value_or(Lines{});
}

void WordBooks::FolderChosen(const std::u16string& path) { SwitchFolder(path); }

void WordBooks::BrowseForFolder() {
    // The folder dialog opens at the current folder; a cancel returns with nothing changed.
    const std::optional<std::u16string> chosen =
        AsDialog(*host_, [&] {
            return port_->BrowseForFolder(kBrowseFolderPrompt, curBookFolder_);
        });
    if (!chosen) return;
    const std::u16string path = folders_.sysFolder + u"\\" + kFolderListFile;
    const Lines lines = ReadFolderList(platform_, folders_.sysFolder, folders_.thaiBookFolder,
                                       curDicFolder_)
                            .value_or(Lines{});
    // The list file is written only when FolderListWith returns a new list; nullopt leaves the
    // file untouched.
    if (std::optional<Lines> updated = FolderListWith(lines, *chosen)) {
        if (!WriteAnsiLines(platform_, path, *updated)) {
            ReportFileFailure(platform_, FileAction::Save, u"", path);
        }
    }
    // The chosen folder is listed even when writing the list file failed.
    SwitchFolder(*chosen);
}

void WordBooks::EditFolderList() {
    const std::u16string path = folders_.sysFolder + u"\\" + kFolderListFile;
    if (platform_.FileExists(path)) platform_.ShellOpen(path);
}

// --- The word list ------------------------------------------------------------------------

void WordBooks::WordClicked() {
    // Only a selected row in an open book moves the stage to WordClicked.
    if (port_->SelectedWordRow() && list_.Store().IsOpen()) SetStage(WordBookStage::WordClicked);
}

void WordBooks::WordDoubleClicked() {
    const std::optional<std::size_t> row = port_->SelectedWordRow();
    if (!row || *row >= list_.RowCount()) return;
    const WordCopy copy = list_.CopyOf(*row);
    host_->CopyWordIntoAreas(copy);
    // Audio plays only when MediaPlayerFlg is set and the word names a file; otherwise the last
    // played name is cleared.
    if (settings_.MediaPlayerFlg && !copy.audioFile.empty()) {
        PlayAudioFile(copy.audioFile);
    } else {
        list_.SetLastPlayedAudio(u"");
    }
}

void WordBooks::PlayAudioFile(const std::u16string& name) {
    const std::optional<std::u16string> path =
        PlayableAudioPath(platform_, list_.AudioFolder(), name);
    // When no playable path is found, nothing plays and the last played name is left as it was.
    if (!path) return;
    list_.SetLastPlayedAudio(name);
    platform_.ShellOpen(*path);
}

std::u16string WordBooks::AudioBrowseFolder() const {
    const std::u16string& audio = list_.Store().Book().audioFolder;
    // An empty audio folder, or one that no longer exists, falls back to the current word-book
    // folder.
    if (!audio.empty() && platform_.DirectoryExists(audio)) return audio;
    return curBookFolder_;
}

void WordBooks::WordColumnClicked(int column) {
    // The No column, columns out of range and a closed book are never sorted.
    if (column == kNoColumn || column < 0 || column >= kWordColumnCount) return;
    if (!list_.Store().IsOpen()) return;
    const std::u16string question = SortQuestion(list_.ColumnCaption(column, languageName_));
    const MessageAnswer answer =
        AsDialog(*host_, [&] {
            return platform_.ShowMessage(question, MessageKind::Question, MessageButtons::YesNo);
        });
    // Any answer but Yes leaves the order unchanged.
    if (answer != MessageAnswer::Yes) return;
    // The order is taken from DicSortFlg on each sort, so a setting changed since the last sort
    // takes effect.
    list_.SetDictionaryOrder(settings_.DicSortFlg);
    list_.SortByColumn(column, platform_);
    port_->SetWordRowCount(list_.RowCount());
    // Rows are sorted in memory first; a failed save reads the file back, so the list shows the
    // file's order again.
    if (!SaveWordBook()) {
        // The file keeps its order; so does the list.
        LoadWordBook(std::u16string(list_.Store().Book().fileName));
        SetStage(WordBookStage::BookOpened);
    }
}

void WordBooks::DirectionChosen(bool foreignFirst) {
    // Nothing happens when both the list and the settings already have this direction.
    if (list_.ForeignFirst() == foreignFirst && settings_.EiwaFlg == foreignFirst) return;
    settings_.EiwaFlg = foreignFirst;
    list_.SetForeignFirst(foreignFirst);
    ShowDirection(true);
    // The book is read again so its rows follow the new direction.
    if (list_.Store().IsOpen()) {
        // Load it again: the list shows the file as it is now.
        const std::u16string fileName = list_.Store().Book().fileName;
        LoadWordBook(fileName);
        if (list_.Store().IsOpen()) SetStage(WordBookStage::BookOpened);
    }
}

void WordBooks::ShowDirection(bool swapWidths) {
    // Only columns 0 and 4 change caption with the direction.
    port_->SetWordColumnCaption(0, list_.ColumnCaption(0, languageName_));
    port_->SetWordColumnCaption(4, list_.ColumnCaption(4, languageName_));
    // Swapping lets each width follow its content: widths 200 and 120 become 120 and 200.
    if (swapWidths) {
        const int first = port_->WordColumnWidth(0);
        port_->SetWordColumnWidth(0, port_->WordColumnWidth(4));
        port_->SetWordColumnWidth(4, first);
    }
}

void WordBooks::ColumnResized(int column, int width) {
    // A No column dragged outside its range is set back to the clamped width.
    if (column == kNoColumn && ClampNoColumnWidth(width) != width)
        port_->SetWordColumnWidth(column, ClampNoColumnWidth(width));
    // Column 7 is kept at width zero, however it is dragged.
    if (column == 7 && width != 0) port_->SetWordColumnWidth(7, 0);
}

void WordBooks::JumpWord() {
    if (!ActionEnabled(WordBookAction::JumpWord)) return;
    const std::optional<std::size_t> row =
        AsDialog(*host_, [&] { return port_->RunJumpDialog(list_.RowCount()); });
    // A dialog result past the last row is ignored.
    if (!row || *row >= list_.RowCount()) return;
    port_->SelectWordRow(*row);
    // The row is clicked so the stage follows the new selection.
    WordClicked();
}

void WordBooks::ChangeColor() {
    if (!ActionEnabled(WordBookAction::ChColor)) return;
    const std::optional<std::size_t> row = port_->SelectedWordRow();
    if (!row || *row >= list_.RowCount()) return;
    const std::optional<std::u16string> code =
        AsDialog(*host_, [&] { return port_->RunColorDialog(list_.Row(*row).textColor); });
    if (!code) return;
    std::u16string& stored = list_.Store().Book().entries[*row].textColor;
    const std::u16string before = stored;
    stored = *code;
    // A failed save puts the old colour back, so memory matches the file without reading it again.
    if (!SaveWordBook()) stored = before;
    port_->RepaintWordList();
}

void WordBooks::CloseBookCommand() {
    CloseWordBook();
    port_->SelectBookRow(std::nullopt);
    // A shut panel slides open only when AutoDoorFlg is set, because DoorClicked checks it.
    if (!doorOpen_) DoorClicked();
    host_->FocusForeignArea();
}

WordBooks::CellFont WordBooks::CellFontOf(CellFontKind kind) const {
    switch (kind) {
        case CellFontKind::Foreign:
            return {settings_.UsrMainFont, langCharset_, settings_.TnMainFontSize};
        case CellFontKind::Phonetic:
            return {settings_.UsrSubFont, kAnsiCharset, settings_.TnSubFontSize};
        case CellFontKind::Japanese:
            break;
    }
    // Japanese, and any value not handled above, get the fixed Japanese font.
    return {kJapaneseCellFont, kShiftJisCharset, settings_.TnJpFontSize};
}

// --- Actions ------------------------------------------------------------------------------------

bool WordBooks::ActionEnabled(WordBookAction action) const {
    return WordBookActionEnabled(action, stage_);
}

void WordBooks::SetStage(WordBookStage stage) {
    // The stage is stored before the port is told, so a host that asks ActionEnabled inside
    // WordActionsChanged sees the new stage.
    stage_ = stage;
    for (WordBookAction action : kAllActions)
        port_->SetWordBookActionEnabled(action, WordBookActionEnabled(action, stage));
    // The host may be missing when SetStage runs before Attach.
    if (host_) host_->WordActionsChanged();
}

void WordBooks::ToggleMediaPlayer() { settings_.MediaPlayerFlg = !settings_.MediaPlayerFlg; }

bool WordBooks::SaveWordBook() {
    if (list_.Store().Save(platform_)) return true;
    // The path in the report is built from the store's own folder, not the current folder.
    ReportFileFailure(platform_, FileAction::Save, u"単語帳",
                      list_.Store().Folder() + u"\\" + list_.Store().Book().fileName);
    return false;
}

// --- Changes of the open book's words ------------------------------------------------------

std::optional<std::size_t> WordBooks::SelectedRow() const {
    const std::optional<std::size_t> row = port_->SelectedWordRow();
    // A selection that the view holds past the end of the list counts as no selection.
    if (!row || *row >= list_.RowCount()) return std::nullopt;
    return row;
}

bool WordBooks::CommitChange() {
    if (SaveWordBook()) return true;
    const std::u16string fileName = list_.Store().Book().fileName;
    // Reading the file again throws away the change that failed to save; when it opens, no row is
    // left clicked.
    LoadWordBook(fileName);
    if (list_.Store().IsOpen()) SetStage(WordBookStage::BookOpened);
    return false;
}

void WordBooks::SelectRow(std::size_t row, bool click) {
    // The count is updated first so that the row exists in the view before it is selected.
    port_->SetWordRowCount(list_.RowCount());
    port_->SelectWordRow(row);
    if (click) WordClicked();
}

bool WordBooks::AppendWord(const WordEntry& entry) {
    if (!list_.Store().IsOpen()) return false;
    std::vector<WordEntry>& entries = list_.Store().Book().entries;
    entries.push_back(entry);
    SelectRow(entries.size() - 1, true);
    const bool saved = CommitChange();
    // The count is refreshed even after a failed save, because the reload has changed the entries
    // back.
    UpdateBookCount(list_.Store().Book().fileName);
    return saved;
}

bool WordBooks::InsertWord(std::size_t number, const WordEntry& entry) {
    if (!list_.Store().IsOpen()) return false;
    std::vector<WordEntry>& entries = list_.Store().Book().entries;
    // Numbers run from 1 to n: number 1 goes in at index 0, and number n above the last word; n +
    // 1 is rejected, so appending is AppendWord's job.
    if (number < 1 || number > entries.size()) return false;
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(number - 1), entry);
    SelectRow(number - 1, false);
    const bool saved = CommitChange();
    UpdateBookCount(list_.Store().Book().fileName);
    return saved;
}

bool WordBooks::ReplaceSelectedWord(const WordEntry& entry) {
    const std::optional<std::size_t> row = SelectedRow();
    if (!row) return false;
    WordEntry& stored = list_.Store().Book().entries[*row];
    // The row's colour is kept, and the colour in the incoming entry is dropped.
    const std::u16string color = stored.textColor;
    stored = entry;
    stored.textColor = color;
    port_->ScrollWordRowIntoView(*row);
    port_->RepaintWordList();
    return CommitChange();
}

bool WordBooks::DeleteSelectedWord() {
    const std::optional<std::size_t> row = SelectedRow();
    if (!row) return false;
    std::vector<WordEntry>& entries = list_.Store().Book().entries;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*row));
    port_->SetWordRowCount(entries.size());
    // Nothing is selected now: the word actions wait for the next click.
    SetStage(WordBookStage::BookOpened);
    const bool saved = CommitChange();
    UpdateBookCount(list_.Store().Book().fileName);
    return saved;
}

bool WordBooks::MoveSelectedWord(std::size_t number) {
    const std::optional<std::size_t> row = SelectedRow();
    std::vector<WordEntry>& entries = list_.Store().Book().entries;
    if (!row || number < 1 || number > entries.size()) return false;
    // A copy goes in above word k, then the old place goes: moving down the
    // word lands just above k's word, which has moved up one place.
    const std::size_t target = number - 1;
    WordEntry moved = std::move(entries[*row]);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*row));
    // With 5 words, row 1 and number 4 give target 3; after the erase, at is 2, just above the old
    // word 4, which is now at index 3. Row 1 with number 2 or 3 gives at 1, so the order does not
    // change.
    const std::size_t at = target > *row ? target - 1 : target;
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(moved));
    SelectRow(at, false);
    return CommitChange();
}

// --- Books ------------------------------------------------------------------------------------

bool WordBooks::CreateBook(const std::u16string& path, const std::u16string& title,
                           const std::u16string& group, const std::u16string& audioFolder) {
    if (!WriteNewWordBook(platform_, path, title, group, audioFolder)) {
        ReportFileFailure(platform_, FileAction::Create, u"単語帳", path);
        return false;
    }
    ListWordBooks();
    // The new book is opened only when its folder string equals the current folder exactly; the
    // listing has already closed any open book.
    if (FolderPart(path) == curBookFolder_) SelectBookByFileName(LeafName(path));
    return true;
}

bool WordBooks::ImportWords(const WordImport& import, bool intoOpenBook) {
    if (intoOpenBook) {
        if (!list_.Store().IsOpen()) return false;
        // The old word count is the index of the first imported word, which is the row selected
        // afterwards.
        const std::size_t before = list_.Store().Book().entries.size();
        if (!import.ImportIntoBook(platform_, list_.Store())) return false;
        SelectRow(before, false);
        UpdateBookCount(list_.Store().Book().fileName);
        return true;
    }
    const std::optional<WordImportSummary> summary = import.ImportAsNewBook(platform_, curBookFolder_);
    if (!summary) return false;
    ListWordBooks();
    // The new book is found by its file name in the fresh listing and opened as if clicked.
    SelectBookByFileName(LeafName(summary->bookPath));
    return true;
}

bool WordBooks::DeleteOpenBook() {
    if (!list_.Store().IsOpen()) return false;
    const std::u16string path = curBookFolder_ + u"\\" + list_.Store().Book().fileName;
    // A file that is already gone returns false with nothing changed.
    if (!platform_.FileExists(path)) return false;
    if (!platform_.RecycleFile(path)) {
        ReportFileFailure(platform_, FileAction::Delete, u"単語帳", path);
        return false;
    }
    ListWordBooks();
    port_->SelectBookRow(std::nullopt);
    if (!doorOpen_) DoorClicked();
    host_->FocusForeignArea();
    return true;
}

bool WordBooks::ChangeProperties(const std::u16string& title, const std::u16string& group,
                                 const std::u16string& audioFolder) {
    if (!list_.Store().IsOpen()) return false;
    WordBook& book = list_.Store().Book();
    const std::u16string fileName = book.fileName;
    // Swapping puts the new header into the book and keeps the old one in the array, ready to be
    // put back if the save fails.
    std::u16string header[3] = {title, group, audioFolder};
    std::swap(book.title, header[0]);
    std::swap(book.group, header[1]);
    std::swap(book.audioFolder, header[2]);
    if (!SaveWordBook()) {
        // The file keeps its header; so does the book.
        std::swap(book.title, header[0]);
        std::swap(book.group, header[1]);
        std::swap(book.audioFolder, header[2]);
        return false;
    }
    // ListWordBooks closes the book and sets NoBook; LoadWordBook reopens it without changing the
    // stage, so the actions stay off until a click.
    ListWordBooks();
    LoadWordBook(fileName);
    return true;
}

Lines WordBooks::GroupNames() const { return ReadGroupNames(platform_, folders_.sysFolder); }

std::optional<Lines> WordBooks::StoredGroupNames() const {
    const std::u16string path = folders_.sysFolder + u"\\" + kGroupNameFile;
    if (!platform_.FileExists(path)) return std::nullopt;
    // Nothing comes back only when the file is missing; a file that cannot be read gives an empty
    // list.
    return ReadTextLines(platform_, path).value_or(Lines{});
}

bool WordBooks::SaveGroupNames(const Lines& names) {
    const std::u16string path = folders_.sysFolder + u"\\" + kGroupNameFile;
    if (WriteAnsiLines(platform_, path, names)) return true;
    ReportFileFailure(platform_, FileAction::Save, u"", path);
    return false;
}

bool WordBooks::OpenWordForEdit(bool fromDictionary, const std::u16string& title,
                                std::size_t number) {
    // The dictionary folder is switched to only when the hit came from it and the toggle is up;
    // otherwise the listed folder is searched as it is.
    if (fromDictionary && !settings_.DicFlg) {
        port_->SetDictionaryPressed(true);
        DictionaryClicked(true);
    }
    std::optional<std::size_t> bookRow;
    // The first book in listed order whose title matches is the one used.
    for (std::size_t i = 0; i < books_.Rows().size(); ++i) {
        if (books_.Rows()[i].title == title) {
            bookRow = i;
            break;
        }
    }
    if (!bookRow) return false;
    port_->SelectBookRow(bookRow);
    BookClicked(bookRow);
    // The number is checked against the rows of the book just loaded, so a failed load also
    // returns false here.
    if (number < 1 || number > list_.RowCount()) return false;
    port_->ShowWordListPage();
    port_->SelectWordRow(number - 1);
    WordClicked();
    return true;
}

}  // namespace tess
