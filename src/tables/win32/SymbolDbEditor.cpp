/*
 * A resizable, DPI-aware modal editor for a symbol table held by a SymbolDbEditor model. It has
 * eight owner-drawn command buttons, a panel for editing the selected row, and a two-page tab
 * control whose first page is a SymbolDbList of rows and whose second holds the script and font
 * properties. EditorProc gets the EditorWindow through DialogState, lets the list handle each
 * message first, and passes commands, notices and paint requests to helpers. Each user change is
 * sent to the model, after which ShowState brings every control back in line with it, comparing
 * the model's revision counters with the *Shown fields so the list is refilled only when its rows
 * changed. The quiet counter stops the notices raised by ShowState itself from reaching the model.
 */
#include "tables/win32/SymbolDbEditor.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tables/win32/GlyphPreview.h"
#include "lib/win32/Dpi.h"
#include "lib/win32/GdiHandle.h"
#include "lib/win32/PictureButton.h"
#include "lib/win32/ResourceIds.h"
#include "tables/win32/SymbolDbList.h"
#include "tables/win32/SymbolDbNewDialog.h"
#include "tables/win32/TableFileDialog.h"
#include "lib/win32/Win32Helpers.h"
#include "lib/win32/ModalDialog.h"

namespace tess {

namespace {

// Action buttons take kIdAction0 + action, that is 1601 to 1608. The other ids start at 1620 so
// they never collide with the action ids.
enum EditorId : int {
    kIdAction0 = 1601,  // the eight command buttons, in SymbolDbAction order
    kIdRowNumber = 1620,
    kIdPreview,
    kIdCode,
    kIdEnglish,
    kIdJapanese,
    kIdGroup,
    kIdAux,
    kIdNote,
    kIdPanelFrame,
    kIdTabs,
    kIdList,
    kIdScript,
    kIdFont,
    kIdScriptLabel,
    kIdFontLabel,
    kIdPropertyNote,
    kIdStatus,
};

// Sizes in pixels at 96 DPI, scaled to the window's DPI.
constexpr int kWidth = 700;
constexpr int kHeight = 640;
constexpr int kRowHeight = 28;
constexpr int kButtonWidth = 47;
constexpr int kButtonHeight = 62;
constexpr int kButtonGap = 12;  // before 削除, 挿入 and 追加
constexpr int kPreviewSize = 42;
constexpr int kTabsTop = 214;
constexpr int kMargin = 6;  // around the tabs
constexpr int kStatusGap = 4;
// Right edges of the status bar's two parts at 96 DPI: the file name ends at 200 and the folder at
// 700.
constexpr int kStatusParts[] = {200, 700};
constexpr COLORREF kPreviewBack = RGB(0, 255, 255);
constexpr COLORREF kPreviewFrame = RGB(0, 0, 128);
constexpr COLORREF kPreviewCleared = RGB(128, 128, 128);
constexpr COLORREF kNumberBack = RGB(128, 128, 128);

// Indexed by SymbolDbAction value, so the order and count must match that enum.
constexpr const char16_t* kActionCaptions[kSymbolDbActionCount] = {
    u"閉る", u"開く", u"上書", u"保存", u"新規", u"削除", u"挿入", u"追加"};

// State for one run of the editor, kept on RunSymbolDbEditor's stack.
struct EditorWindow {
    SymbolDbEditor* model = nullptr;
    HWND dialog = nullptr;
    SymbolDbList list;
    int quiet = 0;  // set while the window shows the model's state
    // These *Shown fields record what the list last showed. ShowState compares them with the model
    // to choose between a full refill, a one-row update or a font or background change.
    std::uint32_t rowsShown = ~0u;
    std::uint32_t cellsShown = ~0u;
    std::u16string glyphFontShown;
    int charsetShown = -1;
    int listWhiteShown = -1;
    // Set when a save's result asks the program to end; RunSymbolDbEditor returns it.
    bool endProgram = false;
    ScaledPictures glyphs;  // the command buttons' pictures
    int dpi = kDesignDpi;       // the DPI the window is laid out for
    GdiHandle<HFONT> dialogFont;  // the dialog's font remade for a DPI it moved to
    GdiHandle<HFONT> tahoma;
    GdiHandle<HFONT> numberFont;
    GdiHandle<HBRUSH> numberBrush;
};

HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

// The input method each box wants is set when it takes the cursor.
HWND Edit(HWND dialog, int id, int x, int y, int w) {
    return AddDialogControl(dialog, L"EDIT", u"", ES_AUTOHSCROLL | WS_TABSTOP, id, x, y, w, 22);
}

HWND DropDown(HWND dialog, int id, int x, int y, int w, int rows) {
    // 200 is the open list's height; SetDropDownItems then sets how many rows the list shows.
    HWND combo = AddDialogControl(dialog, L"COMBOBOX", u"",
                                  CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, id, x, y, w, 200);
    SetDropDownItems(combo, rows);
    return combo;
}

void Label(HWND dialog, const char16_t* text, int x, int y, int w, int id = -1, int h = 18) {
    AddDialogControl(dialog, L"STATIC", text, SS_LEFT, id, x, y, w, h);
}

std::u16string AskPath(HWND owner, const std::u16string& folder, bool save) {
    return AskTableFile(owner, folder, kSymbolDbFilter, L"csv", save);
}

void ShowPage(HWND dialog, int page) {
    // Page 0 shows the row list; any other page shows the five property controls instead.
    const bool listPage = page == 0;
    ShowWindow(Item(dialog, kIdList), listPage ? SW_SHOW : SW_HIDE);
    for (int id : {kIdScript, kIdFont, kIdScriptLabel, kIdFontLabel, kIdPropertyNote})
        ShowWindow(Item(dialog, id), listPage ? SW_HIDE : SW_SHOW);
}

// The window shows the model's state.
void ShowState(EditorWindow& w) {
    // Raised so the change notices caused by the writes below are ignored by OnCommand and
    // OnNotify.
    ++w.quiet;
    HWND d = w.dialog;
    const SymbolDbEditor& m = *w.model;
    for (int a = 0; a < kSymbolDbActionCount; ++a)
        EnableWindow(Item(d, kIdAction0 + a), m.Enabled(static_cast<SymbolDbAction>(a)));

    const std::u16string& glyphFont = m.Header().glyphFont;
    // A rows revision change refills the list and the group box and resets every cached field
    // together, so the next call compares against what is now shown.
    if (m.RowsRevision() != w.rowsShown) {
        w.rowsShown = m.RowsRevision();
        w.cellsShown = m.CellsRevision();
        w.glyphFontShown = glyphFont;
        w.charsetShown = m.Charset();
        w.list.Show(m.Groups(), m.Rows(), glyphFont, m.Charset());
        w.list.Select(m.Selected());
        HWND group = Item(d, kIdGroup);
        SendMessageW(group, CB_RESETCONTENT, 0, 0);
        for (const SymbolDbGroup& g : m.Groups())
            SendMessageW(group, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(g.name)));
    } else {
        // Only cell contents changed: just the selected row is redrawn, and a selection is
        // required because Rows() is indexed by it.
        if (m.CellsRevision() != w.cellsShown && m.Selected() >= 0) {
            w.cellsShown = m.CellsRevision();
            w.list.UpdateRow(m.Selected(), m.Rows()[static_cast<std::size_t>(m.Selected())]);
        }
        if (w.list.SelectedIndex() != m.Selected()) w.list.Select(m.Selected());
        if (glyphFont != w.glyphFontShown || m.Charset() != w.charsetShown) {
            w.glyphFontShown = glyphFont;
            w.charsetShown = m.Charset();
            w.list.SetGlyphFont(glyphFont, m.Charset());
        }
    }
    if (static_cast<int>(m.ListWhite()) != w.listWhiteShown) {
        w.listWhiteShown = m.ListWhite();
        w.list.SetBackground(GetSysColor(m.ListWhite() ? COLOR_WINDOW : COLOR_BTNFACE));
    }

