// Pictures kept as strips drawn for 96, 144 and 192 DPI (the function keys'
// and the table editors' glyphs, the language pictures; see
// tools/images/make_images.py). A window at one of those DPIs gets its
// strip's pixels as they are; at any other DPI the strip made for the next
// larger one is scaled down with HALFTONE, so a picture is never a blurry
// stretch of the 96-DPI one.
#pragma once

#include <windows.h>

#include <optional>

namespace tess {

// The DPIs the strips are made for, smallest first.
inline constexpr int kPictureStripDpis[] = {96, 144, 192};

// How a picture `design` big at 96 DPI is drawn at `dpi`.
struct PicturePlan {
    int stripDpi = 96;  // the strip it comes from
    SIZE source{};      // its size in that strip
    SIZE shown{};       // its size on the screen (ScaleToDpi of `design`)
    bool Exact() const { return source.cx == shown.cx && source.cy == shown.cy; }
};

// The strip made for the nearest DPI at or above `dpi` (the largest when
// `dpi` is above them all) and the sizes of a picture in it and on screen.
PicturePlan PlanPicture(SIZE design, int dpi);

// One strip of pictures side by side at each DPI of kPictureStripDpis. The
// bitmaps are deleted with it.
class ScaledPictures {
public:
    ScaledPictures() = default;
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    // The strips are the bitmap resources `ids` (one per DPI, in the order
    // of kPictureStripDpis): the 96-DPI one is loaded now, as it always
    // was, the others when a window at a higher DPI first draws one.
    void Load(HINSTANCE instance, const int (&ids)[3]);
    // Takes the strips made elsewhere (one per DPI, any may be null).
    void Adopt(HBITMAP at96, HBITMAP at144, HBITMAP at192);

    // The strip made for `stripDpi` (one of kPictureStripDpis), loaded if
    // need be; null when there is none.
    HBITMAP Strip(int stripDpi) const;

    // Draws picture `index` (each `design` big at 96 DPI) as a window at
    // `dpi` shows it, its top left at (x, y). With `key`, pixels of that
    // colour are left out; a picture scaled down is first laid on
    // `background` (what shows through), since HALFTONE would mix the key
    // colour into its edges. Without a strip made for the DPI the 96-DPI
    // one is scaled. False (nothing drawn) when there is no such picture.
    bool Draw(HDC dc, int x, int y, int index, SIZE design, int dpi, std::optional<COLORREF> key = {},
              COLORREF background = 0) const;

private:
    void Release();

    HINSTANCE instance_ = nullptr;
    int ids_[3] = {};
    mutable HBITMAP strips_[3] = {};
    mutable bool tried_[3] = {};
};

}  // namespace tess
