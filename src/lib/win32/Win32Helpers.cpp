/*
 * Small Win32 helpers shared by the program's windows: window text as UTF-16 strings, fonts sized
 * in pixels or points for a DPI, placing windows and children, combo box and list view chores,
 * cutting text short in the middle, tooltips, and the input method's mode for a control.
 * HandleNavigationKey gives windows that are not dialogs dialog-like keys: Tab and Shift+Tab walk
 * the visible, enabled tab stops of the top-level window, Escape closes a window marked with
 * MarkClosedByEscape, and arrows move among radio buttons. It is meant to be called with each
 * keyboard message before it is dispatched, and it returns true when it has dealt with the key.
 */
#include "lib/win32/Win32Helpers.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>

#include "lib/win32/Dpi.h"

namespace tess {

// The buffer has room for the terminator, which resize then drops; a window with no text gives an
// empty string.
std::u16string WindowText(HWND hwnd) {
    int length = GetWindowTextLengthW(hwnd);
    std::u16string text(static_cast<size_t>(length) + 1, u'\0');
    GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(text.data()), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

// A negative height asks GDI for that character height, not a cell height; `pixels` is scaled from
// 96 DPI to `dpi` first.
HFONT CreatePixelFont(const std::u16string& face, int charset, int pixels, bool bold, int dpi) {
    return CreateFontW(-ScaleToDpi(pixels, dpi), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       static_cast<BYTE>(charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, W(face));
}

// Points to pixels at 72 points per inch: 9 pt at 96 DPI is MulDiv(9, 96, 72) = 12 px, at 144 DPI
// 18 px. A DPI of zero or below uses the system DPI.
int ScreenPixels(int points, int dpi) { return MulDiv(points, dpi > 0 ? dpi : SystemDpi(), 72); }

// Height of a line in `font` as the window's DC measures it; the DC's font is put back before the
// DC is released.
int FontLineHeight(HWND window, HFONT font) {
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return metrics.tmHeight;
}

// Moves, and if need be shrinks, `place` into the work area of the nearest monitor. E.g. work area
// 0..1920, left 1800, width 400: left = max(min(1800, 1520), 0) = 1520. When the monitor cannot be
// asked, `place` comes back unchanged.
RECT OnVisibleMonitor(const RECT& place) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &info)) return place;
    const RECT& work = info.rcWork;
    const int width = std::min<int>(place.right - place.left, work.right - work.left);
    const int height = std::min<int>(place.bottom - place.top, work.bottom - work.top);
    const int left = std::max<int>(std::min<int>(place.left, work.right - width), work.left);
    const int top = std::max<int>(std::min<int>(place.top, work.bottom - height), work.top);
    return {left, top, left + width, top + height};
}

// Tries `sizePt`, then one point smaller each time, until a line fits in `room` pixels; at 6 pt or
// below the font is returned whether it fits or not. Each rejected font is deleted, and the caller
// owns the one returned.
HFONT PointFontWithin(HWND window, const std::u16string& face, int charset, int sizePt, int room, int dpi) {
    constexpr int kSmallestPt = 6;
    for (int size = sizePt;; --size) {
        HFONT font = CreatePointFont(face, charset, size, false, dpi);
        if (size <= kSmallestPt || FontLineHeight(window, font) <= room) return font;
        DeleteObject(font);
    }
}

// ScreenPixels has already applied `dpi`, so passing kDesignDpi keeps the size from being scaled a
// second time.
HFONT CreatePointFont(const std::u16string& face, int charset, int sizePt, bool bold, int dpi) {
    // Already pixels at the window's DPI: made as they are.
    return CreatePixelFont(face, charset, ScreenPixels(sizePt, dpi), bold, kDesignDpi);
}

// WS_CHILD is always added; `id` goes in as the child's menu handle, and the instance is taken
// from the parent.
HWND CreateChild(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, int id,
                 DWORD exStyle, ChildPlace place) {
    return CreateWindowExW(exStyle, windowClass, text, WS_CHILD | style, place.x, place.y, place.width,
                           place.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)),
                           nullptr);
}