    const SymbolDbEditor::Panel& p = m.panel();
    SetTextIfChanged(Item(d, kIdRowNumber), p.rowNumber);
    SetTextIfChanged(Item(d, kIdCode), p.code);
    SetTextIfChanged(Item(d, kIdEnglish), p.englishName);
    SetTextIfChanged(Item(d, kIdJapanese), p.japaneseName);
    SetTextIfChanged(Item(d, kIdNote), p.note);
    EnableWindow(Item(d, kIdCode), p.codeEnabled);
    for (int id : {kIdEnglish, kIdJapanese, kIdNote}) EnableWindow(Item(d, id), p.textsEnabled);
    EnableWindow(Item(d, kIdGroup), p.groupEnabled);
    // The group box is refilled above before this runs, so the choice indexes the current group
    // list.
    SendMessageW(Item(d, kIdGroup), CB_SETCURSEL, static_cast<WPARAM>(p.groupChoice), 0);
    EnableWindow(Item(d, kIdAux), p.auxEnabled);
    SendMessageW(Item(d, kIdAux), CB_SETCURSEL, static_cast<WPARAM>(p.auxChoice), 0);
    InvalidateRect(Item(d, kIdPreview), nullptr, TRUE);

    SendMessageW(Item(d, kIdScript), CB_SETCURSEL, static_cast<WPARAM>(m.ScriptChoice()), 0);
    SelectComboItem(Item(d, kIdFont), m.FontChoice(), /*keepWhenMissing=*/ true);

