// The strips of pictures made for 96, 144 and 192 DPI: which one a window's
// DPI draws from, at what size, and that a strip made for the DPI is copied
// pixel for pixel (at 96 as the buttons always drew theirs) while another
// DPI gets the next larger strip scaled down, the key colour left out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#include "lib/DpiScale.h"
#include "lib/win32/PictureButton.h"
#include "lib/win32/ScaledPictures.h"

namespace tess {
namespace {

constexpr COLORREF kKey = RGB(255, 0, 255);
constexpr COLORREF kUntouched = RGB(1, 2, 3);

// A 32-bit bitmap whose pixels the test reads and writes directly.
class Pixels {
public:
    Pixels(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = height;  // bottom-up, as a loaded resource is
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        bits_ = static_cast<std::uint32_t*>(bits);
    }
    ~Pixels() {
        if (dc_) {
            SelectObject(dc_, old_);
            DeleteDC(dc_);
        }
        if (bitmap_) DeleteObject(bitmap_);
    }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    HDC Dc() {
        if (!dc_) {
            dc_ = CreateCompatibleDC(nullptr);
            old_ = SelectObject(dc_, bitmap_);
        }
        return dc_;
    }
    // The bitmap, given away (to ScaledPictures, which deletes it).
    HBITMAP Release() {
        HBITMAP b = bitmap_;
        bitmap_ = nullptr;
        return b;
    }
    COLORREF At(int x, int y) const {
        GdiFlush();
        const std::uint32_t p = bits_[(height_ - 1 - y) * width_ + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    void Set(int x, int y, COLORREF c) {
        bits_[(height_ - 1 - y) * width_ + x] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
    void Fill(COLORREF c) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) Set(x, y, c);
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_, height_;
    HBITMAP bitmap_ = nullptr;
    std::uint32_t* bits_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

// Picture `index` of the strip made for `stripDpi`, at (x, y) in it: the key
// colour along its top and left edges, inside a colour whose red says the
// strip, green the picture and blue the column.
COLORREF Drawn(int stripDpi, int index, int x, int y) {
    if (x == 0 || y == 0) return kKey;
    return RGB(stripDpi == 96 ? 0x40 : stripDpi == 144 ? 0x80 : 0xC0, 0x20 + 0x20 * index, (x * 4) & 0xFF);
}

// Strips of `count` square pictures, `size` at 96 DPI, for the three DPIs.
std::unique_ptr<ScaledPictures> SquareStrips(int size, int count) {
    HBITMAP strips[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int dpi = kPictureStripDpis[i];
        const int side = ScaleToDpi(size, dpi);
        Pixels strip(side * count, side);
        for (int index = 0; index < count; ++index)
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) strip.Set(index * side + x, y, Drawn(dpi, index, x, y));
        strips[i] = strip.Release();
    }
    auto pictures = std::make_unique<ScaledPictures>();
    pictures->Adopt(strips[0], strips[1], strips[2]);
    return pictures;
}

bool Near(int a, int b) {
    return std::abs(a - b) <= 3;
}

TEST(ScaledPictures, PlansTheStripAtOrAboveTheDpiAndTheSizeAtTheDpi) {
    struct Case {
        SIZE design;
        int dpi;
        int stripDpi;
        SIZE source, shown;
    };
    const Case cases[] = {
        {{26, 26}, 96, 96, {26, 26}, {26, 26}},       {{26, 26}, 120, 144, {39, 39}, {33, 33}},
        {{26, 26}, 144, 144, {39, 39}, {39, 39}},     {{26, 26}, 168, 192, {52, 52}, {46, 46}},
        {{26, 26}, 192, 192, {52, 52}, {52, 52}},     {{26, 26}, 72, 96, {26, 26}, {20, 20}},
        {{26, 26}, 288, 192, {52, 52}, {78, 78}},     {{88, 61}, 96, 96, {88, 61}, {88, 61}},
        {{88, 61}, 120, 144, {132, 92}, {110, 76}},   {{88, 61}, 144, 144, {132, 92}, {132, 92}},
        {{88, 61}, 192, 192, {176, 122}, {176, 122}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.design.cx << "x" << c.design.cy << " at " << c.dpi);
        const PicturePlan plan = PlanPicture(c.design, c.dpi);
        EXPECT_EQ(plan.stripDpi, c.stripDpi);
        EXPECT_EQ(plan.source.cx, c.source.cx);
        EXPECT_EQ(plan.source.cy, c.source.cy);
        EXPECT_EQ(plan.shown.cx, c.shown.cx);
        EXPECT_EQ(plan.shown.cy, c.shown.cy);
        EXPECT_EQ(plan.Exact(), c.stripDpi == c.dpi);
    }
}

// With a key colour (the buttons' glyphs) its pixels are left out; without
// one (the language pictures) every pixel is copied.
TEST(ScaledPictures, AtAStripsDpiCopiesItsPixels) {
    const auto strips = SquareStrips(26, 3);
    for (bool keyed : {true, false}) {
        for (int dpi : kPictureStripDpis) {
            SCOPED_TRACE(testing::Message() << dpi << (keyed ? " keyed" : ""));
            const int side = ScaleToDpi(26, dpi);
            Pixels canvas(80, 80);
            canvas.Fill(kUntouched);
            ASSERT_TRUE(strips->Draw(canvas.Dc(), 5, 7, 2, {26, 26}, dpi,
                                     keyed ? std::optional<COLORREF>(kKey) : std::nullopt,
                                     RGB(200, 200, 200)));
            for (int y = 0; y < canvas.Height(); ++y) {
                for (int x = 0; x < canvas.Width(); ++x) {
                    const bool inside = x >= 5 && x < 5 + side && y >= 7 && y < 7 + side;
                    const COLORREF source = inside ? Drawn(dpi, 2, x - 5, y - 7) : kUntouched;
                    const COLORREF expected = keyed && source == kKey ? kUntouched : source;
                    ASSERT_EQ(canvas.At(x, y), expected) << x << "," << y;
                }
            }
        }
    }
}

TEST(ScaledPictures, BetweenStripsScalesTheNextLargerDownOnTheBackground) {
    const auto strips = SquareStrips(26, 3);
    const COLORREF background = RGB(200, 200, 200);
    Pixels canvas(80, 80);
    canvas.Fill(kUntouched);
    ASSERT_TRUE(strips->Draw(canvas.Dc(), 5, 7, 1, {26, 26}, 120, kKey, background));
    const int side = ScaleToDpi(26, 120);  // 33, from the 144-DPI strip's 39
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const COLORREF c = canvas.At(x, y);
            const bool inside = x >= 5 && x < 5 + side && y >= 7 && y < 7 + side;
            if (!inside) {
                ASSERT_EQ(c, kUntouched);
                continue;
            }
            ASSERT_NE(c, kUntouched);
            // The key colour never blends in: no pixel is redder and bluer
            // than both the picture and the background are.
            ASSERT_LE(GetRValue(c), 200);
            ASSERT_FALSE(GetRValue(c) > 0x90 && GetGValue(c) < 0x30);
            if (x >= 5 + 2 && y >= 7 + 2) {
                // Away from the edges: the 144-DPI strip's picture 1.
                EXPECT_TRUE(Near(GetRValue(c), 0x80)) << int(GetRValue(c));
                EXPECT_TRUE(Near(GetGValue(c), 0x40)) << int(GetGValue(c));
            }
        }
    }
}

TEST(ScaledPictures, DrawsNothingForAPictureTheStripDoesNotHold) {
    const auto strips = SquareStrips(26, 3);
    Pixels canvas(60, 60);
    canvas.Fill(kUntouched);
    EXPECT_FALSE(strips->Draw(canvas.Dc(), 0, 0, 3, {26, 26}, 96, kKey));
    EXPECT_FALSE(strips->Draw(canvas.Dc(), 0, 0, -1, {26, 26}, 120, kKey));
    EXPECT_FALSE(ScaledPictures().Draw(canvas.Dc(), 0, 0, 0, {26, 26}, 96, kKey));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_EQ(canvas.At(x, y), kUntouched);
}

TEST(PictureButton, DrawsTheGlyphOfItsDpisStripPixelForPixel) {
    const auto strips = SquareStrips(kButtonGlyphSize, 7);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    struct Case {
        int dpi, left, top;
    };
    // A 70 x 80 button: the glyph centred across it, 6 pixels (at 96 DPI) down.
    for (const Case& c : {Case{96, 22, 6}, Case{144, 15, 9}, Case{192, 9, 12}}) {
        SCOPED_TRACE(c.dpi);
        const int side = ScaleToDpi(kButtonGlyphSize, c.dpi);
        Pixels canvas(70, 80);
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.hDC = canvas.Dc();
        item.rcItem = {0, 0, 70, 80};
        DrawPictureButton(item, *strips, 4, c.dpi);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const COLORREF source = Drawn(c.dpi, 4, x, y);
                ASSERT_EQ(canvas.At(c.left + x, c.top + y), source == kKey ? face : source) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace tess
