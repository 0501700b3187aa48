// The small Win32 helpers every view uses: UTF-16 text across the boundary
// (wchar_t is 16 bits on Windows, so the program's char16_t strings pass by
// a cast), window texts, fonts by point size, combo boxes, tooltips and the
// input method of a control.
#pragma once

#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <string>
#include <string_view>
#include <vector>

#include "lib/DpiScale.h"

namespace tess {

inline const wchar_t* W(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
inline const wchar_t* W(const std::u16string& text) { return W(text.c_str()); }

// The whole text of a window or control.
std::u16string WindowText(HWND hwnd);

// --- Child controls ---------------------------------------------------------------------
// Where a child is made: most are placed by their window's layout afterwards.
struct ChildPlace {
    int x = 0, y = 0, width = 10, height = 10;
};
// A child control `id` of `parent`, of `parent`'s module; WS_CHILD is added
// to `style`, WS_VISIBLE is the caller's to give.
HWND CreateChild(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, int id,
                 DWORD exStyle = 0, ChildPlace place = {});
// Answers a list's LVN_GETDISPINFOW for text with `text`, cut to the
// reader's buffer: what a screen reader, UI Automation or a test reads.
void PutListItemText(NMLVDISPINFOW& info, std::u16string_view text);
// Moves `child` (none: nothing) to the rectangle in its parent's client area,
// a negative size taken as none, unless it stands there already: a list or a
// combo box told its own place lays itself out again all the same.
// `flags` adds to SWP_NOZORDER | SWP_NOACTIVATE.
void PlaceChild(HWND child, int x, int y, int width, int height, UINT flags = 0);

// The keys a dialog gives its user, in a window that is no dialog (the
// main window, the search window, the PAD): Tab and Shift+Tab take the focus
// to the next or previous visible, enabled control with WS_TABSTOP, in
// creation order, into the pages of tab controls (the multi-line input area
// gives Tab up too, as a form's memo does that takes no tabs); Esc closes a window marked with
// MarkClosedByEscape, once no drop-down list is open; the arrows move
// through a group of radio buttons and choose. True when `msg` was
// such a key and was handled: the message loop drops it.
bool HandleNavigationKey(const MSG& msg);
void MarkClosedByEscape(HWND window);

// A font whose characters are `pixels` high at 96 DPI (the em height, not
// the cell's), of `charset` (the font character set), made for a window
// shown at `dpi`.
HFONT CreatePixelFont(const std::u16string& face, int charset, int pixels, bool bold = false,
                      int dpi = kDesignDpi);
// A font of `sizePt` points for a window shown at `dpi` (0: the system's DPI).
HFONT CreatePointFont(const std::u16string& face, int charset, int sizePt, bool bold = false, int dpi = 0);
// `points` in pixels at `dpi` (0: the system's DPI, the screen's).
int ScreenPixels(int points, int dpi = 0);
// The cell height of `font` (its line's height) as `window` draws it.
int FontLineHeight(HWND window, HFONT font);
// A font of `face` at `sizePt` points for `dpi`, or at the largest smaller
// size whose line is at most `room` pixels high: a face with tall lines
// (many Thai fonts) would otherwise lose the bottom of its text in a box
// the layout gives a fixed height.
HFONT PointFontWithin(HWND window, const std::u16string& face, int charset, int sizePt, int room, int dpi);

// `place` (screen pixels) moved just enough to lie within the work area of
// the monitor nearest it, and no larger than that area: a place kept from a
// screen since unplugged, or a window grown at a higher DPI, still opens
// where the user can reach all of it.
RECT OnVisibleMonitor(const RECT& place);

// --- Combo boxes ----------------------------------------------------------------------
void FillCombo(HWND combo, const std::vector<std::u16string>& items);
// Selects the item equal to `text` (exactly), or shows `text` in the edit
// field with no item selected.
void SetComboText(HWND combo, const std::u16string& text);
// Selects the item that reads `text` as the list compares (case aside). When
// none does, or `text` is empty, the selection is cleared, or left as it is
// with `keepWhenMissing`.
void SelectComboItem(HWND combo, const std::u16string& text, bool keepWhenMissing = false);
// Sets a box's text only when it differs, so that a box showing its model's
// state keeps its caret and selection while the user types.
void SetTextIfChanged(HWND control, const std::u16string& text);
// The selected item's text (the edit field may lag behind it), or the
// edit field's text when no item is selected.
std::u16string SelectedComboText(HWND combo);
// A pick from a combo box's list or typing in its field, told to `choices`
// (ItemPicked with the list index, TextTyped); false for any other notice.
template <class Choices>
bool TellComboChange(HWND combo, int code, Choices& choices) {
    if (code == CBN_SELCHANGE)
        choices.ItemPicked(static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0)));
    else if (code == CBN_EDITCHANGE)
        choices.TextTyped();
    else
        return false;
    return true;
}

// --- List views -----------------------------------------------------------------------
// An owner-drawn list asks for its row height (WM_MEASUREITEM) when it hears
// that its size changed, and not for a move or a frame change: this tells it
// so, with the size it has, and it asks again.
void RemeasureListRows(HWND list);

// --- Tooltips -------------------------------------------------------------------------
// A tooltip window for the children of `owner`; AddToolTip gives `control`
// the hint `text`.
HWND CreateToolTips(HWND owner);

// `text` as it fits in `width` pixels in the font selected into `dc`: whole
// when it fits, else with its middle left out for "…", so that both ends (a
// path's drive and its last folder, a count at the end) still show. A
// surrogate pair is never split.
std::u16string FitInMiddle(HDC dc, const std::u16string& text, int width);
void AddToolTip(HWND tooltips, HWND control, const std::u16string& text);

// --- Input method ---------------------------------------------------------------------
// What a field's input method does while the field has the focus. Fields
// that take trigger keys or Thai typing have it disabled (romaji must arrive
// as keys, not as Japanese composition); Japanese fields open it in
// hiragana or full-width katakana; other fields start with it closed.
enum class ImeMode { Disabled, Closed, Hiragana, KatakanaFull };
void SetImeMode(HWND control, ImeMode mode);

}  // namespace tess
