// Sizes at the screen's resolution. Every size the layout rules give in
// pixels is a size at 96 DPI (the resolution they were drawn for, and the
// unit the settings file keeps); a window shows it at its own DPI. Rounded
// to the nearest pixel, halves away from zero, as the system's MulDiv does,
// and exact at 96 DPI, where nothing moves.
#pragma once

namespace tess {

inline constexpr int kDesignDpi = 96;

// `pixels` at 96 DPI as pixels at `dpi`.
constexpr int ScaleToDpi(int pixels, int dpi) {
    if (dpi == kDesignDpi || dpi <= 0) return pixels;
    const long long product = static_cast<long long>(pixels) * dpi;
    const long long half = kDesignDpi / 2;
    return static_cast<int>(product >= 0 ? (product + half) / kDesignDpi : -((-product + half) / kDesignDpi));
}

// Pixels at `dpi` back as pixels at 96 DPI (a client size, a mouse
// position, a splitter the user dragged, before the layout rules or the
// settings file see them).
constexpr int ScaleFromDpi(int pixels, int dpi) {
    if (dpi == kDesignDpi || dpi <= 0) return pixels;
    const long long product = static_cast<long long>(pixels) * kDesignDpi;
    const long long half = dpi / 2;
    return static_cast<int>(product >= 0 ? (product + half) / dpi : -((-product + half) / dpi));
}

}  // namespace tess
