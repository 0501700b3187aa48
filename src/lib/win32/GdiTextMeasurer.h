// Text measured on the screen with GDI, for the rules that fit a font to a
// box (the popups' cells, the transfer mode display).
#pragma once

#include "lib/FitFontSize.h"

namespace tess {

// The text is measured as a window at `dpi` draws it and given back in
// pixels at 96 DPI, the unit the fitting rules' boxes are given in.
class GdiTextMeasurer : public TextMeasurer {
public:
    explicit GdiTextMeasurer(int dpi = 96) : dpi_(dpi) {}
    TextExtent Measure(int charset, const std::u16string& face, int sizePt,
                       const std::u16string& text) override;

private:
    int dpi_;
};

}  // namespace tess
