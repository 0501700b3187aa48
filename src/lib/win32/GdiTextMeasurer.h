// Text measured on the screen with GDI, for the rules that fit a font to a
// box (the popups' cells, the transfer mode display).
#pragma once

#include "lib/FitFontSize.h"

namespace tess {

class GdiTextMeasurer : public TextMeasurer {
public:
    // Points are turned into pixels at `dpi` (0: the system's DPI): a box
    // of a window on a screen of its own is fitted at that window's DPI.
    explicit GdiTextMeasurer(int dpi = 0) : dpi_(dpi) {}
    TextExtent Measure(int charset, const std::u16string& face, int sizePt,
                       const std::u16string& text) override;

private:
    int dpi_ = 0;
};

}  // namespace tess
