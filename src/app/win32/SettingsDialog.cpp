/*
 * Runs the settings window: a tabbed modal dialog whose six pages are child windows laid over a
 * tab control, with the values held in a SettingsDialogModel. RunSettingsDialog keeps one
 * SettingsDialog on its stack and hands its address to the dialog procedure. WM_INITDIALOG builds
 * every control, copies the model into them, shows the first page and then calls FormShow. After
 * that, each notification changes the model first and then redisplays only the controls it
 * affects. Every control id is a base constant plus an enum value or row index, so building,
 * showing and handling all rely on that same arithmetic. FormClose runs after the modal loop ends.
 */
#include "app/win32/SettingsDialog.h"

#include <commctrl.h>
#include <commdlg.h>

#include <array>
#include <string>
#include <vector>

#include "app/SettingsDialogModel.h"
#include "lib/WholeNumber.h"
#include "lib/win32/Dpi.h"
#include "lib/win32/FileDialog.h"
#include "lib/win32/GdiHandle.h"
#include "lib/win32/ModalDialog.h"
#include "lib/win32/Win32Helpers.h"

namespace tess {

namespace {

// Layout values are in pixels at 96 DPI, like every coordinate passed to AddDialogControl below.
constexpr int kMargin = 8;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 26;
// Number of items a combo box's drop-down list shows at once, passed to SetDropDownItems.
constexpr int kDropDownItems = 16;

// State for one showing of the dialog. It lives in RunSettingsDialog's frame for the whole modal
// loop, and the dialog procedure reaches it through DialogState.
struct SettingsDialog {
    explicit SettingsDialog(SettingsDialogHost& main) : model(main) {
        // The custom colour row starts white for each showing. Because ChooseColour passes this
        // array every time, custom colours picked in one colour dialog stay available to later
        // ones until this dialog closes.
        customColors.fill(RGB(0xFF, 0xFF, 0xFF));
    }
    SettingsDialogModel model;
    HWND dialog = nullptr;
    HWND tabs = nullptr;
    // One child window per tab, indexed by the SettingsPage value.
    std::array<HWND, kSettingsPageCount> pages{};
    // Created in CreateControls and set on every heading. It is held here so it outlives the
    // controls that draw with it.
    GdiHandle<HFONT> boldFont;
    std::array<COLORREF, 16> customColors{};  // the colour dialog's own row, for this showing
};

// Most controls are children of a page, not of the dialog, so each page is searched before the
// dialog itself (tabs, OK, Cancel). Ids must be unique across pages, since the first match wins.
HWND Item(const SettingsDialog& state, int id) {
    for (HWND page : state.pages)
        if (HWND control = GetDlgItem(page, id)) return control;
    return GetDlgItem(state.dialog, id);
}

// --- Building the pages ---------------------------------------------------------------

HWND Label(HWND page, std::u16string_view text, int x, int y, int width, int id = -1) {
    // Labels that are never looked up keep the default id of -1.
    return AddDialogControl(page, L"STATIC", text, SS_LEFT | SS_NOPREFIX, id, x, y, width, 16);
}

HWND Heading(const SettingsDialog& state, HWND page, std::u16string_view text, int x, int y,
             int width) {
    HWND label = Label(page, text, x, y, width);
    // WM_SETFONT with FALSE changes the font without a redraw; the font stays owned by
    // state.boldFont.
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(state.boldFont.get()), FALSE);
    return label;
}

HWND Button(HWND page, std::u16string_view text, int id, int x, int y, int width,
            int height = 24) {
    return AddDialogControl(page, L"BUTTON", text, BS_PUSHBUTTON | WS_TABSTOP, id, x, y, width,
                            height);
}

HWND Check(HWND page, SettingsCheck check, std::u16string_view text, int x, int y, int width) {
    // The id is kSettingsCheckId0 plus the SettingsCheck value, for example base+2 for the third
    // check. ShowAll and OnCommand decode it the same way.
    return AddDialogControl(page, L"BUTTON", text, BS_AUTOCHECKBOX | WS_TABSTOP,
                            kSettingsCheckId0 + static_cast<int>(check), x, y, width, 20);
}

HWND Edit(HWND page, int id, int x, int y, int width) {
    // Typing into the box starts with the IME closed.
    HWND edit = AddDialogControl(page, L"EDIT", u"", ES_AUTOHSCROLL | WS_TABSTOP, id, x, y, width, 22);
    SetImeMode(edit, ImeMode::Closed);
    return edit;
}

HWND Combo(HWND page, int id, int x, int y, int width, const ItemList& items) {
    // The height of 200 covers the dropped-down list. CBS_DROPDOWN lets the user type as well as
    // pick.
    HWND combo = AddDialogControl(page, WC_COMBOBOXW, u"",
                                  CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, id, x,
                                  y, width, 200);
    FillCombo(combo, items);
    SetDropDownItems(combo, kDropDownItems);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    // The IME setting has to go on the combo's inner edit, found through GetComboBoxInfo. It is
    // skipped if no edit is reported.
    if (GetComboBoxInfo(combo, &info) && info.hwndItem) SetImeMode(info.hwndItem, ImeMode::Closed);
    return combo;
}

HWND TrackBar(HWND page, int id, const TrackBarRow& row, int position, bool vertical, int x,
              int y, int width, int height) {
    HWND bar = AddDialogControl(page, TRACKBAR_CLASSW, u"",
                                TBS_AUTOTICKS | WS_TABSTOP | (vertical ? TBS_VERT : TBS_HORZ), id,
                                x, y, width, height);
    // Range and tick step come from the row. The starting position is set last, with a redraw.
    SendMessageW(bar, TBM_SETRANGEMIN, FALSE, row.min);
    SendMessageW(bar, TBM_SETRANGEMAX, FALSE, row.max);
    SendMessageW(bar, TBM_SETTICFREQ, row.tickStep, 0);
    SendMessageW(bar, TBM_SETPOS, TRUE, position);
    return bar;
}

// A check box no wider than its box and text: the last flag row reaches
// down to the word book page's heading row, whose buttons stand right of
// the text.
void FitCheckToText(HWND check) {
    // Measures the caption in the control's own font by selecting that font into the DC, then
    // restores the old object before releasing the DC. Width is the check mark at this DPI, plus 8
    // scaled, plus the text width: a 100-pixel caption gives check mark + 8 + 100. The box only
    // ever shrinks.
    const std::u16string text = WindowText(check);
    HDC dc = GetDC(check);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(check, WM_GETFONT, 0, 0)));
    RECT need{};
    DrawTextW(dc, W(text), static_cast<int>(text.size()), &need, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, old);
    ReleaseDC(check, dc);
    const int dpi = WindowDpi(check);
    const int width = SystemMetricForDpi(SM_CXMENUCHECK, dpi) + ScaleToDpi(8, dpi) + need.right - need.left;
    RECT place{};
    GetWindowRect(check, &place);
    if (width < place.right - place.left) {
        SetWindowPos(check, nullptr, 0, 0, width, place.bottom - place.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Places the flag rows that belong to this page, 24 pixels apart from y=12. The fifth matching
// row, for example, sits at 12 + 4×24 = 108. Each row is made 510 wide and then trimmed to its
// text.
void BuildFlagChecks(SettingsDialog& state, SettingsPage page) {
    HWND sheet = state.pages[static_cast<int>(page)];
    int y = 12;
    for (const FlagCheckRow& row : FlagCheckRows()) {
        if (row.page != page) continue;
        FitCheckToText(Check(sheet, row.check, row.caption, 16, y, 510));
        y += 24;
    }
}

// Flag checks at the top, then the look section from y=152. Look bar 0 is the vertical line-height
// bar, and bars 1 to 3 are the horizontal size bars. Each bar and its value label use
// kSettingsLookBarId0 and kSettingsLookValueId0 plus that index, which ShowLook and OnScroll rely
// on.
void BuildWordBookPage(SettingsDialog& state) {
    HWND page = state.pages[static_cast<int>(SettingsPage::WordBook)];
    const SettingsDialogModel& m = state.model;
    BuildFlagChecks(state, SettingsPage::WordBook);

    Heading(state, page, u"■単語リスト外観：", 16, 152, 130);
    Check(page, SettingsCheck::ChangeLook, u"変更する", 150, 150, 90);
    Button(page, u"初期値に戻す", kSettingsLookResetId, 250, 147, 110);

    Label(page, u"[行間高さ]", 24, 188, 90);
    TrackBar(page, kSettingsLookBarId0, LookBarRow(LookBar::LineHeight),
             m.LookPosition(LookBar::LineHeight), true, 40, 208, 36, 180);
    Label(page, WholeNumberText(m.LookPosition(LookBar::LineHeight)), 82, 290, 40, kSettingsLookValueId0);

    Label(page, u"[文字の大きさ]", 150, 188, 140);
    const std::u16string_view names[] = {u"外国語", u"発音記号", u"日本語"};
    for (int i = 0; i < 3; ++i) {
        // Index i+1 because bar 0 is the line height. The rows land at y = 214, 270 and 326.
        const LookBar bar = static_cast<LookBar>(i + 1);
        const int y = 214 + 56 * i;
        Label(page, names[i], 160, y + 10, 70);
        TrackBar(page, kSettingsLookBarId0 + i + 1, LookBarRow(bar), m.LookPosition(bar), false,
                 232, y, 240, 36);
        Label(page, WholeNumberText(m.LookPosition(bar)), 480, y + 10, 40, kSettingsLookValueId0 + i + 1);
    }
}

// The two buttons below end the dialog through OnCommand. Delete-all is enabled or greyed by
// ShowEnabling from the DeleteFiles check.
void BuildGeneralPage(SettingsDialog& state) {
    HWND page = state.pages[static_cast<int>(SettingsPage::General)];
    BuildFlagChecks(state, SettingsPage::General);
    Heading(state, page, u"■すべての変更を初期値に戻す場合（頻繁に使っても結構です）", 16, 152, 500);
    Button(page, u"設定ファイルを初期化する", kSettingsResetFileId, 32, 176, 200, 28);
    Label(page, u"（上のボタンを押すと一旦終了します。再起動すると初期化されます）", 32, 212, 500);
    Check(page, SettingsCheck::DeleteFiles, u"アンインストールする前に関連ファイルを削除する", 16,
          256, 400);
    Button(page, u"すべてを削除する", kSettingsDeleteAllId, 32, 282, 200, 28);
    Label(page, u"（ボタンを押すと終了します。その後アンインストールを実行して下さい）", 32, 318, 500);
}

// Every font box, size box and reset button is numbered from its own base by FontBox or SizeBox
// value. The fixed-size labels get ids only so ShowEnabling can grey them together with their
// boxes and buttons.
void BuildFontPage(SettingsDialog& state) {
    HWND page = state.pages[static_cast<int>(SettingsPage::Fonts)];
    const ItemList& fonts = state.model.FontItems();
    const ItemList& sizes = state.model.SizeItems();
    auto fontBox = [&](FontBox box, int x, int y, int width) {
        const int i = static_cast<int>(box);
        Combo(page, kSettingsFontBoxId0 + i, x, y, width, fonts);
    };
    auto sizeBox = [&](SizeBox box, int x, int y) {
        Combo(page, kSettingsSizeBoxId0 + static_cast<int>(box), x, y, 56, sizes);
    };

    Heading(state, page, u"■主画面のフォントボックス", 16, 12, 300);
    Check(page, SettingsCheck::ThaiFontsOnly, u"タイ語フォントのみ", 32, 34, 140);
    Label(page, u"リストアップする", 176, 37, 150);

    Heading(state, page, u"■主画面入力エリア", 16, 70, 300);
    Check(page, SettingsCheck::SizeLock, u"文字サイズを固定する", 32, 92, 220);
    // Fixed label ids are base+0 and base+1, which ShowEnabling lists along with the two fixed
    // size boxes and the fixed reset buttons.
    Label(page, u"・タイ語など：", 48, 126, 90, kSettingsFixedLabelId0);
    sizeBox(SizeBox::FixedForeign, 140, 122);
    Button(page, u"初期値", kSettingsFixedResetId0, 202, 121, 56);
    Label(page, u"・発音記号：", 290, 126, 80, kSettingsFixedLabelId0 + 1);
    sizeBox(SizeBox::FixedPhonetic, 372, 122);
    Button(page, u"初期値", kSettingsFixedResetId0 + 1, 434, 121, 56);
    Label(page, u"※転送時の文字サイズは可変です。", 48, 154, 300);

    auto heading = [&](FontBox box, int x, int y) {
        Heading(state, page, FontBoxRowOf(box).heading, x, y, 220);
    };
    auto reset = [&](FontBox box, int x, int y) {
        Button(page, u"初期値", kSettingsFontResetId0 + static_cast<int>(box), x, y, 56);
    };
    heading(FontBox::Phonetic, 16, 186);
    fontBox(FontBox::Phonetic, 32, 208, 200);
    sizeBox(SizeBox::Phonetic, 238, 208);
    reset(FontBox::Phonetic, 300, 207);

    // The four languages in two columns of two: a heading, the box with its
    // 初期値 and, under the box, the font the program writes the language in
    // when that is not the chosen one (ShowFontBox fills it).
    struct LanguageCell {
        FontBox box;
        int x, y;
    };
    constexpr LanguageCell kLanguageCells[] = {{FontBox::Thai, 16, 248},
                                               {FontBox::Myanmar, 280, 248},
                                               {FontBox::Lao, 16, 320},
                                               {FontBox::Khmer, 280, 320}};
    for (const LanguageCell& cell : kLanguageCells) {
        heading(cell.box, cell.x, cell.y);
        fontBox(cell.box, cell.x + 16, cell.y + 22, 170);
        reset(cell.box, cell.x + 192, cell.y + 21);
        // The in-use label id is offset by one less than the box value, the same offset
        // ShowFontInUse uses, so the two must stay in step. The Phonetic box gets no such label.
        Label(page, u"", cell.x + 16, cell.y + 48, 230,
              kSettingsFontInUseId0 + static_cast<int>(cell.box) - 1);
    }
}

// Each row has two boxes, symbol database and candidate, numbered box = 2×row + column. Row 1,
// column 0 is box 2. Each box's edit, "..." and 戻 buttons all use that number on their own id
// base.
void BuildFilePage(SettingsDialog& state) {
    HWND page = state.pages[static_cast<int>(SettingsPage::Files)];
    Label(page, kSymbolDbColumnCaption, 120, 14, 150);
    Label(page, kCandidateColumnCaption, 330, 14, 150);
    for (int row = 0; row < kFileRowCount; ++row) {
        const int y = 38 + 60 * row;
        // The row caption is 34 pixels tall so it has room for two lines.
        AddDialogControl(page, L"STATIC", FileRowCaptions()[row], SS_LEFT | SS_NOPREFIX, -1, 16,
                         y, 100, 34);
        for (int column = 0; column < 2; ++column) {
            const int box = 2 * row + column;
            const int x = 120 + 210 * column;
            Edit(page, kSettingsFileBoxId0 + box, x, y, 150);
            Button(page, u"...", kSettingsFileBrowseId0 + box, x + 152, y, 24, 22);
            Button(page, u"戻", kSettingsFileBackId0 + box, x + 178, y, 24, 22);
        }
    }
}

// Rows sit 64 pixels apart. The preview is an owner-drawn static painted by DrawPreview on
// WM_DRAWITEM.
void BuildColorPage(SettingsDialog& state) {
    HWND page = state.pages[static_cast<int>(SettingsPage::Colors)];
    for (int row = 0; row < kColorRowCount; ++row) {
        const int y = 16 + 64 * row;
        Label(page, ColorRowOf(row).caption, 16, y + 12, 190);
        Edit(page, kSettingsColorBoxId0 + row, 210, y + 9, 80);
        AddDialogControl(page, L"STATIC", u"", SS_OWNERDRAW, kSettingsColorPreviewId0 + row, 300,
                         y, kColorPreviewWidth, kColorPreviewHeight);
        Button(page, u"変更", kSettingsColorChangeId0 + row, 392, y + 7, 60, kButtonHeight);
        Button(page, u"初期値", kSettingsColorResetId0 + row, 458, y + 7, 60, kButtonHeight);
    }
}

// Two rows at y=16 and y=136. Each bar, value label and reset button is numbered by the TimerBar
// value.
void BuildTimerPage(SettingsDialog& state) {
    HWND page = state.pages[static_cast<int>(SettingsPage::Timers)];
    struct Row {
        TimerBar bar;
        std::u16string_view heading, note;
        int y;
    };
    const Row rows[] = {
        {TimerBar::Search, u"１．サーチタイマー：　(msec)", u"⇒貼り付け先アプリを探すタイミング", 16},
        {TimerBar::Paste, u"２．貼り付けタイマー：　(msec)",
         u"⇒転送ボタンを押してから貼り付けコマンドを実行するタイミング", 136},
    };
    for (const Row& row : rows) {
        const int i = static_cast<int>(row.bar);
        Heading(state, page, row.heading, 16, row.y, 300);
        Label(page, row.note, 32, row.y + 24, 500);
        TrackBar(page, kSettingsTimerBarId0 + i, TimerBarRow(row.bar),
                 state.model.TimerPosition(row.bar), false, 32, row.y + 48, 360, 36);
        Label(page, WholeNumberText(state.model.TimerPosition(row.bar)), 400, row.y + 58, 50,
              kSettingsTimerValueId0 + i);
        Button(page, u"初期値", kSettingsTimerResetId0 + i, 460, row.y + 53, 60, kButtonHeight);
    }
}

// --- Showing the model ---------------------------------------------------------------------

void ShowEnabling(const SettingsDialog& state) {
    // Recomputes all enabling from the model: the look bars, the six fixed-size controls, and the
    // delete-all button. It runs after every check click, because checks decide what is enabled.
    const SettingsDialogModel& m = state.model;
    for (int i = 0; i < kLookBarCount; ++i)
        EnableWindow(Item(state, kSettingsLookBarId0 + i), m.LookBarsEnabled());
    for (int id : {kSettingsFixedLabelId0, kSettingsFixedLabelId0 + 1,
                   kSettingsSizeBoxId0 + static_cast<int>(SizeBox::FixedForeign),
                   kSettingsSizeBoxId0 + static_cast<int>(SizeBox::FixedPhonetic),
                   kSettingsFixedResetId0, kSettingsFixedResetId0 + 1})
        EnableWindow(Item(state, id), m.FixedSizesEnabled());
    EnableWindow(Item(state, kSettingsDeleteAllId), m.DeleteAllEnabled());
}

void ShowLook(const SettingsDialog& state) {
    // Pushes every look position to its bar and label, used after ResetLook changes all of them.
    for (int i = 0; i < kLookBarCount; ++i) {
        const int position = state.model.LookPosition(static_cast<LookBar>(i));
        SendMessageW(Item(state, kSettingsLookBarId0 + i), TBM_SETPOS, TRUE, position);
        SetWindowTextW(Item(state, kSettingsLookValueId0 + i), W(WholeNumberText(position)));
    }
}

void ShowTimer(const SettingsDialog& state, TimerBar bar) {
    const int i = static_cast<int>(bar);
    // Shows the model's position, which after a reset may differ from what the bar showed.
    const int position = state.model.TimerPosition(bar);
    SendMessageW(Item(state, kSettingsTimerBarId0 + i), TBM_SETPOS, TRUE, position);
    SetWindowTextW(Item(state, kSettingsTimerValueId0 + i), W(WholeNumberText(position)));
}

// A language's "使用中" line: the font its text is drawn in when the chosen
// one is missing or lacks letters of the script.
void ShowFontInUse(const SettingsDialog& state, FontBox box) {
    // Phonetic has no in-use line. An empty name clears the line rather than leaving the prefix
    // alone.
    if (box == FontBox::Phonetic) return;
    const std::u16string inUse = state.model.FontInUse(box);
    SetWindowTextW(Item(state, kSettingsFontInUseId0 + static_cast<int>(box) - 1),
                   W(inUse.empty() ? inUse : u"使用中：" + inUse));
}

void ShowFontBox(const SettingsDialog& state, FontBox box) {
    // Also refreshes the box's in-use line, since it depends on the chosen font.
    SetComboText(Item(state, kSettingsFontBoxId0 + static_cast<int>(box)), state.model.FontText(box));
    ShowFontInUse(state, box);
}

void ShowSizeBox(const SettingsDialog& state, SizeBox box) {
    SetComboText(Item(state, kSettingsSizeBoxId0 + static_cast<int>(box)), state.model.SizeText(box));
}

void ShowFileBox(const SettingsDialog& state, int box) {
    SetWindowTextW(Item(state, kSettingsFileBoxId0 + box), W(state.model.FileText(box)));
}

void ShowColorRow(const SettingsDialog& state, int row) {
    HWND edit = Item(state, kSettingsColorBoxId0 + row);
    SetTextIfChanged(edit, state.model.ColorText(row));
    // Invalidating the preview makes WM_DRAWITEM repaint it with the model's current colour.
    InvalidateRect(Item(state, kSettingsColorPreviewId0 + row), nullptr, TRUE);
}

void ShowAll(const SettingsDialog& state) {
    // Runs once at start. Look and timer positions are not set here because the bars and their
    // labels took them when built.
    for (int i = 0; i < kSettingsCheckCount; ++i) {
        SendMessageW(Item(state, kSettingsCheckId0 + i), BM_SETCHECK,
                     state.model.Checked(static_cast<SettingsCheck>(i)) ? BST_CHECKED : BST_UNCHECKED,
                     0);
    }
    for (int i = 0; i < kFontBoxCount; ++i) ShowFontBox(state, static_cast<FontBox>(i));
    for (int i = 0; i < kSizeBoxCount; ++i) ShowSizeBox(state, static_cast<SizeBox>(i));
    for (int box = 0; box < kFileBoxCount; ++box) ShowFileBox(state, box);
    for (int row = 0; row < kColorRowCount; ++row) ShowColorRow(state, row);
    ShowEnabling(state);
}

void ShowPage(SettingsDialog& state, int index) {
    // Exactly one page is visible; an index outside the range hides them all.
    for (int i = 0; i < kSettingsPageCount; ++i)
        ShowWindow(state.pages[i], i == index ? SW_SHOW : SW_HIDE);
}

// --- The dialog ------------------------------------------------------------------------------

void CreateControls(SettingsDialog& state) {
    HWND dialog = state.dialog;
    const int dpi = WindowDpi(dialog);
    // The client size is the window's; the layout below is in pixels at 96 DPI.
    RECT client;
    GetClientRect(dialog, &client);
    // Client size in design units, so it can be compared with the 96-DPI constants.
    const int clientWidth = ScaleFromDpi(client.right, dpi), clientHeight = ScaleFromDpi(client.bottom, dpi);
    state.boldFont.Reset(CreatePointFont(u"ＭＳ Ｐゴシック", SHIFTJIS_CHARSET, 9, true, dpi));

    // The OK and Cancel row sits on the bottom margin, and the tab control fills the space above
    // it, less margins.
    const int buttonsTop = clientHeight - kMargin - kButtonHeight;
    state.tabs = AddDialogControl(dialog, WC_TABCONTROLW, u"", WS_CLIPSIBLINGS | WS_TABSTOP, kSettingsTabsId,
                                  kMargin, kMargin, clientWidth - 2 * kMargin, buttonsTop - 2 * kMargin);
    const auto captions = SettingsPageCaptions();
    for (int i = 0; i < kSettingsPageCount; ++i) {
        const std::u16string caption(captions[i]);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        // TCITEMW wants a non-const pointer. The caption copy stays alive for the duration of the
        // send.
        item.pszText = const_cast<wchar_t*>(W(caption));
        SendMessageW(state.tabs, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    }
    // The tab control's display area is measured at the window's DPI: the
    // pages are made and then laid exactly on it.
    RECT area;
    GetClientRect(state.tabs, &area);
    // TCM_ADJUSTRECT with FALSE shrinks the tab control's rectangle to its display area, which is
    // then mapped into dialog coordinates.
    SendMessageW(state.tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    MapWindowPoints(state.tabs, dialog, reinterpret_cast<POINT*>(&area), 2);
    const RECT designArea{ScaleFromDpi(area.left, dpi), ScaleFromDpi(area.top, dpi),
                          ScaleFromDpi(area.right, dpi), ScaleFromDpi(area.bottom, dpi)};
    // Each page is created from the area in design units, then moved to the exact pixel area so
    // rounding cannot leave a gap or overlap.
    for (int i = 0; i < kSettingsPageCount; ++i) {
        state.pages[i] = CreateDialogPage(dialog, designArea, kSettingsPageId0 + i);
        SetWindowPos(state.pages[i], nullptr, area.left, area.top, area.right - area.left,
                     area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // The builders need the page windows created above.
    BuildWordBookPage(state);
    BuildGeneralPage(state);
    BuildFontPage(state);
    BuildFilePage(state);
    BuildColorPage(state);
    BuildTimerPage(state);

    // OK stands left of Cancel with an 8-pixel gap.
    AddDialogControl(dialog, L"BUTTON", u"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK,
                     clientWidth - kMargin - 2 * kButtonWidth - 8, buttonsTop, kButtonWidth, kButtonHeight);
    AddDialogControl(dialog, L"BUTTON", u"ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL,
                     clientWidth - kMargin - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
    // The pages lie over the tab control.
    SetWindowPos(state.tabs, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The filter is joined as "name|pattern" and browsing starts in the model's table folder. An empty
// path means no file was chosen, and nothing changes.
void ChooseFile(SettingsDialog& state, int box) {
    const FileFilter filter = FileFilterOf(box);
    FileDialogRequest request;
    request.owner = state.dialog;
    request.filter = std::u16string(filter.name) + u"|" + std::u16string(filter.pattern);
    request.folder = state.model.TableFolder();
    request.flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_EXPLORER;
    const std::u16string path = AskFilePath(request);
    if (path.empty()) return;
    state.model.FileChosen(box, path);
    ShowFileBox(state, box);
}

// CC_RGBINIT opens the colour dialog on the model's start colour. If the user cancels or the call
// fails, the model is untouched.
void ChooseColour(SettingsDialog& state, int row) {
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = state.dialog;
    choose.rgbResult = state.model.ColorDialogStart(row);
    choose.lpCustColors = state.customColors.data();
    choose.Flags = CC_FULLOPEN | CC_RGBINIT;
    if (!ChooseColorW(&choose)) return;
    state.model.ColorChosen(row, choose.rgbResult);
    ShowColorRow(state, row);
}

void DrawPreview(const SettingsDialog& state, const DRAWITEMSTRUCT& item) {
    // The row comes from the control id; WM_DRAWITEM has already checked the id is a preview.
    const int row = static_cast<int>(item.CtlID) - kSettingsColorPreviewId0;
    // The brush is created for each paint and deleted after use; the stock black brush used for
    // the frame is not deleted.
    HBRUSH fill = CreateSolidBrush(state.model.Preview(row));
    FillRect(item.hDC, &item.rcItem, fill);
    DeleteObject(fill);
    FrameRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

// A combo box's text as the user left it: the picked item, or what was typed.
std::u16string ComboText(HWND combo, int code) {
    // During CBN_SELCHANGE the combo's window text still holds the old value, so the newly
    // selected item's text is read instead.
    return code == CBN_SELCHANGE ? SelectedComboText(combo) : WindowText(combo);
}

// The place of `id` in a row of `count` controls numbered from `first`, or -1.
int IndexIn(int id, int first, int count) { return id >= first && id < first + count ? id - first : -1; }

// The font page: the font boxes, their 初期値 buttons and the size boxes.
bool OnFontPageCommand(SettingsDialog& state, int id, int code, HWND control) {
    SettingsDialogModel& m = state.model;
    const bool typedOrPicked = code == CBN_EDITCHANGE || code == CBN_SELCHANGE;
    if (const int i = IndexIn(id, kSettingsFontBoxId0, kFontBoxCount); i >= 0) {
        if (!typedOrPicked) return true;
        // After the model takes the text, only the in-use line is redrawn, leaving the box as
        // typed.
        m.SetFontText(static_cast<FontBox>(i), ComboText(control, code));
        ShowFontInUse(state, static_cast<FontBox>(i));
    } else if (const int r = IndexIn(id, kSettingsFontResetId0, kFontBoxCount); r >= 0) {
        const auto box = static_cast<FontBox>(r);
        m.ResetFont(box);
        ShowFontBox(state, box);
        // The phonetic size box is refreshed too when the phonetic font is reset.
        if (box == FontBox::Phonetic) ShowSizeBox(state, SizeBox::Phonetic);
    } else if (const int b = IndexIn(id, kSettingsSizeBoxId0, kSizeBoxCount); b >= 0) {
        if (!typedOrPicked) return true;
        const std::u16string text = ComboText(control, code);
        // The model returns the text it keeps. If that differs from what was entered, it is
        // written back and the caret is put at its end so typing can go on.
        const std::u16string shown = m.SetSizeText(static_cast<SizeBox>(b), text);
        if (shown != text) {
            SetWindowTextW(control, W(shown));
            SendMessageW(control, CB_SETEDITSEL, 0, MAKELPARAM(shown.size(), shown.size()));
        }
    } else if (const int f = IndexIn(id, kSettingsFixedResetId0, 2); f >= 0) {
        // 0 and 1 match the two fixed reset buttons and labels built on the font page.
        const SizeBox box = f == 0 ? SizeBox::FixedForeign : SizeBox::FixedPhonetic;
        m.ResetSize(box);
        ShowSizeBox(state, box);
    } else {
        return false;
    }
    return true;
}

// The file page's boxes and buttons and the colour page's rows.
bool OnFileOrColorCommand(SettingsDialog& state, int id, int code, HWND control) {
    SettingsDialogModel& m = state.model;
    if (const int i = IndexIn(id, kSettingsFileBoxId0, kFileBoxCount); i >= 0) {
        // File boxes follow every edit. Other edit notifications are claimed but ignored.
        if (code == EN_CHANGE) m.SetFileText(i, WindowText(control));
    } else if (const int b = IndexIn(id, kSettingsFileBrowseId0, kFileBoxCount); b >= 0) {
        ChooseFile(state, b);
    } else if (const int k = IndexIn(id, kSettingsFileBackId0, kFileBoxCount); k >= 0) {
        m.ResetFile(k);
        ShowFileBox(state, k);
    } else if (const int row = IndexIn(id, kSettingsColorBoxId0, kColorRowCount); row >= 0) {
        // The preview is repainted only when the model accepts the typed colour.
        if (code == EN_CHANGE && m.SetColorText(row, WindowText(control)))
            InvalidateRect(Item(state, kSettingsColorPreviewId0 + row), nullptr, TRUE);
    } else if (const int c = IndexIn(id, kSettingsColorChangeId0, kColorRowCount); c >= 0) {
        ChooseColour(state, c);
    } else if (const int r = IndexIn(id, kSettingsColorResetId0, kColorRowCount); r >= 0) {
        m.ResetColor(r);
        ShowColorRow(state, r);
    } else {
        return false;
    }
    return true;
}

void OnCommand(SettingsDialog& state, int id, int code, HWND control) {
    SettingsDialogModel& m = state.model;
    // Checks come first. An auto-checkbox has already toggled on BN_CLICKED, so its new state is
    // read from the control.
    if (const int i = IndexIn(id, kSettingsCheckId0, kSettingsCheckCount); i >= 0) {
        if (code != BN_CLICKED) return;
        m.SetChecked(static_cast<SettingsCheck>(i), SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED);
        ShowEnabling(state);
        return;
    }
    // Ids no range claims fall through to the fixed ids below.
    if (OnFontPageCommand(state, id, code, control) || OnFileOrColorCommand(state, id, code, control))
        return;
    if (const int t = IndexIn(id, kSettingsTimerResetId0, kTimerBarCount); t >= 0) {
        m.ResetTimer(static_cast<TimerBar>(t));
        ShowTimer(state, static_cast<TimerBar>(t));
        return;
    }
    switch (id) {
        case kSettingsLookResetId:
            m.ResetLook();
            ShowLook(state);
            return;
        case kSettingsResetFileId:
            // Both file actions close with IDCANCEL so Ok never runs, and only when the model
            // reports that the action went ahead.
            if (m.ResetSettingsFile()) EndDialog(state.dialog, IDCANCEL);
            return;
        case kSettingsDeleteAllId:
            if (m.DeleteAll()) EndDialog(state.dialog, IDCANCEL);
            return;
        case IDOK:
            // Ok runs before the dialog ends, so the model commits while the controls still exist.
            m.Ok();
            EndDialog(state.dialog, IDOK);
            return;
        case IDCANCEL:
            EndDialog(state.dialog, IDCANCEL);
            return;
        default:
            return;
    }
}

void OnScroll(SettingsDialog& state, HWND bar) {
    const int id = GetDlgCtrlID(bar);
    // Reads the bar's raw position and passes it to the model.
    const int position = static_cast<int>(SendMessageW(bar, TBM_GETPOS, 0, 0));
    if (id >= kSettingsLookBarId0 && id < kSettingsLookBarId0 + kLookBarCount) {
        const auto look = static_cast<LookBar>(id - kSettingsLookBarId0);
        // The look label changes only when the model accepts the move, and it shows the model's
        // position, not the raw one.
        if (state.model.MoveLookBar(look, position))
            SetWindowTextW(Item(state, kSettingsLookValueId0 + static_cast<int>(look)),
                           W(WholeNumberText(state.model.LookPosition(look))));
    } else if (id >= kSettingsTimerBarId0 && id < kSettingsTimerBarId0 + kTimerBarCount) {
        const auto timer = static_cast<TimerBar>(id - kSettingsTimerBarId0);
        // The timer label always shows the model's stored value after the set.
        state.model.SetTimerPosition(timer, position);
        SetWindowTextW(Item(state, kSettingsTimerValueId0 + static_cast<int>(timer)),
                       W(WholeNumberText(state.model.TimerPosition(timer))));
    }
}

INT_PTR CALLBACK SettingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // State is null for messages that arrive before WM_INITDIALOG, hence the checks below.
    auto* state = DialogState<SettingsDialog>(dialog, message, lParam);
    switch (message) {
        case WM_INITDIALOG:
            // The handle is stored first because CreateControls works through state.dialog.
            state->dialog = dialog;
            PlaceDialog(dialog, kSettingsDialogWidth, kSettingsDialogHeight);
            CreateControls(*state);
            ShowAll(*state);
            ShowPage(*state, 0);
            state->model.FormShow();
            SetFocus(state->tabs);
            return FALSE;  // the focus is set
        case WM_NOTIFY: {
            if (!state) break;
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // A tab change shows the page matching the new selection.
            if (header->hwndFrom == state->tabs && header->code == TCN_SELCHANGE)
                ShowPage(*state, static_cast<int>(SendMessageW(state->tabs, TCM_GETCURSEL, 0, 0)));
            break;
        }
        case WM_HSCROLL:
        case WM_VSCROLL:
            // lParam is null when the message comes from the window's own scroll bars rather than
            // a trackbar.
            if (!state || !lParam) break;
            OnScroll(*state, reinterpret_cast<HWND>(lParam));
            return TRUE;
        case WM_DRAWITEM: {
            if (!state) break;
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            // Only colour previews are owner-drawn here; other ids fall back to default handling.
            if (item->CtlID < static_cast<UINT>(kSettingsColorPreviewId0) ||
                item->CtlID >= static_cast<UINT>(kSettingsColorPreviewId0 + kColorRowCount))
                break;
            DrawPreview(*state, *item);
            return TRUE;
        }
        case WM_COMMAND:
            if (!state) break;
            OnCommand(*state, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return TRUE;
    }
    return FALSE;
}

}  // namespace

// The state outlives the modal loop. FormClose runs however the dialog ended, including after OK.
void RunSettingsDialog(HWND owner, SettingsDialogHost& main) {
    SettingsDialog state(main);
    RunModalDialog(owner, kSettingsDialogCaption, SettingsDialogProc, reinterpret_cast<LPARAM>(&state));
    state.model.FormClose();
}

}  // namespace tess
