/*
 * Shows an import preview dialog with the file's path, a report list view of the import's first
 * rows, and a column box and field box that map each column to an ImportTarget. A pair of radio
 * buttons chooses between a new book and the open one. Mappings are written straight into the
 * caller's WordImport as they are picked, and each one rewrites that column's header. Only the
 * book choice is gathered into ImportChoice, on OK. The list view is custom-drawn so each cell
 * gets a font by the script ScriptOfCell finds in it, served from a FontCache built from the
 * caller's faces forced to one point size. A click on a column header selects that column in the
 * column box, keeping the two in step.
 */
#include "wordbook/win32/ImportDialog.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "lib/win32/Dpi.h"
#include "lib/win32/FontCache.h"
#include "lib/win32/ModalDialog.h"
#include "lib/win32/Win32Helpers.h"

namespace tess {

namespace {

// Room under "読み込む" and "ｷｬﾝｾﾙ" (their bottom at 420) for the frame.
constexpr int kWidth = 660, kHeight = 460;
// At 192 DPI each preview column opens 300 pixels wide.
constexpr int kPreviewColumnWidth = 150;  // at 96 DPI
// Given to both preview faces in the constructor, whatever size the caller's looks carried.
constexpr int kPreviewFontPt = 10;

// import is a reference; the caller's WordImport must outlive the modal run. looks is a copy, so
// overriding its sizes leaves the caller's fonts unchanged. fonts hands out the HFONTs set on the
// list and selected into its DCs, so it lives as long as the dialog.
struct ImportDialog {
    ImportDialog(WordImport& import, bool bookOpen, const ImportPreviewFonts& looks)
        : import(import), bookOpen(bookOpen), looks(looks) {
        this->looks.foreign.sizePt = kPreviewFontPt;
        this->looks.phonetic.sizePt = kPreviewFontPt;
    }
    WordImport& import;
    bool bookOpen;
    ImportPreviewFonts looks;
    FontCache<FontLook> fonts;
    HWND preview = nullptr, column = nullptr, target = nullptr, newBook = nullptr, openBook = nullptr;
    ImportChoice choice;
};

// Custom draw: each cell in the face of its script.
LRESULT DrawPreviewCell(ImportDialog& state, NMLVCUSTOMDRAW& draw) {
    switch (draw.nmcd.dwDrawStage) {
        // Ask for item notifications, then subitem ones. A font is chosen only at the subitem
        // stage.
        case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT: return CDRF_NOTIFYSUBITEMDRAW;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            const std::u16string text =
                state.import.PreviewCell(draw.nmcd.dwItemSpec, static_cast<std::size_t>(draw.iSubItem));
            // The dialog's own font has no Thai, Lao, Myanmar or Khmer letters and few IPA ones.
            switch (ScriptOfCell(text)) {
                case ImportCellScript::Foreign:
                    SelectObject(draw.nmcd.hdc, state.fonts.FontFor(state.looks.foreign));
                    break;
                case ImportCellScript::Phonetic:
                    SelectObject(draw.nmcd.hdc, state.fonts.FontFor(state.looks.phonetic));
                    break;
                case ImportCellScript::Other:
                    // The list's own font is the foreign face (see FillPreview), so other text
                    // asks the parent dialog for its font instead.
                    SelectObject(draw.nmcd.hdc, reinterpret_cast<HFONT>(SendMessageW(GetParent(state.preview),
                                                                                     WM_GETFONT, 0, 0)));
                    break;
            }
            // CDRF_NEWFONT makes the list draw the cell with the font just selected.
            return CDRF_NEWFONT;
        }
        default: return CDRF_DODEFAULT;
    }
}

// A preview cell on one line: each line break shows as "↵".
std::u16string OneLine(std::u16string text) {
    for (char16_t& c : text) {
        // Each \n and \r is replaced on its own, so "a\r\nb" shows as "a↵↵b".
        if (c == u'\n' || c == u'\r') c = u'↵';
    }
    return text;
}

// "列1：Front → 外国語": the column and where it goes, on its header.
std::u16string HeaderText(const WordImport& import, std::size_t column) {
    return import.ColumnCaption(column) + u" → " + std::u16string(ImportTargetCaption(import.Target(column)));
}

// Only LVCF_TEXT is set, so the column keeps the width the user gave it.
void SetHeader(HWND preview, const WordImport& import, std::size_t column) {
    std::u16string text = HeaderText(import, column);
    LVCOLUMNW lvc{};
    lvc.mask = LVCF_TEXT;
    lvc.pszText = const_cast<wchar_t*>(W(text));
    SendMessageW(preview, LVM_SETCOLUMNW, column, reinterpret_cast<LPARAM>(&lvc));
}

// Columns are inserted first, then rows. Each row's cell 0 inserts the item with LVM_INSERTITEMW,
// and the other cells set subitems of that same index with LVM_SETITEMW. With no columns the inner
// loop never runs, so no rows are added.
void FillPreview(ImportDialog& state) {
    const WordImport& import = state.import;
    ListView_SetExtendedListViewStyle(state.preview, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // The rows as high as the foreign face needs, marks above and below included.
    SendMessageW(state.preview, WM_SETFONT,
                 reinterpret_cast<WPARAM>(state.fonts.FontFor(state.looks.foreign)), FALSE);
    // The captions are Japanese: the header keeps the dialog's font.
    SendMessageW(ListView_GetHeader(state.preview), WM_SETFONT,
                 SendMessageW(GetParent(state.preview), WM_GETFONT, 0, 0), FALSE);
    for (std::size_t c = 0; c < import.ColumnCount(); ++c) {
        std::u16string text = HeaderText(import, c);
        LVCOLUMNW lvc{};
        lvc.mask = LVCF_TEXT | LVCF_WIDTH;
        lvc.cx = Scaled(state.preview, kPreviewColumnWidth);
        lvc.pszText = const_cast<wchar_t*>(W(text));
        // Column c is inserted at index c, so list columns match the column box and the import's
        // numbering.
        SendMessageW(state.preview, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&lvc));
    }
    for (std::size_t r = 0; r < import.PreviewRowCount(); ++r) {
        for (std::size_t c = 0; c < import.ColumnCount(); ++c) {
            std::u16string text = OneLine(import.PreviewCell(r, c));
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(r);
            item.iSubItem = static_cast<int>(c);
            item.pszText = const_cast<wchar_t*>(W(text));
            SendMessageW(state.preview, c == 0 ? LVM_INSERTITEMW : LVM_SETITEMW, 0,
                         reinterpret_cast<LPARAM>(&item));
        }
    }
}

// The field box shows where the column chosen in the column box goes.
void ShowColumnTarget(ImportDialog& state) {
    const LRESULT column = SendMessageW(state.column, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives CB_ERR (-1) when nothing is chosen, for example when the file has no
    // columns.
    if (column < 0) return;
    // Relies on the field box listing ImportTargetCaptions() in ImportTarget order, as
    // CreateControls fills it, so a target's value is its index.
    SendMessageW(state.target, CB_SETCURSEL, static_cast<WPARAM>(state.import.Target(column)), 0);
}

void TargetPicked(ImportDialog& state) {
    const LRESULT column = SendMessageW(state.column, CB_GETCURSEL, 0, 0);
    const LRESULT target = SendMessageW(state.target, CB_GETCURSEL, 0, 0);
    // Nothing happens without a chosen column, without a chosen field, or with an index past the
    // last target.
    if (column < 0 || target < 0 || static_cast<std::size_t>(target) >= kImportTargetCount) return;
    state.import.SetTarget(column, static_cast<ImportTarget>(target));
    // The header shows the column's new target at once.
    SetHeader(state.preview, state.import, column);
}

void CreateControls(HWND dialog, ImportDialog& state) {
    const WordImport& import = state.import;
    // SS_PATHELLIPSIS shortens a long path in its middle, so the file name at its end stays
    // readable.
    AddDialogControl(dialog, L"STATIC", u"■ファイル：" + import.Path(), SS_LEFT | SS_PATHELLIPSIS, -1, 16, 14,
                     628, 16);
    state.preview = AddDialogControl(
        dialog, WC_LISTVIEWW, u"",
        LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP | WS_GROUP,
        kImportPreviewId, 16, 36, 628, 220);
    AddDialogControl(dialog, L"STATIC", u"■列", SS_LEFT, -1, 16, 274, 40, 16);
    state.column =
        AddDialogControl(dialog, WC_COMBOBOXW, u"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP,
                         kImportColumnId, 56, 270, 240, 300);
    AddDialogControl(dialog, L"STATIC", u"の読み込み先", SS_LEFT, -1, 304, 274, 90, 16);
    state.target =
        AddDialogControl(dialog, WC_COMBOBOXW, u"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP,
                         kImportTargetId, 396, 270, 160, 300);
    AddDialogControl(
        dialog, L"STATIC",
        u"※割り当てのない列も「列名：内容」として備考に入ります。同じ欄の二つ目の列は備考に追加されます。",
        SS_LEFT, -1, 16, 304, 628, 16);
    // WS_GROUP here starts the radio group, and the WS_GROUP on the next push button ends it. This
    // makes the two auto radio buttons exclude each other.
    state.newBook =
        AddDialogControl(dialog, L"BUTTON", u"新しい単語帳を作る", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP,
                         kImportNewBookId, 16, 334, 300, 20);
    state.openBook = AddDialogControl(dialog, L"BUTTON", u"開いている単語帳に追加する", BS_AUTORADIOBUTTON,
                                      kImportOpenBookId, 16, 358, 300, 20);
    AddDialogControl(dialog, L"BUTTON", u"読み込む", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK, 440, 394,
                     96, 26);
    AddDialogControl(dialog, L"BUTTON", u"ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 548, 394, 96, 26);

    std::vector<std::u16string> columns;
    for (std::size_t c = 0; c < import.ColumnCount(); ++c) columns.push_back(import.ColumnCaption(c));
    FillCombo(state.column, columns);
    std::vector<std::u16string> targets;
    for (std::u16string_view caption : ImportTargetCaptions()) targets.emplace_back(caption);
    FillCombo(state.target, targets);
    SetDropDownItems(state.target, static_cast<int>(kImportTargetCount));
    // Column 0 is chosen first, and the field box is synced to its target, so both boxes show a
    // consistent pair on opening.
    SendMessageW(state.column, CB_SETCURSEL, 0, 0);
    ShowColumnTarget(state);
    SendMessageW(state.newBook, BM_SETCHECK, BST_CHECKED, 0);
    // A new book is the default. Adding to the open book is offered only when one is open.
    EnableWindow(state.openBook, state.bookOpen);
}

INT_PTR CALLBACK ImportDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = DialogState<ImportDialog>(dialog, message, lParam);
    switch (message) {
        case WM_INITDIALOG:
            PlaceDialog(dialog, kWidth, kHeight);
            CreateControls(dialog, *state);
            FillPreview(*state);
            SetFocus(state->column);
            return FALSE;  // the focus is set
        case WM_NOTIFY: {
            if (!state) break;
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // A dialog procedure's return only says whether it handled the message. The
            // custom-draw answer must go through DWLP_MSGRESULT instead.
            if (header->idFrom == kImportPreviewId && header->code == NM_CUSTOMDRAW) {
                SetWindowLongPtrW(dialog, DWLP_MSGRESULT,
                                  DrawPreviewCell(*state, *reinterpret_cast<NMLVCUSTOMDRAW*>(lParam)));
                return TRUE;
            }
            // A click on a column's header chooses that column in the column box.
            if (header->idFrom == kImportPreviewId && header->code == LVN_COLUMNCLICK) {
                const auto* list = reinterpret_cast<const NMLISTVIEW*>(lParam);
                // iSubItem is the clicked column's index, which is also its index in the column
                // box, since both are filled in ColumnCount order.
                SendMessageW(state->column, CB_SETCURSEL, list->iSubItem, 0);
                ShowColumnTarget(*state);
                return TRUE;
            }
            break;
        }
        case WM_COMMAND:
            if (!state) break;
            switch (LOWORD(wParam)) {
                case kImportColumnId:
                    if (HIWORD(wParam) == CBN_SELCHANGE) ShowColumnTarget(*state);
                    // Other notifications from the two boxes, such as focus changes, are also
                    // reported handled and do nothing.
                    return TRUE;
                case kImportTargetId:
                    if (HIWORD(wParam) == CBN_SELCHANGE) TargetPicked(*state);
                    return TRUE;
                case IDOK:
                    // bookOpen is checked as well, so intoOpenBook stays false whenever no book is
                    // open, whatever the radio shows.
                    state->choice.intoOpenBook =
                        state->bookOpen && SendMessageW(state->openBook, BM_GETCHECK, 0, 0) == BST_CHECKED;
                    EndDialog(dialog, IDOK);
                    return TRUE;
            }
            break;
    }
    return FALSE;
}

}  // namespace

// Column mappings reach the caller through import. Only the book choice comes back here, and only
// after OK.
std::optional<ImportChoice> RunImportDialog(HWND owner, WordImport& import, bool bookOpen,
                                            const ImportPreviewFonts& fonts) {
    ImportDialog state(import, bookOpen, fonts);
    if (RunModalDialog(owner, u"単語帳へ読み込み", ImportDialogProc, reinterpret_cast<LPARAM>(&state)) !=
        IDOK) {
        return std::nullopt;
    }
    return state.choice;
}

}  // namespace tess
