#include "app/win32/MainControls.h"

#include <commctrl.h>
#include <richedit.h>

#include "lib/win32/Dpi.h"
#include "lib/win32/ResourceIds.h"
#include "lib/win32/Win32Helpers.h"

namespace tess {

namespace {

// The layout gives places at 96 DPI; the controls stand at the window's DPI.
void Move(HWND hwnd, int x, int y, int w, int h, int dpi) {
    const RECT r = ScaledBox(x, y, w, h, dpi);
    PlaceChild(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void Move(HWND hwnd, const Rect& r, int dpi) {
    Move(hwnd, r.left, r.top, r.Width(), r.Height(), dpi);
}

void AddTab(HWND tabs, int index, const wchar_t* caption) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(caption);
    SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

// A control made with its font: given one later, a combo box, a tab control
// or a status bar measures and lays itself out again.
HWND Make(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, int id, HFONT font,
          DWORD exStyle = 0) {
    HWND control = CreateChild(parent, windowClass, text, style, id, exStyle);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

// The rich-text buffers sit in their strip, one pixel each, A above B.
void PlaceRichBuffer(HWND buffer, const MainLayout& m, int id, int dpi) {
    PlaceChild(buffer, ScaleToDpi(m.richStrip.left, dpi),
               ScaleToDpi(m.richStrip.top, dpi) + (id == kIdRichBufferA ? 0 : 2), 1, 1);
}

void SetStatusParts(const MainControls& c) {
    int parts[2] = {ScaleToDpi(250, c.dpi), -1};
    SendMessageW(c.statusBar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
}

BOOL CALLBACK SwapFont(HWND child, LPARAM param) {
    const auto* swap = reinterpret_cast<const FontSwap*>(param);
    if (reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)) == swap->from)
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(swap->to), TRUE);
    return TRUE;
}

}  // namespace

void RemakeMainFonts(HWND parent, MainControls& c, int dpi) {
    c.dpi = dpi;
    HFONT form = CreatePixelFont(u"ＭＳ Ｐゴシック", DEFAULT_CHARSET, 16, false, dpi);
    HFONT small = CreatePointFont(u"ＭＳ Ｐゴシック", DEFAULT_CHARSET, 11, false, dpi);
    // Every control that speaks one of the old fonts, on any page, takes the new one.
    FontSwap formSwap{c.formFont.get(), form}, smallSwap{c.smallFont.get(), small};
    EnumChildWindows(parent, &SwapFont, reinterpret_cast<LPARAM>(&formSwap));
    EnumChildWindows(parent, &SwapFont, reinterpret_cast<LPARAM>(&smallSwap));
    c.formFont.Reset(form);
    c.smallFont.Reset(small);
    SetStatusParts(c);
}

void CreateMainControls(HWND parent, HINSTANCE instance, MainControls& c) {
    c.glyphs.Load(instance, {IDB_FUNCTION_GLYPHS, IDB_FUNCTION_GLYPHS_144, IDB_FUNCTION_GLYPHS_192});
    c.languagePictures.Load(instance,
                            {IDB_LANGUAGE_PICTURES, IDB_LANGUAGE_PICTURES_144, IDB_LANGUAGE_PICTURES_192});
    c.dpi = WindowDpi(parent);
    c.formFont.Reset(CreatePixelFont(u"ＭＳ Ｐゴシック", DEFAULT_CHARSET, 16, false, c.dpi));
    c.smallFont.Reset(CreatePointFont(u"ＭＳ Ｐゴシック", DEFAULT_CHARSET, 11, false, c.dpi));

    // Every control speaks the form font unless it has its own.
    const HFONT form = c.formFont.get(), small = c.smallFont.get();
    for (int i = 0; i < kFunctionButtonCount; ++i) {
        // Owner-drawn: glyph above caption, flat.
        const std::u16string caption(FunctionButtons()[static_cast<std::size_t>(i)].caption);
        c.functionButtons[i] = Make(parent, L"BUTTON", W(caption), WS_VISIBLE | BS_OWNERDRAW | WS_TABSTOP,
                                    kIdFunctionButton0 + i, form);
    }
    c.transferButton = Make(parent, L"BUTTON", L"転送", WS_VISIBLE | BS_OWNERDRAW | WS_TABSTOP,
                            kIdTransferButton, form);
    c.targetShape = Make(parent, L"STATIC", L"", WS_VISIBLE | SS_OWNERDRAW, kIdTargetShape, form);
    c.autoPasteCheck = Make(parent, L"BUTTON", L"", WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP,
                            kIdAutoPasteCheck, form);
    c.transferModeLabel = Make(parent, L"STATIC", L"■転送モード", WS_VISIBLE | SS_LEFT, 0, form);
    c.transferModeBox = Make(parent, L"EDIT", L"", WS_VISIBLE | ES_READONLY | ES_AUTOHSCROLL,
                             kIdTransferModeBox, small, WS_EX_CLIENTEDGE);

    c.fontBox = Make(parent, WC_COMBOBOXW, L"",
                     WS_VISIBLE | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, kIdFontBox, form);
    c.sizeBox = Make(parent, WC_COMBOBOXW, L"",
                     WS_VISIBLE | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, kIdSizeBox, form);
    c.modeBox = Make(parent, WC_COMBOBOXW, L"", WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                     kIdModeBox, small);
    c.stretchLabel = Make(parent, L"STATIC", L"下伸び", WS_VISIBLE | SS_CENTER, 0, form);
    c.stretchCheck = Make(parent, L"BUTTON", L"", WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP,
                          kIdStretchCheck, form);

    c.phoneticArea = Make(parent, L"EDIT", L"", WS_VISIBLE | ES_AUTOHSCROLL | WS_TABSTOP, kIdPhoneticArea,
                          form, WS_EX_CLIENTEDGE);
    c.foreignArea = Make(parent, L"EDIT", L"",
                         WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN | WS_TABSTOP,
                         kIdForeignArea, form, WS_EX_CLIENTEDGE);

    // Romaji must arrive as keys, never as Japanese composition.
    SetImeMode(c.phoneticArea, ImeMode::Disabled);
    SetImeMode(c.foreignArea, ImeMode::Disabled);

    // The pages (the keyboards, the word list, the symbol tab) draw inside
    // the tab controls, which must not paint over them.
    c.keyboardPages = Make(parent, WC_TABCONTROLW, L"", WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP,
                           kIdKeyboardPages, form);
    AddTab(c.keyboardPages, 0, L"タイ語ローマ字");
    AddTab(c.keyboardPages, 1, L"MS IME (Kedmanee)");
    AddTab(c.keyboardPages, 2, L"発音記号");
    c.lowerPages = Make(parent, WC_TABCONTROLW, L"", WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP,
                        kIdLowerPages, form);
    AddTab(c.lowerPages, 0, L"単語リスト");
    AddTab(c.lowerPages, 1, L"記号奥の手");

    // The folder panel takes the rest of the bar, to the window's edge; a
    // text longer than that shows whole in the panel's hint.
    c.statusBar = Make(parent, STATUSCLASSNAMEW, L"", WS_VISIBLE | SBT_TOOLTIPS, kIdStatusBar, form);
    SetStatusParts(c);
}

HWND MainRichBuffer(HWND parent, MainControls& c, int id, const MainLayout& layout) {
    HWND& buffer = id == kIdRichBufferA ? c.richBufferA : c.richBufferB;
    if (buffer) return buffer;
    // The rich edit class lives in its own library, which a start without a
    // rich text transfer never loads.
    LoadLibraryW(L"Msftedit.dll");
    buffer = CreateChild(parent, MSFTEDIT_CLASS, L"", WS_VISIBLE | ES_MULTILINE, id);
    SendMessageW(buffer, WM_SETFONT, reinterpret_cast<WPARAM>(c.formFont.get()), FALSE);
    PlaceRichBuffer(buffer, layout, id, c.dpi);
    return buffer;
}

int StatusBarHeight(const MainControls& c) {
    RECT r{};
    GetWindowRect(c.statusBar, &r);
    return ScaleFromDpi(r.bottom - r.top, c.dpi);
}

void PlaceMainControls(const MainControls& c, const MainLayout& m) {
    const int dpi = c.dpi;
    // Top bar, left panel: the function keys, "転送", the target indicator
    // with the automatic-paste check box under it, and the transfer mode.
    for (int i = 0; i < kFunctionButtonCount; ++i) Move(c.functionButtons[i], 6 + 48 * i, 1, 47, 62, dpi);
    Move(c.transferButton, 386, 1, 47, 62, dpi);
    Move(c.targetShape, 440, 6, 26, 26, dpi);
    Move(c.autoPasteCheck, 445, 40, 16, 16, dpi);
    Move(c.transferModeLabel, 469, 6, 91, 18, dpi);
    Move(c.transferModeBox, 476, 28, kModeDisplayWidth, 26, dpi);

    // The font panel: font name on the first row, size and input mode below.
    const Rect& f = m.fontPanel;
    Move(c.fontBox, f.left + 2, 4, f.Width() - 4, 400, dpi);
    Move(c.sizeBox, f.left + 2, 34, 52, 400, dpi);
    Move(c.modeBox, f.left + 58, 34, f.Width() - 60, 300, dpi);
    const Rect& s = m.stretchPanel;
    Move(c.stretchLabel, s.left + 2, 8, s.Width() - 4, 18, dpi);
    Move(c.stretchCheck, s.left + s.Width() / 2 - 8, 34, 16, 16, dpi);

    PlaceRichBuffer(c.richBufferA, m, kIdRichBufferA, dpi);
    PlaceRichBuffer(c.richBufferB, m, kIdRichBufferB, dpi);
    Move(c.phoneticArea, m.phoneticLine, dpi);
    Move(c.foreignArea, m.foreignArea, dpi);
    Move(c.keyboardPages, m.keyboardPages, dpi);
    Move(c.lowerPages, m.lowerPane, dpi);
    SendMessageW(c.statusBar, WM_SIZE, 0, 0);
}

}  // namespace tess
