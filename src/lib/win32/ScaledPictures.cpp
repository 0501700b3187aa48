/*
 * Draws pictures from strips made for several DPIs: PlanPicture picks the strip and the sizes,
 * Strip hands out that strip's bitmap (loading a resource the first time it is asked for), and
 * Draw copies the picture exactly when the strip matches the DPI or scales it down with HALFTONE
 * otherwise, falling back to the 96-DPI strip when the chosen one is missing. Load and Adopt each
 * release whatever strips were held before, and every bitmap is deleted in Release.
 */
#include "lib/win32/ScaledPictures.h"

#include "lib/DpiScale.h"

namespace tess {

namespace {

// Three, from the header's table; ids_, strips_ and tried_ are sized to match it.
constexpr int kStripCount = static_cast<int>(sizeof kPictureStripDpis / sizeof kPictureStripDpis[0]);

// Slot of a strip DPI in the table; -1 for any DPI not in it, e.g. 120.
int StripSlot(int stripDpi) {
    for (int i = 0; i < kStripCount; ++i)
        if (kPictureStripDpis[i] == stripDpi) return i;
    return -1;
}

SIZE ScaleSize(SIZE design, int dpi) {
    return {ScaleToDpi(design.cx, dpi), ScaleToDpi(design.cy, dpi)};
}

}  // namespace

// E.g. a 26 × 26 picture at 120 DPI: the first strip at or above 120 is 144, so `source` is the 39
// × 39 glyph of that strip and `shown` is 26 scaled to 120, smaller, so it is scaled down. At 288
// DPI the 192 strip is used and scaled up. A DPI of zero or below counts as 96.
PicturePlan PlanPicture(SIZE design, int dpi) {
    if (dpi <= 0) dpi = kDesignDpi;
    PicturePlan plan;
    plan.stripDpi = kPictureStripDpis[kStripCount - 1];
    for (int stripDpi : kPictureStripDpis) {
        if (stripDpi >= dpi) {
            plan.stripDpi = stripDpi;
            break;
        }
    }
    plan.source = ScaleSize(design, plan.stripDpi);
    plan.shown = ScaleSize(design, dpi);
    return plan;
}

ScaledPictures::~ScaledPictures() {
    Release();
}

// Clearing tried_ lets a later Load load the strips again; a null instance_ keeps Strip from
// loading anything.
void ScaledPictures::Release() {
    for (int i = 0; i < kStripCount; ++i) {
        if (strips_[i]) DeleteObject(strips_[i]);
        strips_[i] = nullptr;
        tried_[i] = false;
    }
    instance_ = nullptr;
}

// The resource ids are kept for the strips that are loaded later; the 96-DPI strip is loaded at
// once.
void ScaledPictures::Load(HINSTANCE instance, const int (&ids)[3]) {
    Release();
    instance_ = instance;
    for (int i = 0; i < kStripCount; ++i) ids_[i] = ids[i];
    Strip(kDesignDpi);
}

// The given bitmaps become this object's to delete; marking every slot tried means Strip never
// loads over them, null ones included.
void ScaledPictures::Adopt(HBITMAP at96, HBITMAP at144, HBITMAP at192) {
    Release();
    const HBITMAP given[] = {at96, at144, at192};
    for (int i = 0; i < kStripCount; ++i) {
        strips_[i] = given[i];
        tried_[i] = true;
    }
}

// Const, but fills the mutable cache; a failed load is remembered as tried and keeps returning
// null until Release.
HBITMAP ScaledPictures::Strip(int stripDpi) const {
    const int slot = StripSlot(stripDpi);
    if (slot < 0) return nullptr;
    if (!tried_[slot] && instance_) {
        strips_[slot] = LoadBitmapW(instance_, MAKEINTRESOURCEW(ids_[slot]));
        tried_[slot] = true;
    }
    return strips_[slot];
}

bool ScaledPictures::Draw(HDC dc, int x, int y, int index, SIZE design, int dpi, std::optional<COLORREF> key,
                          COLORREF background) const {
    if (index < 0) return false;
    PicturePlan plan = PlanPicture(design, dpi);
    HBITMAP strip = Strip(plan.stripDpi);
    // The 96-DPI picture is `design` big, so it becomes the source, and the picture is scaled from
    // it to `shown`.
    if (!strip && plan.stripDpi != kDesignDpi) {
        // A strip that failed to load: the 96-DPI one, scaled.
        plan.stripDpi = kDesignDpi;
        plan.source = design;
        strip = Strip(kDesignDpi);
    }
    BITMAP info{};
    // The picture must lie wholly inside the strip: with the 182-px function strip and 26-px
    // glyphs, index 6 needs 7 × 26 = 182 and is drawn, while index 7 needs 208 and draws nothing.
    if (!strip || GetObjectW(strip, sizeof info, &info) != sizeof info ||
        (index + 1) * plan.source.cx > info.bmWidth || plan.source.cy > info.bmHeight)
        return false;

    // Memory DC holding the strip; the old bitmap is put back and the DC deleted once drawing is
    // done.
    HDC pictures = CreateCompatibleDC(dc);
    HGDIOBJ oldStrip = SelectObject(pictures, strip);
    const int sourceX = index * plan.source.cx;
    const SIZE& shown = plan.shown;
    const SIZE& source = plan.source;
    if (plan.Exact()) {
        // The strip made for this DPI: its pixels as they are.
        if (key)
            TransparentBlt(dc, x, y, shown.cx, shown.cy, pictures, sourceX, 0, source.cx, source.cy, *key);
        else
            BitBlt(dc, x, y, shown.cx, shown.cy, pictures, sourceX, 0, SRCCOPY);
    } else {
        // Where the scaled copy is taken from: the strip at the picture's offset, or the laid-out
        // copy below, where the picture starts at 0.
        HDC from = pictures;
        int fromX = sourceX;
        HDC laid = nullptr;
        HBITMAP laidBitmap = nullptr;
        HGDIOBJ oldLaid = nullptr;
        if (key) {
            // HALFTONE averages neighbours: the key colour would tint every
            // edge, so the picture goes onto its background first.
            laid = CreateCompatibleDC(dc);
            // Made compatible with the target DC rather than the memory DC, whose default bitmap
            // is monochrome, so the copy keeps its colours.
            laidBitmap = CreateCompatibleBitmap(dc, source.cx, source.cy);
            oldLaid = SelectObject(laid, laidBitmap);
            HBRUSH brush = CreateSolidBrush(background);
            RECT all{0, 0, source.cx, source.cy};
            FillRect(laid, &all, brush);
            DeleteObject(brush);
            TransparentBlt(laid, 0, 0, source.cx, source.cy, pictures, sourceX, 0, source.cx, source.cy,
                           *key);
            from = laid;
            fromX = 0;
        }
        // The target's stretch mode and brush origin are both put back after the copy.
        const int oldMode = SetStretchBltMode(dc, HALFTONE);
        // HALFTONE moves the brush origin; the system asks for it to be set again.
        POINT oldOrigin{};
        SetBrushOrgEx(dc, 0, 0, &oldOrigin);
        StretchBlt(dc, x, y, shown.cx, shown.cy, from, fromX, 0, source.cx, source.cy, SRCCOPY);
        SetBrushOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
        SetStretchBltMode(dc, oldMode);
        if (laid) {
            SelectObject(laid, oldLaid);
            DeleteObject(laidBitmap);
            DeleteDC(laid);
        }
    }
    SelectObject(pictures, oldStrip);
    DeleteDC(pictures);
    return true;
}

}  // namespace tess
