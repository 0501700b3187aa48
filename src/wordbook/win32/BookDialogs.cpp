/*
 * Shows four modal dialogs for the word books: a new book, deleting the open book, the open book's
 * properties and the group names. Each Run function puts the dialog's state struct on its own
 * stack and passes its address through RunModalDialog. Each dialog procedure gets that state back
 * from DialogState, builds its controls at WM_INITDIALOG, hands every control event to the state's
 * model and then shows what the model says. The new book dialog can open the group names dialog
 * over itself, which calls back on saving so that the group list is filled again.
 */
#include "wordbook/win32/BookDialogs.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>

#include <optional>
#include <string>
#include <vector>

#include "lib/win32/Dpi.h"
#include "lib/win32/FileDialog.h"
#include "lib/win32/FolderBrowser.h"
#include "lib/win32/GdiHandle.h"
#include "lib/win32/ModalDialog.h"
#include "lib/win32/Win32Helpers.h"
#include "wordbook/BookDialogModels.h"

namespace tess {

namespace {

constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 26;
// SS_NOPREFIX shows an "&" in a label as it is instead of underlining the next character.
constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX;

// --- Pieces the dialogs share --------------------------------------------------------------

HWND Label(HWND dialog, std::u16string_view text, int x, int y, int width, int id = -1) {
    // Labels are 16 high; the id defaults to -1 for a label no code addresses, while the group
    // count label passes its own id so its text can be set.
    return AddDialogControl(dialog, L"STATIC", text, kLabel, id, x, y, width, 16);
}

HWND Edit(HWND dialog, int id, std::u16string_view text, int x, int y, int width,
          DWORD extra = 0) {
    // Every edit starts a tab group, and ES_AUTOHSCROLL lets a text longer than the box scroll as
    // it is typed.
    return AddDialogControl(dialog, L"EDIT", text, ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP | extra,
                            id, x, y, width, 22);
}

HWND Button(HWND dialog, int id, std::u16string_view caption, int x, int y,
            int width = kButtonWidth, DWORD extra = 0) {
    return AddDialogControl(dialog, L"BUTTON", caption, BS_PUSHBUTTON | WS_TABSTOP | extra, id, x,
                            y, width, kButtonHeight);
}

// A drop-down list whose list shows kGroupDropDownItems items at once.
HWND GroupList(HWND dialog, int id, int x, int y, int width) {
    // For a drop-down list combo the height given at creation covers the dropped-down list as well
    // as the box.
    HWND combo = AddDialogControl(dialog, WC_COMBOBOXW, u"",
                                  CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, id, x, y,
                                  width, 200);
    SetDropDownItems(combo, kGroupDropDownItems);
    return combo;
}

void ShowGroups(HWND combo, const GroupChoices& groups) {
    // Emptied first and filled in the order of groups.names, so a combo index is an index into
    // that list.
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (const std::u16string& name : groups.names)
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(name)));
    // -1 selects nothing, for groups with no selection.
    SendMessageW(combo, CB_SETCURSEL,
                 groups.selected ? static_cast<WPARAM>(*groups.selected) : static_cast<WPARAM>(-1), 0);
}

