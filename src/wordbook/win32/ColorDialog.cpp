/*
 * Runs a modal picker for one word's colour code. It shows the current code read-only, an editable
 * box for the new code, an owner-drawn list of named colours and a button into the system colour
 * chooser. ColorDialogProc builds the controls on WM_INITDIALOG. List picks and custom picks both
 * go through TakeChoice, which writes the model's text for the chosen colour into the new box and
 * repaints the new label. On OK the box's text becomes the stored value through
 * ColorDialogModel::ColorToStore. The ColorDialog state lives on RunColorDialog's stack for the
 * whole modal run and is handed to the procedure as the dialog's LPARAM.
 */
#include "wordbook/win32/ColorDialog.h"

#include <commdlg.h>

#include <array>
#include <vector>

#include "lib/win32/Dpi.h"
#include "lib/win32/GdiHandle.h"
#include "lib/win32/ModalDialog.h"
#include "lib/win32/Win32Helpers.h"
#include "wordbook/ColorDialogModel.h"

namespace tess {

namespace {

// Height of one colour-list row. The list box is made 11 rows tall plus 4 pixels for its border,
// and both LB_SETITEMHEIGHT and WM_MEASUREITEM scale this value to the window's DPI.
constexpr int kItemHeight = 18;  // at 96 DPI, as every size below

// State for one showing of the dialog. The label handles are kept because LabelColors tells the
// two coloured labels apart by handle, and newBox is both where TakeChoice writes and what OK
// reads.
struct ColorDialog {
    explicit ColorDialog(const std::u16string& code) : model(code) {
        // A value-initialised array would be all zeros, which is black in COLORREF. Filling it
        // with white makes the chooser's custom row start as blank white slots.
        customColors.fill(RGB(0xFF, 0xFF, 0xFF));
    }
    ColorDialogModel model;
    HWND currentLabel = nullptr;
    HWND newLabel = nullptr;
    HWND newBox = nullptr;
    HWND list = nullptr;
    GdiHandle<HFONT> boldFont;
    std::array<COLORREF, 16> customColors{};  // the custom dialog's own row, for this showing
    // Set only in the IDOK handler; RunColorDialog returns it unchanged.
    std::optional<std::u16string> stored;
};

// Colours the model marks as system colours are looked up with GetSysColor at their current value,
// and others pass as they are. The list's item data and the chooser's start colour both go through
// here, so both hold plain RGB.
COLORREF Resolved(Color color) {
    return IsSystemColor(color) ? GetSysColor(SystemColorIndex(color)) : color;
}

// Positions are in 96-DPI units and are placed by AddDialogControl. The current-code box is
// read-only, so only the new box's text reaches OK.
void CreateControls(HWND dialog, ColorDialog& state) {
    state.currentLabel = AddDialogControl(dialog, L"STATIC", u"■現在のカラー：", SS_LEFT,
                                          kColorCurrentLabelId, 16, 16, 200, 16);
    AddDialogControl(dialog, L"EDIT", state.model.UpperText(),
                     ES_AUTOHSCROLL | ES_READONLY | WS_TABSTOP | WS_GROUP, kColorCurrentBoxId, 16,
                     36, 120, 22);
    state.newLabel = AddDialogControl(dialog, L"STATIC", u"■新しいカラー：", SS_LEFT,
                                      kColorNewLabelId, 16, 72, 200, 16);
    state.newBox = AddDialogControl(dialog, L"EDIT", u"", ES_AUTOHSCROLL | WS_TABSTOP, kColorNewBoxId,
                                    16, 92, 120, 22);
    AddDialogControl(dialog, L"STATIC", u"カラーリストをクリックするか", SS_LEFT, -1, 16, 132, 220, 16);
    AddDialogControl(dialog, L"STATIC", u"カスタムボタンで色を指定し", SS_LEFT, -1, 16, 150, 220, 16);
    AddDialogControl(dialog, L"STATIC", u"OKボタンを押して下さい。", SS_LEFT, -1, 16, 168, 220, 16);
    AddDialogControl(dialog, L"STATIC", u"※下段空欄でOKを押すと黒に戻ります。", SS_LEFT, -1, 16,
                     198, 228, 16);
    // LBS_NOINTEGRALHEIGHT keeps the box at exactly 11 × 18 + 4 = 202 units instead of letting
    // Windows round it to whole rows.
    state.list = AddDialogControl(dialog, L"LISTBOX", u"",
                                  LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY |
                                      LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
                                  kColorListId, 248, 16, 208, 11 * kItemHeight + 4);
    AddDialogControl(dialog, L"BUTTON", u"カスタム", BS_PUSHBUTTON | WS_TABSTOP, kColorCustomId, 16,
                     240, 96, 26);
    AddDialogControl(dialog, L"BUTTON", u"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, 256, 240, 96, 26);
    AddDialogControl(dialog, L"BUTTON", u"ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 360, 240,
                     96, 26);

    // The bold face is made at the dialog's DPI and kept in the state, which outlives the dialog
    // window, so the two labels never point at a released font.
    state.boldFont.Reset(CreatePointFont(u"ＭＳ Ｐゴシック", SHIFTJIS_CHARSET, 9, true, WindowDpi(dialog)));
    SendMessageW(state.currentLabel, WM_SETFONT, reinterpret_cast<WPARAM>(state.boldFont.get()), FALSE);
    SendMessageW(state.newLabel, WM_SETFONT, reinterpret_cast<WPARAM>(state.boldFont.get()), FALSE);
}

// The list's items hold their colours resolved; the word's colour selects
// the first item of that colour.
void FillList(ColorDialog& state) {
    SendMessageW(state.list, LB_SETITEMHEIGHT, 0, Scaled(state.list, kItemHeight));
    std::vector<Color> colors;
    for (const ColorListItem& item : ColorListItems()) {
        const std::u16string name(item.name);
        // The box has no LBS_SORT, so each index equals the item's position in ColorListItems().
        // DrawListItem relies on this when it looks a row's name up by itemID.
        const LRESULT index = SendMessageW(state.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(name)));
        // colors keeps the resolved values in list order, so ListSelection compares system entries
        // by their current RGB, as the item data holds them.
        colors.push_back(Resolved(item.color));
        SendMessageW(state.list, LB_SETITEMDATA, index, colors.back());
    }
    // When the model finds no matching item, the list is left with nothing selected.
    if (const auto selected = state.model.ListSelection(colors)) {
        SendMessageW(state.list, LB_SETCURSEL, *selected, 0);
    }
}

// Each row paints its background, then a swatch twice as wide as high inset by a 2-pixel margin,
// then the name. At 96 DPI an 18-pixel row gives a 14 × 28 swatch, and the text starts 6 pixels
// right of it.
void DrawListItem(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    const int dpi = WindowDpi(item.hwndItem);
    const int margin = ScaleToDpi(2, dpi);
    const RECT& rect = item.rcItem;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // itemID is -1 when an empty list box takes the focus; only the background and focus rectangle
    // are drawn then.
    if (item.itemID != static_cast<UINT>(-1)) {
        const int side = rect.bottom - rect.top - 2 * margin;
        RECT swatch = {rect.left + margin, rect.top + margin, rect.left + margin + side * 2,
                       rect.top + margin + side};
        // One brush is made per row and deleted right after use. The frame uses a stock brush,
        // which is not deleted.
        HBRUSH fill = CreateSolidBrush(static_cast<COLORREF>(item.itemData));
        FillRect(dc, &swatch, fill);
        DeleteObject(fill);
        FrameRect(dc, &swatch, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));

        const std::u16string name(ColorListItems()[item.itemID].name);
        RECT text = rect;
        text.left = swatch.right + ScaleToDpi(6, dpi);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        DrawTextW(dc, W(name), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    // The focus rectangle is drawn last, so it lies over the swatch and the text.
    if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &rect);
}

void TakeChoice(ColorDialog& state, Color color) {
    SetWindowTextW(state.newBox, W(state.model.Choose(color)));
    // WM_CTLCOLORSTATIC gives the new label the model's new colour, so it must repaint to show the
    // choice.
    InvalidateRect(state.newLabel, nullptr, TRUE);
}

// CC_RGBINIT opens the chooser at the current custom start colour, and CC_FULLOPEN shows its
// custom-colour part at once. The 16 custom slots persist across presses within one showing only.
// A cancelled chooser changes nothing.
void ChooseCustom(HWND dialog, ColorDialog& state) {
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = dialog;
    choose.rgbResult = Resolved(state.model.CustomStartColor());
    choose.lpCustColors = state.customColors.data();
    choose.Flags = CC_FULLOPEN | CC_RGBINIT;
    if (ChooseColorW(&choose)) TakeChoice(state, choose.rgbResult);
}

// The two labels in the colours they show; nothing for the others.
INT_PTR LabelColors(const ColorDialog& state, HDC dc, HWND control) {
    std::optional<Color> color;
    if (control == state.currentLabel) color = state.model.CurrentColor();
    if (control == state.newLabel) color = state.model.NewColor();
    if (!color) return FALSE;
    SetTextColor(dc, *color);
    // The background colour matches the returned brush, so the text cells blend into the label's
    // fill. System colour brushes are not freed by the caller.
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
}

INT_PTR CALLBACK ColorDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_INITDIALOG dereferences this directly. The other cases that read it check for null first.
    auto* state = DialogState<ColorDialog>(dialog, message, lParam);
    switch (message) {
        case WM_INITDIALOG:
            PlaceDialog(dialog, kColorDialogWidth, kColorDialogHeight);
            CreateControls(dialog, *state);
            FillList(*state);
            SetFocus(state->list);
            return FALSE;  // the focus is set
        case WM_MEASUREITEM:
            // The owner-drawn list asks its row height as it is created inside CreateControls,
            // before FillList sets the height again.
            reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = Scaled(dialog, kItemHeight);
            return TRUE;
        case WM_DRAWITEM:
            // Draw requests from any other control fall to the final FALSE.
            if (wParam != kColorListId) break;
            DrawListItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_CTLCOLORSTATIC:
            if (!state) break;
            return LabelColors(*state, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_COMMAND:
            if (!state) break;
            switch (LOWORD(wParam)) {
                case kColorListId:
                    if (HIWORD(wParam) == LBN_SELCHANGE) {
                        const LRESULT index = SendMessageW(state->list, LB_GETCURSEL, 0, 0);
                        if (index != LB_ERR) {
                            // The item data holds the resolved RGB, so picking a system entry
                            // passes its current RGB to the model, not the system marker.
                            TakeChoice(*state, static_cast<Color>(
                                                   SendMessageW(state->list, LB_GETITEMDATA, index, 0)));
                        }
                        return TRUE;
                    }
                    break;
                case kColorCustomId:
                    ChooseCustom(dialog, *state);
                    return TRUE;
                case IDOK:
                    // The new box is read only here, at OK. Any edits the user typed by hand count
                    // just as list or chooser picks do.
                    state->stored = ColorDialogModel::ColorToStore(WindowText(state->newBox));
                    EndDialog(dialog, IDOK);
                    return TRUE;
            }
            break;
    }
    return FALSE;
}

}  // namespace

// Any result other than IDOK, cancel included, gives nullopt.
std::optional<std::u16string> RunColorDialog(HWND owner, const std::u16string& currentCode) {
    ColorDialog state(currentCode);
    if (RunModalDialog(owner, kColorDialogCaption, ColorDialogProc, reinterpret_cast<LPARAM>(&state)) != IDOK) {
        return std::nullopt;
    }
    return state.stored;
}

}  // namespace tess