    HWND status = Item(d, kIdStatus);
    SendMessageW(status, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(W(m.StatusFile())));
    SendMessageW(status, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(W(m.StatusFolder())));
    --w.quiet;
    // Checked after quiet drops, once the boxes already show the new state, so the cursor lands in
    // a filled code box.
    if (w.model->TakeCodeFocus()) SetFocus(Item(d, kIdCode));
}

// Sizes the status bar first, because its height sets the tab control's bottom. At 96 DPI with a
// 700×600 client area and a 22-pixel bar, the tabs sit at (6,214) with size 688×360, since 600 -
// 22 - 4 - 214 = 360. The list then fills the tab's page.
void LayOut(EditorWindow& w) {
    HWND d = w.dialog;
    RECT client{};
    GetClientRect(d, &client);
    HWND status = Item(d, kIdStatus);
    SendMessageW(status, WM_SIZE, 0, 0);
    RECT bar{};
    GetWindowRect(status, &bar);
    const int statusHeight = bar.bottom - bar.top;
    const int margin = ScaleToDpi(kMargin, w.dpi), top = ScaleToDpi(kTabsTop, w.dpi);
    const int width = client.right, bottom = client.bottom - statusHeight - ScaleToDpi(kStatusGap, w.dpi);
    HWND tabs = Item(d, kIdTabs);
    SetWindowPos(tabs, nullptr, margin, top, width - 2 * margin, bottom - top, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT page{margin, top, width - margin, bottom};
    TabCtrl_AdjustRect(tabs, FALSE, &page);
    SetWindowPos(w.list.hwnd(), HWND_TOP, page.left, page.top, page.right - page.left,
                 page.bottom - page.top, SWP_NOACTIVATE);
    int parts[std::size(kStatusParts)];
    for (std::size_t i = 0; i < std::size(parts); ++i) parts[i] = ScaleToDpi(kStatusParts[i], w.dpi);
    // Part edges are scaled at each layout, so they follow a DPI change.
    SendMessageW(status, SB_SETPARTS, std::size(parts), reinterpret_cast<LPARAM>(parts));
}

void CreateControls(EditorWindow& w) {
    HWND d = w.dialog;
    w.dpi = WindowDpi(d);
    w.tahoma.Reset(CreatePointFont(u"Tahoma", ANSI_CHARSET, 10, false, w.dpi));
    w.numberFont.Reset(CreatePointFont(u"Tahoma", ANSI_CHARSET, 10, true, w.dpi));
    w.numberBrush.Reset(CreateSolidBrush(kNumberBack));
    w.glyphs.Load(GetModuleHandleW(nullptr),
                  {IDB_TABLE_EDITOR_GLYPHS, IDB_TABLE_EDITOR_GLYPHS_144, IDB_TABLE_EDITOR_GLYPHS_192});

    for (int a = 0; a < kSymbolDbActionCount; ++a) {
        // Adds 12 from the sixth button (index 5) on: a = 5 gives 6 + 240 + 12 = 258.
        const int x = 6 + a * (kButtonWidth + 1) + (a >= 5 ? kButtonGap : 0);
        AddDialogControl(d, L"BUTTON", kActionCaptions[a], BS_OWNERDRAW | WS_TABSTOP,
                         kIdAction0 + a, x, 4, kButtonWidth, kButtonHeight);
    }
    // Starts 12 units after the last button ends: 6 + 8 * 48 + 12 + 12 = 414.
    const int guideX = 6 + 8 * (kButtonWidth + 1) + kButtonGap + 12;
    const char16_t* guide[] = {u"【操作】", u"1. 「開く」からファイルを選択。",
                               u"2. グループを指定します。", u"3. 「追加」で行を作り、データ入力"};
    // Lines 16 pixels apart, each as high as that, and ending inside the
    // window: the texts stand where they always stood.
    for (int i = 0; i < 4; ++i) Label(d, guide[i], guideX, 4 + 16 * i, 260, -1, 16);

    // The edit panel, in two halves of equal width.
    AddDialogControl(d, L"BUTTON", u"[ 個別編集 ]", BS_GROUPBOX, kIdPanelFrame, 6, 70, 676, 140);
    // 338. Each half's text box is half - 96 = 242 wide, and the right half starts at 6 + 338 + 8
    // = 352.
    const int half = 676 / 2;
    Label(d, u"No", 16, 92, 24);
    HWND number = AddDialogControl(d, L"EDIT", u"", ES_RIGHT | ES_READONLY, kIdRowNumber, 42, 90,
                                   56, 22);
    SendMessageW(number, WM_SETFONT, reinterpret_cast<WPARAM>(w.numberFont.get()), FALSE);
    AddDialogControl(d, L"STATIC", u"", SS_OWNERDRAW, kIdPreview, 108, 84, kPreviewSize,
                     kPreviewSize);
    Label(d, u"■Unicode", 160, 76, 80);
    HWND code = Edit(d, kIdCode, 160, 94, 80);
    // Caps the code box at four characters.
    SendMessageW(code, EM_LIMITTEXT, 4, 0);
    Label(d, u"■英語名", 16, 132, 70);
    HWND english = Edit(d, kIdEnglish, 88, 130, half - 96);
    Label(d, u"■日本語名", 16, 168, 70);
    Edit(d, kIdJapanese, 88, 166, half - 96);
    for (HWND box : {code, english})
        SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(w.tahoma.get()), FALSE);

    const int right = 6 + half + 8;
    Label(d, u"■グループ", right, 94, 76);
    DropDown(d, kIdGroup, right + 80, 90, 676 - half - 96, 16);
    Label(d, u"■補　助", right, 132, 76);
    HWND aux = DropDown(d, kIdAux, right + 80, 128, 676 - half - 96, 3);
    // Items are added in SymbolDbAuxCaptions' order, so the position picked is what AuxPicked
    // receives and what auxChoice selects.
    for (std::u16string_view caption : SymbolDbAuxCaptions())
        SendMessageW(aux, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(W(std::u16string(caption))));
    Label(d, u"■備　考", right, 168, 76);
    Edit(d, kIdNote, right + 80, 166, 676 - half - 96);

    HWND tabs = AddDialogControl(d, WC_TABCONTROLW, u"", WS_CLIPSIBLINGS | WS_TABSTOP, kIdTabs, 6,
                                 kTabsTop, 676, 340);
    TCITEMW tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = const_cast<wchar_t*>(L"記号DB");
    SendMessageW(tabs, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&tab));
    tab.pszText = const_cast<wchar_t*>(L"プロパティ");
    SendMessageW(tabs, TCM_INSERTITEMW, 1, reinterpret_cast<LPARAM>(&tab));
    // The same rectangle as the tab control, (6,214)-(682,554) at 96 DPI, scaled because
    // TabCtrl_AdjustRect works in the window's pixels.
    RECT page{ScaleToDpi(6, w.dpi), ScaleToDpi(kTabsTop, w.dpi), ScaleToDpi(682, w.dpi),
              ScaleToDpi(kTabsTop + 340, w.dpi)};
    TabCtrl_AdjustRect(tabs, FALSE, &page);
    w.list.Create(d, kIdList, page, kRowHeight);
    // Raised above the tab control, which was created earlier, so the list draws on top of the
    // tab's page.
    SetWindowPos(w.list.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

    // The property page's controls stand on the tab's page, whose corner the
    // tab control gives at the window's DPI.
    const int px = ScaleFromDpi(page.left, w.dpi) + 16, py = ScaleFromDpi(page.top, w.dpi) + 16;
    Label(d, u"・使用文字：", px, py + 4, 90, kIdScriptLabel);
    HWND script = DropDown(d, kIdScript, px + 96, py, 220, 16);
    for (std::u16string_view name : SymbolDbEditorScripts())
        SendMessageW(script, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(std::u16string(name))));
    Label(d, u"・フォント：", px, py + 40, 90, kIdFontLabel);
    HWND font = DropDown(d, kIdFont, px + 96, py + 36, 220, 20);
    for (const std::u16string& face : w.model->InstalledFonts())
        SendMessageW(font, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(face)));
    Label(d, u"※記号DBのユニコード（グリフ）の文字属性です。", px, py + 80, 400, kIdPropertyNote);
    // The property controls were created after the tab control but are raised explicitly as well,
    // so they show over its page.
    for (int id : {kIdScript, kIdFont})
        SetWindowPos(Item(d, id), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    for (int id : {kIdScriptLabel, kIdFontLabel, kIdPropertyNote})
        SetWindowPos(Item(d, id), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

    // Created with no size; LayOut sizes it and sets its parts.
    AddDialogControl(d, STATUSCLASSNAMEW, u"", SBARS_SIZEGRIP, kIdStatus, 0, 0, 0, 0);
    ShowPage(d, 0);
}

void DrawPreview(const EditorWindow& w, const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    const std::u16string& glyph = w.model->panel().preview;
    // No glyph: a plain grey square with no frame.
    if (glyph.empty()) {
        HBRUSH grey = CreateSolidBrush(kPreviewCleared);
        FillRect(dc, &item.rcItem, grey);
        DeleteObject(grey);
        return;
    }
    HBRUSH back = CreateSolidBrush(kPreviewBack);
    FillRect(dc, &item.rcItem, back);
    DeleteObject(back);
    HBRUSH frame = CreateSolidBrush(kPreviewFrame);
    FrameRect(dc, &item.rcItem, frame);
    DeleteObject(frame);

    DrawFittedGlyph(dc, item.rcItem, glyph, w.model->Header().glyphFont, w.model->Charset());
}

void AfterRestartPrompt(EditorWindow& w, bool endProgram) {
    // Only a save whose result asks the program to end closes the editor; otherwise nothing
    // happens.
    if (!endProgram) return;
    w.endProgram = true;
    EndDialog(w.dialog, IDOK);
}

void RunAction(EditorWindow& w, SymbolDbAction action) {
    SymbolDbEditor& m = *w.model;
    // Disabled actions do nothing, whatever sent the click.
    if (!m.Enabled(action)) return;
    switch (action) {
        // Returns at once, so the window being closed is not refreshed.
        case SymbolDbAction::Exit: EndDialog(w.dialog, IDOK); return;
        case SymbolDbAction::Open: m.Open(AskPath(w.dialog, m.TableFolder(), false)); break;
        case SymbolDbAction::OverWrite: AfterRestartPrompt(w, m.OverWrite()); break;
        case SymbolDbAction::Save: {
            const std::u16string path = AskPath(w.dialog, m.TableFolder(), true);
            // An empty path means the file dialog was cancelled, and nothing is saved.
            if (!path.empty()) AfterRestartPrompt(w, m.SaveAs(path));
            break;
        }
        case SymbolDbAction::New: {
            NewSymbolDbDialog dialog = m.MakeNewDialog();
            const std::u16string load = RunNewSymbolDbDialog(w.dialog, dialog);
            // An empty result means the new-table dialog loaded nothing.
            if (!load.empty()) m.Load(load);
            break;
        }
        case SymbolDbAction::Delete: m.Delete(); break;
        case SymbolDbAction::Insert: m.Insert(); break;
        case SymbolDbAction::Add: m.Add(); break;
    }
    // Skipped once a save has ended the dialog.
    if (!w.endProgram) ShowState(w);
}

void OnCommand(EditorWindow& w, int id, int code, HWND from) {
    SymbolDbEditor& m = *w.model;
    if (id >= kIdAction0 && id < kIdAction0 + kSymbolDbActionCount) {
        if (code == BN_CLICKED) RunAction(w, static_cast<SymbolDbAction>(id - kIdAction0));
        return;
    }
    if (id == IDCANCEL) {
        EndDialog(w.dialog, IDOK);
        return;
    }
    // Handled before the quiet check, so the input method is also set when ShowState moves the
    // cursor.
    if (code == EN_SETFOCUS) {
        // The boxes share the thread's input context: each sets the input
        // method as it takes the cursor.
        const bool japanese = id == kIdJapanese || id == kIdNote;
        SetImeMode(from, japanese ? ImeMode::Hiragana : ImeMode::Closed);
        return;
    }
    // Every check below reads user edits, so notices raised by ShowState stop here.
    if (w.quiet) return;
    const bool edited = code == EN_CHANGE;
    const bool picked = code == CBN_SELCHANGE;
    // Called only for combo notices; it gives CB_ERR (-1) if nothing is selected.
    auto pickedPosition = [&] { return static_cast<int>(SendMessageW(from, CB_GETCURSEL, 0, 0)); };
    if (edited && id == kIdCode) {
        m.CodeChanged(WindowText(from));
    } else if (edited && id == kIdEnglish) {
        m.EnglishChanged(WindowText(from));
    } else if (edited && id == kIdJapanese) {
        m.JapaneseChanged(WindowText(from));
    } else if (edited && id == kIdNote) {
        m.NoteChanged(WindowText(from));
    } else if (picked && id == kIdAux) {
        m.AuxPicked(pickedPosition());
    } else if (picked && id == kIdGroup) {
        m.GroupPicked(pickedPosition());
    } else if (picked && id == kIdScript) {
        m.ScriptPicked(SelectedComboText(from));
    } else if (picked && id == kIdFont) {
        m.FontPicked(SelectedComboText(from));
    } else {
        return;  // a notice the model does not hear of
    }
    ShowState(w);
}

// The smallest the window may be made: its first size, though never
// taller than the screen's work area (its list then shows fewer rows).
SIZE SmallestSize(HWND window, int dpi) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const int workHeight = monitor.rcWork.bottom - monitor.rcWork.top;
    return {ScaleToDpi(kWidth, dpi), std::min(ScaleToDpi(kHeight, dpi), workHeight)};
}

