// The resolution a window is shown at. The program declares itself aware of
// each monitor's DPI (its manifest), so the system no longer stretches it as
// a picture: every view scales its 96-DPI sizes (lib/DpiScale.h) by its own
// window's DPI and makes its fonts for it.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "lib/DpiScale.h"

namespace tess {

// The messages of a DPI change (the headers give them only for newer
// systems than the program's target): the top-level window gets
// WM_DPICHANGED with its suggested rectangle, each child afterwards
// kDpiChangedAfterParent.
inline constexpr UINT kDpiChanged = 0x02E0;
inline constexpr UINT kDpiChangedAfterParent = 0x02E3;

// The DPI `window` is shown at: GetDpiForWindow where the system has it
// (Windows 10 1607 on), else the screen's. A null window: the system's.
int WindowDpi(HWND window);
// The system's DPI, which fonts made for no window in particular use.
int SystemDpi();

// `pixels` at 96 DPI as `window` shows them.
inline int Scaled(HWND window, int pixels) { return ScaleToDpi(pixels, WindowDpi(window)); }

// A box given at 96 DPI (left, top, width, height) as a rectangle at `dpi`.
// Its edges are scaled, not its size, so that boxes that meet at 96 DPI
// still meet.
inline RECT ScaledBox(int left, int top, int width, int height, int dpi) {
    return {ScaleToDpi(left, dpi), ScaleToDpi(top, dpi), ScaleToDpi(left + width, dpi),
            ScaleToDpi(top + height, dpi)};
}

// A system metric at `dpi` (GetSystemMetricsForDpi where the system has it).
int SystemMetricForDpi(int index, int dpi);

// A font some controls speak and the one that takes its place.
struct FontSwap {
    HFONT from, to;
};
// Moves and sizes every direct child of `parent` from `oldDpi` to `newDpi`
// (a combo box by the rectangle it drops down to), and gives each that
// speaks a `swaps` font its replacement: for controls placed once, when
// their window was made, whose window now shows at another DPI.
void RescaleChildren(HWND parent, int oldDpi, int newDpi, std::initializer_list<FontSwap> swaps = {});
// A copy of `font` for a window gone from `from` to `to` DPI.
HFONT RescaledFont(HFONT font, int from, int to);

// Tells the system, where the manifest could not (a test program), that
// this process draws itself at each monitor's DPI.
void DeclarePerMonitorDpiAwareness();

}  // namespace tess
