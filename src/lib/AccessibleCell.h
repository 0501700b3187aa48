// What a screen reader, UI Automation or a test is told about one part of a
// window the program draws itself: a key of an on-screen keyboard, a cell of
// the symbol grid. Such a window has no child windows for its parts, so it
// hands out one accessible object that lists these (lib/win32/CellAccessible).
//
// The description is built by the part's model, fresh at every question, so
// a key that changed its character (Shift, CAPS, another layout) is read as
// it is drawn now.
#pragma once

#include <cstddef>
#include <string>

namespace tess {

enum class AccessRole { Button, CheckBox, Cell };

struct AccessibleCell {
    std::size_t cell = 0;  // the drawing's own index of the part
    std::u16string name;
    std::u16string description;
    // What the default action does ("押す", "入力"); empty when it does nothing.
    std::u16string defaultAction;
    AccessRole role = AccessRole::Button;
    bool enabled = true;
    bool checked = false;   // a ticked box, a toggle held down
    bool selected = false;  // the grid's selected cell
    // In the window's client area, in pixels at 96 DPI (the window scales them).
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const AccessibleCell&) const = default;
};

}  // namespace tess