std::optional<std::size_t> SelectedIndex(HWND combo) {
    const LRESULT index = SendMessageW(combo, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives CB_ERR, which is negative, when nothing is selected.
    if (index < 0) return std::nullopt;
    return static_cast<std::size_t>(index);
}

void CaretToEnd(HWND edit) {
    const int length = GetWindowTextLengthW(edit);
    // Start and end both at the text's length put the caret after the last character with nothing
    // selected.
    SendMessageW(edit, EM_SETSEL, length, length);
}

// The focus goes to `control` as the dialog manager moves it (the default
// button follows a focused push button).
void FocusControl(HWND dialog, HWND control) {
    // With lParam TRUE, wParam is taken as the control's handle rather than as a direction.
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

// The input method follows the focus: the thread's input context is shared,
// so each field sets it as it gets the focus.
void ApplyImeOnFocus(HWND control, int code, ImeMode mode) {
    // Only the two focus notifications change the input method; every other code passes through
    // untouched.
    if (code == EN_SETFOCUS || code == CBN_SETFOCUS) SetImeMode(control, mode);
}

// The folder browser (new style) over `owner`; nothing when cancelled.
std::optional<std::u16string> BrowseForFolder(HWND owner, const std::u16string& start) {
    // The qualified call reaches the library function; an unqualified one would name this wrapper
    // and call itself.
    return ::tess::BrowseForFolder(owner, kBrowseFolderPrompt, start);
}

// The save dialog of a new book; nothing when cancelled. It does not ask
// about an existing file itself: the model does, in Japanese.
std::optional<std::u16string> AskBookPath(HWND owner, const std::u16string& folder,
                                          const std::u16string& fileName) {
    // The extension is held in a local that lives until AskFilePath returns.
    const std::u16string extension = kBookFileExtension;
    FileDialogRequest request;
    request.owner = owner;
    request.filter = kBookFileFilter;
    request.folder = folder;
    request.fileName = fileName;
    request.defaultExtension = W(extension);
    request.save = true;
    // No OFN_OVERWRITEPROMPT is set; OFN_NOCHANGEDIR keeps the process's current directory from
    // following the dialog.
    request.flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_ENABLESIZING;
    std::u16string path = AskFilePath(request);
    // An empty path from AskFilePath is taken as cancelled.
    if (path.empty()) return std::nullopt;
    return path;
}

// Disables a control; the focus it had moves to `heir` first.
void EnableKeepingFocus(HWND dialog, HWND control, bool enabled, HWND heir) {
    // Moving the focus first keeps it from staying on a control that is about to be disabled.
    if (!enabled && GetFocus() == control) FocusControl(dialog, heir);
    EnableWindow(control, enabled);
}

// --- A new book ----------------------------------------------------------------------------

struct NewBookDialog {
    // books is kept for the group names dialog that this dialog can open.
    NewBookDialog(WordBooks& books, Settings& settings) : books(books), model(books, settings) {}
    WordBooks& books;
    NewBookDialogModel model;
    HWND title = nullptr, groups = nullptr, audio = nullptr, create = nullptr;
    // Owns the headline's font, which must outlive the label using it; the state lives until the
    // modal run ends, so it does.
    GdiHandle<HFONT> boldFont;
};

void CreateNewBookControls(HWND dialog, NewBookDialog& state) {
    HWND headline = Label(dialog, u"・タイトルとグループを指定し、「作成」ボタンを押して下さい。",
                          16, 14, 440);
    // A 9-point font made at the dialog's DPI, for the headline alone.
    state.boldFont.Reset(CreatePointFont(u"ＭＳ Ｐゴシック", SHIFTJIS_CHARSET, 9, true, WindowDpi(dialog)));
    // FALSE asks for no redraw, as the dialog is not yet shown during WM_INITDIALOG.
    SendMessageW(headline, WM_SETFONT, reinterpret_cast<WPARAM>(state.boldFont.get()), FALSE);

    Label(dialog, u"■タイトル：", 16, 47, 88);
    state.title = Edit(dialog, kNewBookTitleId, u"", 106, 44, 350);
    Label(dialog, u"■グループ：", 16, 81, 88);
    state.groups = GroupList(dialog, kNewBookGroupId, 106, 78, 200);
    Button(dialog, kNewBookEditGroupsId, u"グループ名編集", 316, 77, 140);
    Label(dialog, u"■音声ﾌｫﾙﾀﾞ：", 16, 115, 88);
    state.audio = Edit(dialog, kNewBookAudioId, u"", 106, 112, 270);
    Button(dialog, kNewBookBrowseId, u"参照", 384, 111, 72);

    Label(dialog, u"※1 「作成」ボタンを押すとファイル名を指定する画面が出ます。", 16, 150, 440);
    Label(dialog, u"※2 グループは単語帳メニュー内で、隣接表示するためのものです。", 16, 170, 440);
    Label(dialog, u"※3 音声フォルダは、特定フォルダに音声ファイルを置く場合に用います。", 16, 190,
          440);
    Label(dialog, u"指定しない場合カレントの単語帳フォルダが音声フォルダになります。", 38, 208, 418);

    // Starts disabled; each change of the title asks the model whether it may be enabled.
    state.create = Button(dialog, kNewBookCreateId, u"作　成", 256, 246, kButtonWidth,
                          WS_GROUP | WS_DISABLED);
    Button(dialog, IDCANCEL, u"ｷｬﾝｾﾙ", 360, 246);
}

void RunCreateStep(HWND dialog, NewBookDialog& state) {
    // The model checks the title, group and audio folder and offers a folder and file name, or
    // nothing, which ends the step.
    const std::optional<NewBookDialogModel::SaveOffer> offer = state.model.CreatePressed(
        WindowText(state.title), SelectedIndex(state.groups), WindowText(state.audio));
    if (!offer) return;
    std::u16string folder = offer->folder, fileName = offer->fileName;
    // The save dialog is shown again for as long as the model declines the chosen path; Created
    // ends the dialog with IDOK, while Failed or a cancel leaves it open.
    for (;;) {
        const std::optional<std::u16string> path = AskBookPath(dialog, folder, fileName);
        if (!path) return;
        switch (state.model.PathChosen(*path)) {
            case NewBookDialogModel::SaveResult::Created: EndDialog(dialog, IDOK); return;
            case NewBookDialogModel::SaveResult::Failed: return;
            case NewBookDialogModel::SaveResult::Declined: {
                // Another name, starting where the user was.
                const std::size_t slash = path->rfind(u'\\');
                // For "C:\books\a.utx" the save dialog reopens in "C:\books" with the name
                // "a.utx"; a path with no backslash keeps the folder and becomes the name whole.
                folder = slash == std::u16string::npos ? folder : path->substr(0, slash);
                fileName = slash == std::u16string::npos ? *path : path->substr(slash + 1);
                break;
            }
        }
    }
}

INT_PTR CALLBACK NewBookDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages before the state is attached give null and are left to the default handling.
    NewBookDialog* state = DialogState<NewBookDialog>(dialog, message, lParam);
    if (!state) return FALSE;
    switch (message) {
        case WM_INITDIALOG:
            PlaceDialog(dialog, kNewBookDialogWidth, kNewBookDialogHeight);
            CreateNewBookControls(dialog, *state);
            ShowGroups(state->groups, state->model.Groups());
            FocusControl(dialog, state->title);
            return FALSE;  // the focus is set
        case WM_COMMAND: {
            const int code = HIWORD(wParam);
            switch (LOWORD(wParam)) {
                case kNewBookTitleId:
                    ApplyImeOnFocus(state->title, code, ImeMode::Hiragana);
                    // The create button's state is recomputed on every edit of the title.
                    if (code == EN_CHANGE) {
                        state->model.TitleChanged(WindowText(state->title));
                        EnableWindow(state->create, state->model.CreateEnabled());
                    }
                    return TRUE;
                case kNewBookGroupId:
                    ApplyImeOnFocus(state->groups, code, ImeMode::Hiragana);
                    if (code == CBN_SELCHANGE) state->model.GroupPicked(SelectedIndex(state->groups));
                    return TRUE;
                case kNewBookAudioId:
                    ApplyImeOnFocus(state->audio, code, ImeMode::Closed);
                    return TRUE;
                case kNewBookEditGroupsId:
                    // The callback runs when the group names are saved and refills the combo;
                    // `state` stays valid because the nested dialog is modal and returns first.
                    RunGroupNamesDialog(dialog, state->books, [state] {
                        state->model.RefillGroups();
                        ShowGroups(state->groups, state->model.Groups());
                    });
                    return TRUE;
                case kNewBookBrowseId:
                    if (auto folder = BrowseForFolder(dialog, state->model.BrowseStart())) {
                        SetWindowTextW(state->audio, W(*folder));
                        // After browsing, the focus goes to the audio box with the caret at the
                        // end of the chosen path.
                        FocusControl(dialog, state->audio);
                        CaretToEnd(state->audio);
                    }
                    return TRUE;
                case kNewBookCreateId:
                    RunCreateStep(dialog, *state);
                    return TRUE;
                case IDOK:
                    // Enter: it acts as "作　成" in the title box only.
                    if (GetFocus() == state->title && state->model.EnterCreates())
                        RunCreateStep(dialog, *state);
                    // Returning TRUE for IDOK in every case keeps Enter from closing the dialog.
                    return TRUE;
            }
            break;
        }
    }
    return FALSE;
}

// --- Deleting the open book ----------------------------------------------------------------

struct DeleteBookDialog {
    explicit DeleteBookDialog(WordBooks& books) : model(books) {}
    DeleteBookDialogModel model;
};

INT_PTR CALLBACK DeleteBookDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DeleteBookDialog* state = DialogState<DeleteBookDialog>(dialog, message, lParam);
    if (!state) return FALSE;
    switch (message) {
        case WM_INITDIALOG: {
            PlaceDialog(dialog, kDeleteBookDialogWidth, kDeleteBookDialogHeight);
            Label(dialog, u"※以下の単語帳を削除しますがよろしいですか？", 16, 16, 440);
            Label(dialog, u"■タイトル：", 16, 51, 98);
            // Read-only edits show the title and file name so they can be selected and copied but
            // not changed.
            Edit(dialog, kDeleteBookTitleId, state->model.Title(), 116, 48, 340, ES_READONLY);
            Label(dialog, u"■ファイル名：", 16, 83, 98);
            Edit(dialog, kDeleteBookFileId, state->model.FileName(), 116, 80, 340, ES_READONLY);
            // OK has its own id, not IDOK, so the IDOK that Enter sends never reaches it.
            Button(dialog, kDeleteBookOkId, u"OK", 256, 124, kButtonWidth, WS_GROUP);
            HWND cancel = Button(dialog, IDCANCEL, u"ｷｬﾝｾﾙ", 360, 124);
            // Enter alone never deletes a book.
            FocusControl(dialog, cancel);
            return FALSE;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case kDeleteBookOkId:
                    // The book is not deleted here: RunDeleteBookDialog deletes it after the
                    // dialog has closed with IDOK.
                    if (state->model.OkCloses()) EndDialog(dialog, IDOK);
                    return TRUE;
                case IDOK:
                    // Enter is swallowed so it neither closes the dialog nor deletes.
                    return TRUE;
            }
            break;
    }
    return FALSE;
}

