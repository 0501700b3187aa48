// Command buttons drawn by the program: flat, a 26 × 26 picture (at 96 DPI;
// the button's own DPI picks the strip, lib/win32/ScaledPictures.h) above the
// caption (the main window's function keys, the table editors' command
// buttons).
#pragma once

#include <windows.h>

#include "lib/win32/ScaledPictures.h"

namespace tess {

inline constexpr int kButtonGlyphSize = 26;

// Draws the owner-drawn button `item` with glyph `index` of `strips` (26 × 26
// glyphs at 96 DPI side by side on RGB(255, 0, 255), the transparent key
// colour) at the button's DPI; no picture when there is no such glyph.
void DrawPictureButton(const DRAWITEMSTRUCT& item, const ScaledPictures& strips, int index);
// The same at `dpi`.
void DrawPictureButton(const DRAWITEMSTRUCT& item, const ScaledPictures& strips, int index, int dpi);

}  // namespace tess
