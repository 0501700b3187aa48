/*
 * Draws the program's owner-drawn picture buttons: a button-face fill with a raised edge (sunken
 * while pressed), the glyph centred across the top, the caption centred in a band along the
 * bottom, and a focus rectangle when the button has the focus. Every size is given at 96 DPI and
 * scaled to the DPI the caller passes, or to the button window's own DPI.
 */
#include "lib/win32/PictureButton.h"

#include "lib/win32/Dpi.h"

namespace tess {

void DrawPictureButton(const DRAWITEMSTRUCT& item, const ScaledPictures& strips, int index) {
    // The DPI comes from the button window itself, so a button on a monitor at 144 DPI gets the
    // 144-DPI strip.
    DrawPictureButton(item, strips, index, WindowDpi(item.hwndItem));
}

void DrawPictureButton(const DRAWITEMSTRUCT& item, const ScaledPictures& strips, int index, int dpi) {
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool pressed = item.itemState & ODS_SELECTED;
    const bool disabled = item.itemState & ODS_DISABLED;
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &r, pressed ? EDGE_SUNKEN : BDR_RAISEDINNER, BF_RECT);
    const int glyph = ScaleToDpi(kButtonGlyphSize, dpi);
    // Centred horizontally and, while pressed, moved 1 px right and down; e.g. an 80-px button
    // with a 26-px glyph at 96 DPI gives x = (80 - 26) / 2 = 27, or 28 when pressed.
    const int x = (r.right - r.left - glyph) / 2 + (pressed ? 1 : 0);
    // Glyph top is 6 px down (scaled); magenta pixels are left out, and a scaled-down glyph is
    // first laid on the button-face colour.
    strips.Draw(dc, x, ScaleToDpi(6, dpi) + (pressed ? 1 : 0), index, {kButtonGlyphSize, kButtonGlyphSize},
                dpi, RGB(255, 0, 255), GetSysColor(COLOR_BTNFACE));
    wchar_t caption[32] = {};
    // Captions longer than 31 characters are cut short.
    GetWindowTextW(item.hwndItem, caption, 32);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    RECT text = r;
    // Text band is the bottom 26 px (scaled) of the button.
    text.top = r.bottom - ScaleToDpi(26, dpi);
    DrawTextW(dc, caption, -1, &text, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    // Reached with Tab, the button shows it has the focus (Space presses it).
    if (item.itemState & ODS_FOCUS) {
        RECT focus = r;
        const int inset = ScaleToDpi(3, dpi);
        InflateRect(&focus, -inset, -inset);
        DrawFocusRect(dc, &focus);
    }
}

}  // namespace tess