// Fills the list view's text buffer, cutting the text to cchTextMax - 1 characters and ending it
// with a null; e.g. cchTextMax 4 and "abcdef" give "abc". Nothing is written when no text is asked
// for or there is no buffer.
void PutListItemText(NMLVDISPINFOW& info, std::u16string_view text) {
    if (!(info.item.mask & LVIF_TEXT) || !info.item.pszText || info.item.cchTextMax <= 0) return;
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(info.item.cchTextMax - 1));
    std::copy_n(text.data(), n, reinterpret_cast<char16_t*>(info.item.pszText));
    info.item.pszText[n] = 0;
}

// The child's current rectangle in its parent's client coordinates (both corners mapped) is
// compared with the new one, so an unchanged child gets no SetWindowPos at all; sizes below zero
// become zero, and a null child is ignored.
void PlaceChild(HWND child, int x, int y, int width, int height, UINT flags) {
    if (!child) return;
    width = std::max(0, width);
    height = std::max(0, height);
    RECT now{};
    GetWindowRect(child, &now);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&now), 2);
    if (now.left == x && now.top == y && now.right - now.left == width && now.bottom - now.top == height)
        return;
    SetWindowPos(child, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | flags);
}

// Redrawing is off while the whole list is replaced by `items`, in their order.
void FillCombo(HWND combo, const std::vector<std::u16string>& items) {
    SendMessageW(combo, WM_SETREDRAW, FALSE, 0);
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (const auto& item : items) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(item)));
    SendMessageW(combo, WM_SETREDRAW, TRUE, 0);
}

namespace {

// CB_GETLBTEXTLEN gives CB_ERR (below zero) for an index with no item, which yields an empty
// string.
std::u16string ComboItem(HWND combo, int index) {
    const int length = static_cast<int>(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0));
    if (length < 0) return {};
    std::u16string item(static_cast<size_t>(length) + 1, u'\0');
    SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<size_t>(length));
    return item;
}

}  // namespace

// An item equal to `text` (case counts) is selected; otherwise the selection is cleared first,
// since that also empties the edit field, and only then is `text` put into it.
void SetComboText(HWND combo, const std::u16string& text) {
    const int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        if (ComboItem(combo, i) == text) {
            SendMessageW(combo, CB_SETCURSEL, i, 0);
            return;
        }
    }
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SetWindowTextW(combo, W(text));
}

// CB_FINDSTRINGEXACT searches the whole list and ignores case, unlike SetComboText. Empty text is
// never searched for: like a missing item, it clears the selection unless `keepWhenMissing`.
void SelectComboItem(HWND combo, const std::u16string& text, bool keepWhenMissing) {
    const LRESULT at = text.empty() ? CB_ERR
                                    : SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                   reinterpret_cast<LPARAM>(W(text)));
    if (at == CB_ERR && keepWhenMissing) return;
    SendMessageW(combo, CB_SETCURSEL, at == CB_ERR ? static_cast<WPARAM>(-1) : static_cast<WPARAM>(at), 0);
}

// Leaves the control alone when its text is already `text`, so no change notice or repaint
// follows.
void SetTextIfChanged(HWND control, const std::u16string& text) {
    if (WindowText(control) != text) SetWindowTextW(control, W(text));
}

// With no item selected, the edit field's text (what was typed) is returned.
std::u16string SelectedComboText(HWND combo) {
    const LRESULT index = SendMessageW(combo, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) return WindowText(combo);
    return ComboItem(combo, static_cast<int>(index));
}

namespace {

// Width in the font selected into `dc`.
int TextWidth(HDC dc, const std::u16string& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, W(text), static_cast<int>(text.size()), &size);
    return size.cx;
}

bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