// --- The open book's properties ------------------------------------------------------------

struct PropertiesDialog {
    explicit PropertiesDialog(WordBooks& books) : model(books) {}
    BookPropertiesDialogModel model;
    HWND title = nullptr, groups = nullptr, audio = nullptr;
};

void CreatePropertiesControls(HWND dialog, PropertiesDialog& state) {
    Label(dialog, u"・カレントの単語帳の属性を変更できます。", 16, 14, 440);
    Label(dialog, u"（タイトルを変更する場合は、重複しないように気をつけて下さい）", 16, 32, 440);
    Label(dialog, u"■タイトル：", 16, 65, 88);
    // The title and audio boxes start with the model's current values.
    state.title = Edit(dialog, kPropertiesTitleId, state.model.Title(), 106, 62, 350);
    Label(dialog, u"■グループ：", 16, 99, 88);
    state.groups = GroupList(dialog, kPropertiesGroupId, 106, 96, 200);
    Label(dialog, u"■音声ﾌｫﾙﾀﾞ：", 16, 133, 88);
    state.audio = Edit(dialog, kPropertiesAudioId, state.model.AudioFolder(), 106, 130, 270);
    // The caret goes to the end of the audio folder before the dialog is shown.
    CaretToEnd(state.audio);
    Button(dialog, kPropertiesBrowseId, u"参照", 384, 129, 72);
    Label(dialog, u"※音声フォルダを空欄にすると単語帳フォルダが音声フォルダになります。", 16, 168,
          440);
    Button(dialog, kPropertiesChangeId, u"変更", 256, 204, kButtonWidth, WS_GROUP);
    HWND cancel = Button(dialog, IDCANCEL, u"ｷｬﾝｾﾙ", 360, 204);
    ShowGroups(state.groups, state.model.Groups());
    // As in the delete dialog, the focus starts on the cancel button, so Enter changes nothing.
    FocusControl(dialog, cancel);
}