void OpenEditor(EditorWindow& w) {
    HWND dialog = w.dialog;
    // A window the user can size, never below its first size.
    SetWindowLongPtrW(dialog, GWL_STYLE,
                      GetWindowLongPtrW(dialog, GWL_STYLE) | WS_THICKFRAME | WS_MINIMIZEBOX |
                          WS_MAXIMIZEBOX);
    // SWP_FRAMECHANGED applies the new sizing frame before PlaceDialog sizes the window, so the
    // size is measured with that frame.
    SetWindowPos(dialog, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    PlaceDialog(dialog, kWidth, kHeight);
    const SIZE smallest = SmallestSize(dialog, WindowDpi(dialog));
    RECT placed{};
    GetWindowRect(dialog, &placed);
    // Any difference from the smallest size means the window was cut or placed too tall.
    if (placed.right - placed.left != smallest.cx || placed.bottom - placed.top != smallest.cy) {
        // Taller than the work area, or cut by the system to the screen's
        // width, which would cut the panel: the window takes its smallest
        // size, kept in the work area as far as it goes.
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT& area = monitor.rcWork;
        // Moved left only as far as needed to fit: with a work area from 0 to 1920, a width of 700
        // and left at 1500, x = max(0, min(1500, 1220)) = 1220.
        const int x = std::max(area.left, std::min(placed.left, area.right - smallest.cx));
        const int y = std::max(area.top, std::min(placed.top, area.bottom - smallest.cy));
        SetWindowPos(dialog, nullptr, x, y, smallest.cx, smallest.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
    }
    // The controls are built after the window's size is fixed; LayOut needs them, and the model is
    // reset before the first ShowState.
    CreateControls(w);
    LayOut(w);
    w.model->Reset();
    ShowState(w);
}

// The window was taken to a screen of another DPI: every control keeps its
// place and size at the new scale, the fonts are made again for it, and the
// window takes the rectangle the system proposes (where the mouse left it).
void OnDpiChanged(EditorWindow& w, int dpi, const RECT& suggested) {
    HWND d = w.dialog;
    const int from = w.dpi;
    // A zero or unchanged DPI needs no work.
    if (dpi <= 0 || dpi == from) return;
    w.dpi = dpi;
    // The old fonts stay until no control uses them.
    HFONT oldDialogFont =
        w.dialogFont ? w.dialogFont.get() : reinterpret_cast<HFONT>(SendMessageW(d, WM_GETFONT, 0, 0));
    // This is the dialog's own font on the first move and the font remade last time on later ones;
    // RescaledFont makes it again for the new DPI.
    HFONT dialogFont = RescaledFont(oldDialogFont, from, dpi);
    HFONT tahoma = CreatePointFont(u"Tahoma", ANSI_CHARSET, 10, false, dpi);
    HFONT numberFont = CreatePointFont(u"Tahoma", ANSI_CHARSET, 10, true, dpi);
    // Every control's font is replaced through these old-to-new pairs before the Reset calls below
    // free the old fonts.
    RescaleChildren(
        d, from, dpi,
        {{oldDialogFont, dialogFont}, {w.tahoma.get(), tahoma}, {w.numberFont.get(), numberFont}});
    w.dialogFont.Reset(dialogFont);
    w.tahoma.Reset(tahoma);
    w.numberFont.Reset(numberFont);
    w.list.DpiChanged(dpi);
    SetWindowPos(d, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The window now has its new size, so the tabs, list and status parts are placed again at the
    // new scale.
    LayOut(w);
}

// A tab picked shows its page; a row clicked or moved to is the model's row.
bool OnNotify(EditorWindow& w, const NMHDR& header) {
    // The tab control reports the new page; ShowPage shows or hides the controls to match.
    if (header.idFrom == kIdTabs && header.code == TCN_SELCHANGE) {
        ShowPage(w.dialog, TabCtrl_GetCurSel(header.hwndFrom));
        return true;
    }
    // Ignored while quiet, so ShowState's own list.Select is not taken as a click.
    if (header.hwndFrom == w.list.hwnd() && !w.quiet &&
        (header.code == NM_CLICK || header.code == LVN_ITEMCHANGED)) {
        const int row = w.list.SelectedIndex();
        // Clicking empty space (row -1) or the current row changes nothing.
        if (row >= 0 && row != w.model->Selected()) {
            w.model->SelectRow(row);
            ShowState(w);
        }
    }
    // False lets default processing continue for every notice, including the list's.
    return false;
}

INT_PTR StaticColors(const EditorWindow& w, HDC dc, HWND control) {
    const int id = GetDlgCtrlID(control);
    // The read-only row-number box sends WM_CTLCOLORSTATIC like the labels, so both cases are
    // handled here.
    if (id == kIdScriptLabel || id == kIdFontLabel || id == kIdPropertyNote) {
        // The property page's texts stand on the tab's page, in the window colour.
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_WINDOW));
    }
    // The row number: white on grey.
    if (control != Item(w.dialog, kIdRowNumber)) return FALSE;
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkColor(dc, kNumberBack);
    return reinterpret_cast<INT_PTR>(w.numberBrush.get());
}

INT_PTR CALLBACK EditorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* w = DialogState<EditorWindow>(dialog, message, lParam);
    // The list sees each message first; if it handles it, the dialog does nothing more.
    if (w && w->list.HandleDialogMessage(dialog, message, wParam, lParam)) return TRUE;
    switch (message) {
        case WM_INITDIALOG:
            // Stored before OpenEditor, because every helper reads the window through w.dialog.
            w->dialog = dialog;
            OpenEditor(*w);
            return TRUE;
        case WM_GETMINMAXINFO: {
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            // WM_GETMINMAXINFO arrives during creation, before WM_INITDIALOG sets the state, so
            // the window's own DPI is used when w is null.
            const SIZE smallest = SmallestSize(dialog, w ? w->dpi : WindowDpi(dialog));
            info->ptMinTrackSize = POINT{smallest.cx, smallest.cy};
            // A screen too narrow for the panel cuts the window rather than
            // its controls, as it does any dialog.
            info->ptMaxTrackSize.x = std::max(info->ptMaxTrackSize.x, smallest.cx);
            return TRUE;
        }
        case WM_DPICHANGED:
            // LOWORD(wParam) is the new DPI; lParam points to the rectangle the system suggests.
            if (w) OnDpiChanged(*w, LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return TRUE;
        case WM_SIZE:
            if (w) LayOut(*w);
            return TRUE;
        case WM_NOTIFY:
            return w && OnNotify(*w, *reinterpret_cast<const NMHDR*>(lParam));
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (!w) return FALSE;
            // The control id minus kIdAction0 is the action index; any id outside 0..7 is not a
            // button.
            const int action = static_cast<int>(item->CtlID) - kIdAction0;
            if (action >= 0 && action < kSymbolDbActionCount) {
                DrawPictureButton(*item, w->glyphs, action);
                return TRUE;
            }
            if (item->CtlID != kIdPreview) return FALSE;
            DrawPreview(*w, *item);
            return TRUE;
        }
        case WM_CTLCOLORSTATIC:
            return w ? StaticColors(*w, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))
                     : FALSE;
        case WM_COMMAND:
            if (w) OnCommand(*w, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return TRUE;
        default: return FALSE;
    }
}

}  // namespace

bool RunSymbolDbEditor(HWND owner, SymbolDbEditor& model) {
    EditorWindow window;
    window.model = &model;
    // Returns only after the dialog ends, reporting whether a save asked for the program to end.
    RunModalDialog(owner, kSymbolDbEditorCaption, &EditorProc, reinterpret_cast<LPARAM>(&window));
    return window.endProgram;
}

}  // namespace tess
