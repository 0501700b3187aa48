/*
 * Shows a modal dialog in which the user picks a candidate file, sets the output file name, title,
 * fonts, size and background colour, and then makes, saves and shows an HTML table, with all state
 * held by a ListHtmlModel. RunListHtmlDialog hands a HtmlDialog carrying the model pointer to
 * RunModalDialog, and HtmlProc gets it back through DialogState. HtmlProc builds the controls on
 * WM_INITDIALOG and then routes each WM_COMMAND into the model. A plain edit writes straight into
 * one model field, while a choice that changes several fields (a file chosen, Make, a colour
 * picked) ends with ShowBoxes rewriting every box from the model, and the quiet counter keeps
 * those rewrites from being read back as user edits.
 */
#include "tables/win32/ListHtmlDialog.h"

#include <commctrl.h>
#include <commdlg.h>

#include "lib/win32/Dpi.h"
#include "lib/win32/GdiHandle.h"
#include "lib/win32/Win32Helpers.h"
#include "lib/win32/ModalDialog.h"

namespace tess {

namespace {

// Control ids counted up from 1501. kIdExit through kIdShow must stay consecutive and in this
// order, because CreateControls gives button i the id kIdExit + i.
enum HtmlId : int {
    kIdExit = 1501,
    kIdMake,
    kIdSave,
    kIdShow,
    kIdCandFile,
    kIdHtmlName,
    kIdTitle,
    kIdTitleFont,
    kIdCandFont,
    kIdSize,
    kIdColour,
    kIdSwatch,
    kIdColourPick,
    kIdTabs,
    kIdHtml,
    kIdStatus,
};

// Per-dialog state that lives on RunListHtmlDialog's stack for as long as the modal loop runs.
struct HtmlDialog {
    ListHtmlModel* model = nullptr;
    int quiet = 0;  // set while the dialog fills its boxes from the model
    // Holds the font given to the HTML box, since WM_SETFONT does not take ownership of the font
    // it is given.
    GdiHandle<HFONT> htmlFont;
};

HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

// The height passed is the open list's height: rows * 18 + 30, so 12 rows gives 246 at 96 DPI.
// Only the editable style lets the user type a value (used for the size box); the others only
// allow picking.
HWND Combo(HWND dialog, int id, int x, int y, int w, int rows, bool editable) {
    return AddDialogControl(dialog, L"COMBOBOX", u"",
                            (editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST) |
                                WS_VSCROLL | WS_TABSTOP,
                            id, x, y, w, rows * 18 + 30);
}

// No CBS_SORT is set, so items keep the vector's order and a list position picked later is the
// same index into the vector.
void Fill(HWND combo, const std::vector<std::u16string>& items) {
    for (const std::u16string& item : items)
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(item)));
}

// The boxes show the model again (after a choice changed several of them).
void ShowBoxes(HWND dialog, HtmlDialog& state) {
    // A counter rather than a flag, so a nested call does not clear it early; HtmlProc drops
    // WM_COMMAND notices while it is non-zero.
    ++state.quiet;
    const ListHtmlModel& m = *state.model;
    SetWindowTextW(Item(dialog, kIdHtmlName), W(m.boxes.htmlFileName));
    SetWindowTextW(Item(dialog, kIdTitle), W(m.boxes.title));
    SelectComboItem(Item(dialog, kIdTitleFont), m.boxes.titleFont);
    SelectComboItem(Item(dialog, kIdCandFont), m.boxes.candFont);
    SetComboText(Item(dialog, kIdSize), m.boxes.sizeText);
    SetWindowTextW(Item(dialog, kIdColour), W(m.ColourText()));
    SetWindowTextW(Item(dialog, kIdHtml), W(m.HtmlText()));
    // The three button states are asked of the model on every refresh, so they follow a file
    // choice or Make.
    EnableWindow(Item(dialog, kIdMake), m.MakeEnabled());
    EnableWindow(Item(dialog, kIdSave), m.SaveEnabled());
    EnableWindow(Item(dialog, kIdShow), m.ShowEnabled());
    // Repaints the owner-drawn swatch; WM_DRAWITEM fills it from the model's Swatch colour.
    InvalidateRect(Item(dialog, kIdSwatch), nullptr, TRUE);
    --state.quiet;
}