INT_PTR CALLBACK PropertiesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    PropertiesDialog* state = DialogState<PropertiesDialog>(dialog, message, lParam);
    if (!state) return FALSE;
    switch (message) {
        case WM_INITDIALOG:
            PlaceDialog(dialog, kBookPropertiesDialogWidth, kBookPropertiesDialogHeight);
            CreatePropertiesControls(dialog, *state);
            return FALSE;  // the focus is set
        case WM_COMMAND: {
            const int code = HIWORD(wParam);
            switch (LOWORD(wParam)) {
                case kPropertiesTitleId:
                    ApplyImeOnFocus(state->title, code, ImeMode::Hiragana);
                    return TRUE;
                case kPropertiesGroupId:
                    ApplyImeOnFocus(state->groups, code, ImeMode::Hiragana);
                    return TRUE;
                case kPropertiesAudioId:
                    ApplyImeOnFocus(state->audio, code, ImeMode::Closed);
                    return TRUE;
                case kPropertiesBrowseId:
                    if (auto folder = BrowseForFolder(dialog, state->model.BrowseStart())) {
                        SetWindowTextW(state->audio, W(*folder));
                        CaretToEnd(state->audio);
                    }
                    return TRUE;
                case kPropertiesChangeId:
                    // The dialog closes only when the model accepts the three values.
                    if (state->model.ChangePressed(WindowText(state->title),
                                                   SelectedIndex(state->groups),
                                                   WindowText(state->audio)))
                        EndDialog(dialog, IDOK);
                    return TRUE;
                case IDOK:
                    return TRUE;  // Enter in a box changes nothing
            }
            break;
        }
    }
    return FALSE;
}