// Text that fits comes back whole; otherwise a binary search finds the most characters that fit
// around the "…". E.g. "abcdefgh" keeping 5 gives head 3 and tail 2: "abc…gh". A cut that would
// fall between the halves of a surrogate pair moves so the pair stays whole, and when nothing fits
// only "…" is left.
std::u16string FitInMiddle(HDC dc, const std::u16string& text, int width) {
    if (TextWidth(dc, text) <= width) return text;
    // The most characters kept, half from each end, that fit with the "…".
    auto shortened = [&](std::size_t kept) {
        std::size_t head = (kept + 1) / 2, tail = kept / 2;
        if (head < text.size() && IsLowSurrogate(text[head])) --head;
        std::size_t tailStart = text.size() - tail;
        if (tailStart < text.size() && IsLowSurrogate(text[tailStart])) ++tailStart;
        return text.substr(0, head) + u"…" + text.substr(tailStart);
    };
    std::size_t low = 0, high = text.size() - 1;  // shortened(low) is the fallback
    while (low < high) {
        // Rounding up makes `low = mid` always move on, so the search ends.
        const std::size_t mid = (low + high + 1) / 2;
        if (TextWidth(dc, shortened(mid)) <= width) low = mid;
        else high = mid - 1;
    }
    return shortened(low);
}

// A topmost tooltip window owned by `owner`; TTS_ALWAYSTIP shows tips even while the owner is
// inactive, and TTS_NOPREFIX shows "&" as it is.
HWND CreateToolTips(HWND owner) {
    return CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE)),
                           nullptr);
}