void CreateControls(HWND dialog, HtmlDialog& state) {
    ListHtmlModel& m = *state.model;
    const char16_t* buttons[] = {u"閉る", u"作る", u"保存", u"見る"};
    // Button i sits at x = 6 + 48 * i with width 47, so the third button (i = 2) starts at 102,
    // one unit after the second ends.
    for (int i = 0; i < 4; ++i)
        AddDialogControl(dialog, L"BUTTON", buttons[i], WS_TABSTOP, kIdExit + i, 6 + 48 * i, 4, 47,
                         62);
    AddDialogControl(dialog, L"STATIC", u"■トリガーキーと候補の表をHTML形式で作るツールです。",
                     SS_LEFT, -1, 210, 14, 410, 18);
    AddDialogControl(dialog, L"STATIC",
                     u"・候補ファイルを指定し「作る」「保存」「見る」を順に押します。", SS_LEFT, -1,
                     210, 38, 410, 18);
    const char16_t* labels[] = {u"１．対象とする候補ファイルを選ぶ",
                                u"２．出力するHTMLファイル名を確定する",
                                u"３．HTMLファイルのタイトルを入力する",
                                u"４．タイトルの日本語フォントを指定する",
                                u"５．候補のフォントと文字サイズ(%)を指定する",
                                u"６．背景の色を指定する"};
    // Labels 34 units apart from y = 82, each level with the box beside it (78, 112, 146, ...).
    for (int i = 0; i < 6; ++i)
        AddDialogControl(dialog, L"STATIC", labels[i], SS_LEFT, -1, 12, 82 + 34 * i, 300, 18);
    // The list follows CandFiles' order, which is why the selection index can be passed straight
    // to ChooseCandFile.
    Fill(Combo(dialog, kIdCandFile, 320, 78, 290, 12, false), m.CandFiles());
    HWND name = AddDialogControl(dialog, L"EDIT", u"", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                                 kIdHtmlName, 320, 112, 290, 24);
    // The file name box is typed with the input method closed; the title box below opens in
    // hiragana.
    SetImeMode(name, ImeMode::Closed);
    HWND title = AddDialogControl(dialog, L"EDIT", u"", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                                  kIdTitle, 320, 146, 290, 24);
    SetImeMode(title, ImeMode::Hiragana);
    Fill(Combo(dialog, kIdTitleFont, 320, 180, 290, 20, false), m.TitleFonts());
    Fill(Combo(dialog, kIdCandFont, 320, 214, 200, 20, false), m.CandFonts());
    Fill(Combo(dialog, kIdSize, 530, 214, 80, 12, true), ListHtmlModel::SizeItems());
    AddDialogControl(dialog, L"EDIT", u"", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, kIdColour, 320,
                     248, 100, 24);
    AddDialogControl(dialog, L"STATIC", u"", SS_OWNERDRAW, kIdSwatch, 430, 248, 40, 24);
    AddDialogControl(dialog, L"BUTTON", u"参照", WS_TABSTOP, kIdColourPick, 480, 246, 60, 28);

    HWND tabs = AddDialogControl(dialog, WC_TABCONTROLW, u"", WS_CLIPSIBLINGS, kIdTabs, 8, 286, 606,
                                 280);
    TCITEMW tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = const_cast<wchar_t*>(L"HTML（自由に編集できます）");
    SendMessageW(tabs, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&tab));
    // The tab control gives its page at the dialog's DPI; the box is placed
    // at 96 DPI, as every control.
    const int dpi = WindowDpi(dialog);
    // TabCtrl_AdjustRect works in the dialog's real pixels, so the tab rectangle is scaled first:
    // at 144 DPI (8,286)-(614,566) becomes (12,429)-(921,849). The page it returns is scaled back
    // to 96 DPI for AddDialogControl.
    RECT page{ScaleToDpi(8, dpi), ScaleToDpi(286, dpi), ScaleToDpi(614, dpi), ScaleToDpi(566, dpi)};
    TabCtrl_AdjustRect(tabs, FALSE, &page);
    const int pageLeft = ScaleFromDpi(page.left, dpi), pageTop = ScaleFromDpi(page.top, dpi);
    HWND html = AddDialogControl(dialog, L"EDIT", u"",
                                 ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN | WS_HSCROLL |
                                     WS_VSCROLL | WS_BORDER | WS_TABSTOP,
                                 kIdHtml, pageLeft, pageTop, ScaleFromDpi(page.right, dpi) - pageLeft,
                                 ScaleFromDpi(page.bottom, dpi) - pageTop);
    // Raised above the tab control, which was created before it, so the box is drawn over the
    // tab's page.
    SetWindowPos(html, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // A limit of 0 lifts the edit control's default cap on text length, so long HTML is not cut.
    SendMessageW(html, EM_LIMITTEXT, 0, 0);
    SetImeMode(html, ImeMode::Closed);
    // Made at the dialog's DPI and kept in state so it lasts as long as the box that uses it.
    state.htmlFont.Reset(CreatePointFont(u"ＭＳ ゴシック", 128, 9, false, dpi));
    SendMessageW(html, WM_SETFONT, reinterpret_cast<WPARAM>(state.htmlFont.get()), FALSE);
    HWND status = AddDialogControl(dialog, STATUSCLASSNAMEW, m.StatusText(), 0, kIdStatus, 0, 0, 0, 0);
    // WM_SIZE makes the status bar size and place itself along the dialog's bottom edge; the zero
    // size it was created with is not kept.
    SendMessageW(status, WM_SIZE, 0, 0);
    // Every control exists by now, so the first fill from the model reaches all of them.
    ShowBoxes(dialog, state);
}