// --- The group names -----------------------------------------------------------------------

struct GroupNamesDialog {
    GroupNamesDialog(WordBooks& books, const std::function<void()>& saved)
        : books(books), saved(saved), model(books.StoredGroupNames()) {}
    WordBooks& books;
    // A reference to the caller's callback, used during the modal run only.
    const std::function<void()>& saved;
    GroupNamesDialogModel model;
    HWND name = nullptr, list = nullptr, count = nullptr;
    HWND add = nullptr, insert = nullptr, remove = nullptr, up = nullptr, down = nullptr;
};

void CreateGroupNamesControls(HWND dialog, GroupNamesDialog& state) {
    Label(dialog, u"※グループ名の追加、挿入、削除", 16, 14, 300);
    Label(dialog, u"順番の変更ができます。", 16, 32, 300);
    Label(dialog, u"■グループ名：", 16, 58, 200);
    state.name = Edit(dialog, kGroupNameId, u"", 16, 78, 220);
    // LBS_NOTIFY makes the list send LBN_SELCHANGE, which the procedure handles;
    // LBS_NOINTEGRALHEIGHT keeps it exactly 160 high.
    state.list = AddDialogControl(dialog, L"LISTBOX", u"",
                                  LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP |
                                      WS_GROUP,
                                  kGroupListId, 16, 108, 220, 160);
    constexpr int x = 248, width = 88;
    // The five list buttons start disabled until ShowGroupButtons sets them from the model.
    state.add = Button(dialog, kGroupAddId, u"追加", x, 77, width, WS_GROUP | WS_DISABLED);
    state.insert = Button(dialog, kGroupInsertId, u"挿入", x, 109, width, WS_DISABLED);
    state.remove = Button(dialog, kGroupDeleteId, u"削除", x, 141, width, WS_DISABLED);
    state.up = Button(dialog, kGroupUpId, u"↑", x, 181, width, WS_DISABLED);
    state.down = Button(dialog, kGroupDownId, u"↓", x, 213, width, WS_DISABLED);
    state.count = Label(dialog, u"", 16, 276, 220, kGroupCountId);
    Label(dialog, u"※個数は最少2個, 最大30個です。", x, 250, 210);
    Button(dialog, kGroupUpdateId, u"更新", 256, 276, kButtonWidth, WS_GROUP);
    Button(dialog, IDCANCEL, u"ｷｬﾝｾﾙ", 360, 276);
}

void ShowGroupButtons(HWND dialog, GroupNamesDialog& state) {
    // All five buttons come from one read of the model; a focused button that becomes disabled
    // hands the focus to the list, as when ↑ is pressed until it reaches the top.
    const GroupNamesDialogModel::Buttons buttons = state.model.ButtonStates();
    const std::pair<HWND, bool> states[] = {{state.add, buttons.add},
                                            {state.insert, buttons.insert},
                                            {state.remove, buttons.remove},
                                            {state.up, buttons.up},
                                            {state.down, buttons.down}};
    for (const auto& [button, enabled] : states)
        EnableKeepingFocus(dialog, button, enabled, state.list);
}