// With TTF_IDISHWND the tool is the control itself, and TTF_SUBCLASS lets the tooltip window see
// the control's mouse messages without the program relaying them.
void AddToolTip(HWND tooltips, HWND control, const std::u16string& text) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(W(text));
    SendMessageW(tooltips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Every mode but Disabled first gives the control back its default input context, which undoes an
// earlier Disabled, and then sets open status and conversion mode; a control with no context is
// left with just the default one.
void SetImeMode(HWND control, ImeMode mode) {
    if (mode == ImeMode::Disabled) {
        // No input context: the keys reach the control as they are typed,
        // whatever the user's input method is doing elsewhere.
        ImmAssociateContextEx(control, nullptr, 0);
        return;
    }
    ImmAssociateContextEx(control, nullptr, IACE_DEFAULT);
    HIMC context = ImmGetContext(control);
    if (!context) return;
    switch (mode) {
        case ImeMode::Closed: ImmSetOpenStatus(context, FALSE); break;
        case ImeMode::Hiragana:
            ImmSetOpenStatus(context, TRUE);
            ImmSetConversionStatus(context, IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE, IME_SMODE_PHRASEPREDICT);
            break;
        case ImeMode::KatakanaFull:
            ImmSetOpenStatus(context, TRUE);
            ImmSetConversionStatus(context, IME_CMODE_NATIVE | IME_CMODE_KATAKANA | IME_CMODE_FULLSHAPE,
                                   IME_SMODE_PHRASEPREDICT);
            break;
        case ImeMode::Disabled: break;
    }
    ImmReleaseContext(control, context);
}

// Sends the list its own current size as a WM_WINDOWPOSCHANGED, without moving it, so it lays out
// its rows again as if it had been resized.
void RemeasureListRows(HWND list) {
    RECT rect{};
    GetWindowRect(list, &rect);
    WINDOWPOS position{};
    position.hwnd = list;
    position.cx = rect.right - rect.left;
    position.cy = rect.bottom - rect.top;
    position.flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE;
    SendMessageW(list, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
}

}  // namespace tess

namespace tess {

namespace {

// Name of the window property MarkClosedByEscape sets.
constexpr wchar_t kClosedByEscape[] = L"TessClosedByEscape";

// The combo box the focus is in (its own edit field counts), or null.
HWND FocusedCombo(HWND focus) {
    // The focus itself, or its parent when the focus is a combo box's edit field; class names are
    // compared ignoring case.
    for (HWND combo : {focus, GetParent(focus)}) {
        wchar_t comboClass[16] = L"";
        GetClassNameW(combo, comboClass, 16);
        if (lstrcmpiW(comboClass, L"ComboBox") == 0) return combo;
    }
    return nullptr;
}

// Collects tab stops that are visible and enabled; EnumChildWindows reaches descendants too, and
// returning TRUE keeps it going.
BOOL CALLBACK AddTabStop(HWND hwnd, LPARAM list) {
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    if ((style & WS_TABSTOP) && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
    return TRUE;
}

// The stops of the focus inside `root`, depth first in creation order: the
// pages that stand in a tab control are walked into like any other window
// (the tab control itself is a stop: its arrows turn the pages).
HWND NextTabStop(HWND root, HWND focus, bool back) {
    // Stops wrap around: with three stops, going back from the first (i = 0) gives (0 + 3 - 1) % 3
    // = 2, the last.
    std::vector<HWND> stops;
    EnumChildWindows(root, &AddTabStop, reinterpret_cast<LPARAM>(&stops));
    if (stops.empty()) return nullptr;
    // The focus may be inside a stop (a combo box's edit field).
    auto at = stops.end();
    // Walks up from the focus to the root until one of its ancestors is a stop.
    for (HWND w = focus; w && w != root && at == stops.end(); w = GetParent(w))
        at = std::find(stops.begin(), stops.end(), w);
    if (at == stops.end()) return back ? stops.back() : stops.front();
    const std::size_t i = static_cast<std::size_t>(at - stops.begin()), n = stops.size();
    return stops[back ? (i + n - 1) % n : (i + 1) % n];
}

}  // namespace

// Only the property's presence matters to HandleNavigationKey.
void MarkClosedByEscape(HWND window) {
    SetPropW(window, kClosedByEscape, reinterpret_cast<HANDLE>(1));
}

namespace {

// An arrow on a radio button moves to the next button of its group and
// chooses it, as in a dialog: Tab reaches only the chosen button of a group.
bool MoveInRadioGroup(const MSG& msg) {
    // Up and Left go back, Down and Right forward; any other key is not handled here.
    const bool back = msg.wParam == VK_UP || msg.wParam == VK_LEFT;
    if (!back && msg.wParam != VK_DOWN && msg.wParam != VK_RIGHT) return false;
    // Only when the key is for the focused window and that window calls itself a radio button.
    if (GetFocus() != msg.hwnd || !(SendMessageW(msg.hwnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
        return false;
    HWND parent = GetParent(msg.hwnd);
    HWND next = parent ? GetNextDlgGroupItem(parent, msg.hwnd, back) : nullptr;
    // The same button coming back means a group of one, so the key is left to the button.
    if (!next || next == msg.hwnd || !(SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
        return false;
    SetFocus(next);
    // An automatic radio button that is not yet checked is clicked, which checks it and notifies
    // its parent; other radio buttons only get the focus.
    if ((GetWindowLongW(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
        SendMessageW(next, BM_GETCHECK, 0, 0) != BST_CHECKED)
        SendMessageW(next, BM_CLICK, 0, 0);
    return true;
}

}  // namespace

// Keys with Ctrl or Alt held are left alone, as is every window that the dialog manager handles.
bool HandleNavigationKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) return false;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    if (!root) return false;
    wchar_t className[16] = L"";
    GetClassNameW(root, className, 16);
    if (lstrcmpW(className, L"#32770") == 0) return false;  // the dialog manager's own
    // Any key other than Tab or Escape is only looked at as an arrow on a radio button.
    if (msg.wParam != VK_TAB && msg.wParam != VK_ESCAPE) return MoveInRadioGroup(msg);
    HWND focus = GetFocus();
    // Only when the focus is the root window or inside it.
    if (!focus || (focus != root && !IsChild(root, focus))) return false;
    HWND combo = FocusedCombo(focus);
    const bool dropped = combo && SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0);
    if (msg.wParam == VK_ESCAPE) {
        // Esc shuts an open list first, as in a dialog.
        if (dropped || !GetPropW(root, kClosedByEscape)) return false;
        PostMessageW(root, WM_CLOSE, 0, 0);
        return true;
    }
    // On Tab an open list is shut before the focus moves.
    if (dropped) SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    HWND next = NextTabStop(root, focus, GetKeyState(VK_SHIFT) < 0);
    // When the focus is the only stop, the key is left alone.
    if (!next || next == focus) return false;
    SetFocus(next);
    return true;
}

}  // namespace tess