void PickColour(HWND dialog, HtmlDialog& state) {
    // Static, so the custom colours the user adds remain for later openings of the colour dialog
    // in the same process.
    static COLORREF custom[16] = {};
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = dialog;
    choose.rgbResult = static_cast<COLORREF>(state.model->Swatch());
    choose.lpCustColors = custom;
    choose.Flags = CC_RGBINIT | CC_FULLOPEN;
    // Cancel returns without touching the model or the boxes.
    if (!ChooseColorW(&choose)) return;
    state.model->ColourPicked(static_cast<Color>(choose.rgbResult));
    ShowBoxes(dialog, state);
}

INT_PTR CALLBACK HtmlProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = DialogState<HtmlDialog>(dialog, message, lParam);
    switch (message) {
        case WM_INITDIALOG:
            PlaceDialog(dialog, kListHtmlWidth, kListHtmlHeight);
            CreateControls(dialog, *state);
            return TRUE;
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item->CtlID != kIdSwatch) return FALSE;
            HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(state->model->Swatch()));
            FillRect(item->hDC, &item->rcItem, brush);
            DeleteObject(brush);
            FrameRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_WINDOWFRAME));
            return TRUE;
        }
        case WM_COMMAND: {
            // Notices raised while ShowBoxes writes the boxes arrive with quiet set and are
            // dropped here.
            if (!state || state->quiet) return FALSE;
            const int id = LOWORD(wParam), code = HIWORD(wParam);
            HWND from = reinterpret_cast<HWND>(lParam);
            ListHtmlModel& m = *state->model;
            switch (id) {
                case kIdExit:
                // The close button and Esc both end the dialog with IDOK.
                case IDCANCEL: EndDialog(dialog, IDOK); break;
                case kIdCandFile:
                    if (code == CBN_SELCHANGE) {
                        const LRESULT at = SendMessageW(from, CB_GETCURSEL, 0, 0);
                        // CB_ERR means no selection: the model is left alone, but the boxes are
                        // still redrawn from it.
                        if (at != CB_ERR) m.ChooseCandFile(static_cast<std::size_t>(at));
                        ShowBoxes(dialog, *state);
                    }
                    break;
                case kIdHtmlName:
                    // Each keystroke copies the whole text into the model; no other box depends on
                    // it, so nothing is redrawn.
                    if (code == EN_CHANGE) m.boxes.htmlFileName = WindowText(from);
                    break;
                case kIdTitle:
                    if (code == EN_CHANGE) m.boxes.title = WindowText(from);
                    break;
                case kIdTitleFont:
                    if (code == CBN_SELCHANGE) m.boxes.titleFont = SelectedComboText(from);
                    break;
                case kIdCandFont:
                    if (code == CBN_SELCHANGE) m.boxes.candFont = SelectedComboText(from);
                    break;
                case kIdSize:
                    // Typed text arrives as CBN_EDITCHANGE. On CBN_SELCHANGE the edit part still
                    // holds the old text, so the picked item's text is read instead.
                    if (code == CBN_EDITCHANGE) m.boxes.sizeText = WindowText(from);
                    if (code == CBN_SELCHANGE) m.boxes.sizeText = SelectedComboText(from);
                    break;
                case kIdColour:
                    if (code == EN_CHANGE) {
                        // Only the swatch is repainted, not the other boxes, so the colour box is
                        // not rewritten while the user types in it.
                        m.SetColourText(WindowText(from));
                        InvalidateRect(Item(dialog, kIdSwatch), nullptr, TRUE);
                    }
                    break;
                case kIdColourPick: PickColour(dialog, *state); break;
                case kIdHtml:
                    if (code == EN_CHANGE) m.EditHtml(WindowText(from));
                    break;
                case kIdMake:
                    m.Make();
                    ShowBoxes(dialog, *state);
                    break;
                case kIdSave:
                    // The HTML box's current text is copied into the model before saving, so the
                    // file holds exactly what is shown.
                    m.EditHtml(WindowText(Item(dialog, kIdHtml)));
                    m.Save();
                    break;
                case kIdShow: m.Show(); break;
                default: break;
            }
            // TRUE for every command once state is set, including ids this dialog does not use.
            return TRUE;
        }
        default: return FALSE;
    }
}

}  // namespace

// Blocks until the dialog ends; state stays on this stack for the whole modal loop.
void RunListHtmlDialog(HWND owner, ListHtmlModel& model) {
    HtmlDialog state;
    state.model = &model;
    RunModalDialog(owner, kListHtmlTitle, &HtmlProc, reinterpret_cast<LPARAM>(&state));
}

}  // namespace tess