void ShowGroupNames(HWND dialog, GroupNamesDialog& state) {
    // Drawing is stopped while the list is emptied and refilled, and the whole list is repainted
    // once when drawing is turned on again.
    SendMessageW(state.list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(state.list, LB_RESETCONTENT, 0, 0);
    for (const std::u16string& name : state.model.Names())
        SendMessageW(state.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(name)));
    const std::optional<std::size_t> selected = state.model.Selected();
    // After every change the selection, the count text and the buttons are all taken from the
    // model again.
    SendMessageW(state.list, LB_SETCURSEL,
                 selected ? static_cast<WPARAM>(*selected) : static_cast<WPARAM>(-1), 0);
    SendMessageW(state.list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(state.list, nullptr, TRUE);
    SetWindowTextW(state.count, W(state.model.CountText()));
    ShowGroupButtons(dialog, state);
}

INT_PTR CALLBACK GroupNamesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    GroupNamesDialog* state = DialogState<GroupNamesDialog>(dialog, message, lParam);
    if (!state) return FALSE;
    switch (message) {
        case WM_INITDIALOG:
            PlaceDialog(dialog, kGroupNamesDialogWidth, kGroupNamesDialogHeight);
            CreateGroupNamesControls(dialog, *state);
            ShowGroupNames(dialog, *state);
            FocusControl(dialog, state->name);
            return FALSE;  // the focus is set
        case WM_COMMAND: {
            const int code = HIWORD(wParam);
            // Set by the button handlers below: each model call tells whether the names changed,
            // and only then is the list refilled.
            bool changed = false;
            switch (LOWORD(wParam)) {
                case kGroupNameId:
                    ApplyImeOnFocus(state->name, code, ImeMode::Hiragana);
                    if (code == EN_CHANGE) {
                        state->model.NameTyped(WindowText(state->name));
                        ShowGroupButtons(dialog, *state);
                    }
                    return TRUE;
                case kGroupListId:
                    if (code == LBN_SELCHANGE) {
                        // LB_GETCURSEL gives LB_ERR, which is negative, when nothing is selected,
                        // and that is passed as nullopt.
                        const LRESULT index = SendMessageW(state->list, LB_GETCURSEL, 0, 0);
                        state->model.NameClicked(
                            index < 0 ? std::nullopt
                                      : std::optional<std::size_t>(static_cast<std::size_t>(index)));
                        ShowGroupButtons(dialog, *state);
                    }
                    return TRUE;
                case kGroupAddId: changed = state->model.AddPressed(); break;
                case kGroupInsertId: changed = state->model.InsertPressed(); break;
                case kGroupDeleteId: changed = state->model.DeletePressed(state->books.platform()); break;
                case kGroupUpId: changed = state->model.UpPressed(); break;
                case kGroupDownId: changed = state->model.DownPressed(); break;
                case kGroupUpdateId:
                    // UpdatePressed is given the books and the callback; the dialog closes only
                    // when it returns true.
                    if (state->model.UpdatePressed(state->books, state->saved)) EndDialog(dialog, IDOK);
                    return TRUE;
                case IDOK:
                    return TRUE;  // Enter in the name box adds nothing
                // Commands not handled here, IDCANCEL among them, are left to the default
                // handling.
                default:
                    return FALSE;
            }
            if (changed) ShowGroupNames(dialog, *state);
            return TRUE;
        }
    }
    return FALSE;
}

}  // namespace

void RunNewBookDialog(HWND owner, WordBooks& books, Settings& settings) {
    // The state lives on this stack frame; its address is the dialog's LPARAM and stays valid
    // until RunModalDialog returns.
    NewBookDialog state(books, settings);
    RunModalDialog(owner, kNewBookCaption, NewBookDialogProc, reinterpret_cast<LPARAM>(&state));
}

void RunDeleteBookDialog(HWND owner, WordBooks& books) {
    // With no book open the dialog is not shown at all.
    if (!books.List().Store().IsOpen()) return;
    DeleteBookDialog state(books);
    // Deletes only after the dialog has closed with IDOK, which the procedure gives only from its
    // OK button.
    if (RunModalDialog(owner, kDeleteBookCaption, DeleteBookDialogProc,
                       reinterpret_cast<LPARAM>(&state)) == IDOK)
        state.model.DeleteBook();
}

void RunBookPropertiesDialog(HWND owner, WordBooks& books) {
    if (!books.List().Store().IsOpen()) return;
    PropertiesDialog state(books);
    RunModalDialog(owner, kBookPropertiesCaption, PropertiesDialogProc,
                   reinterpret_cast<LPARAM>(&state));
}

void RunGroupNamesDialog(HWND owner, WordBooks& books, const std::function<void()>& saved) {
    // `saved` is passed on by reference; the caller holds it for as long as this modal run lasts.
    GroupNamesDialog state(books, saved);
    RunModalDialog(owner, kGroupNamesCaption, GroupNamesDialogProc, reinterpret_cast<LPARAM>(&state));
}

}  // namespace tess
