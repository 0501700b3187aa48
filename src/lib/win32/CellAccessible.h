// The accessible object of a window that draws its parts itself (an
// on-screen keyboard, the symbol grid): what the window hands out for
// WM_GETOBJECT, so a screen reader, UI Automation or a test reads each key or
// cell as a child with its name, role, state and place, and can press it.
//
// The window owns one CellAccessible for its life. The parts are asked of
// the source at every question, so they are always what is drawn. When the
// window goes, Disconnect cuts the object off from it: a client that still
// holds the object gets "disconnected" errors, never a dangling window.
#pragma once

#include <windows.h>
// after windows.h, which it needs
#include <oleacc.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lib/AccessibleCell.h"

namespace tess {

// IAccessible's interface id. MinGW's liboleacc.a also exports
// IID_IAccessible, as oleacc.dll's data: referenced without dllimport, the
// linker resolves it to the import thunk and hands COM a "GUID" made of jump
// code, so marshalling fails with E_NOINTERFACE. __uuidof reads the id from
// the interface's own declaration.
inline const IID& kIidAccessible = __uuidof(IAccessible);

class CellAccessible;

// A window's handle on its accessible object. Answer WM_GETOBJECT with
// Answer(); call Focused/Selected as the user moves; the handle disconnects
// the object when it goes.
class CellAccessibility {
public:
    using PartsSource = std::function<std::vector<AccessibleCell>()>;
    using ActionSink = std::function<void(std::size_t cell)>;

    CellAccessibility() = default;
    ~CellAccessibility();
    CellAccessibility(const CellAccessibility&) = delete;
    CellAccessibility& operator=(const CellAccessibility&) = delete;

    // `name` names the window itself ("タイ語ローマ字キーボード");
    // `tableRole` makes it a table of cells rather than a group of buttons.
    // A default action runs `act` later, from the window's own messages, not
    // inside the client's call.
    void Attach(HWND hwnd, std::u16string name, bool tableRole, PartsSource parts, ActionSink act);

    // The answer to WM_GETOBJECT; 0 (the system's own) for anything but the
    // client object.
    LRESULT Answer(WPARAM wParam, LPARAM lParam);
    // The window's message for a pending default action: true when it was
    // that one (and the action ran).
    bool RunPendingAction(UINT message, WPARAM wParam);

    // Tells listeners that the part showing `cell` took the focus / became
    // the selection, or that the parts changed (names, number).
    void Focused(std::size_t cell);
    void Selected(std::size_t cell) const;
    void Changed() const;

    // Cuts the object off; later questions are answered "disconnected".
    void Detach();

private:
    HWND hwnd_ = nullptr;
    CellAccessible* object_ = nullptr;
    std::u16string name_;
    bool tableRole_ = false;
    PartsSource parts_;
    ActionSink act_;
    // The part that has the focus while the window has it (the grid's cursor).
    std::optional<std::size_t> focusedCell_;

    friend class CellAccessible;
    long ChildOf(std::size_t cell) const;
};

// The private message that carries a default action to the window.
inline constexpr UINT kMsgAccessibleAction = WM_APP + 0x3A0;

}  // namespace tess
