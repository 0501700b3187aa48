// Checks a window's controls as a user at any DPI would look at them: every
// control's text fits its client area, measured with the control's own font;
// no visible control overlaps a sibling (a group box or tab control holds
// others and a page lies on its tab control: those may); nothing lies
// outside its parent's client area. One line per problem, naming the
// control by its class, id and text, so a failure says what to mend.
//
//     EXPECT_THAT(LayoutProblems(dialog), ::testing::IsEmpty());
#pragma once

#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tess::testing {

namespace layout_check {

inline std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

inline std::wstring TextOf(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

inline std::string Narrow(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

inline std::string Name(HWND hwnd) {
    return Narrow(ClassOf(hwnd)) + " #" + std::to_string(GetDlgCtrlID(hwnd)) + " \"" + Narrow(TextOf(hwnd)) +
           "\"";
}

// The text as drawn: "&" marks an access key and "&&" stands for itself.
inline std::wstring WithoutAccessMarks(const std::wstring& text) {
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// The size `text` takes in `hwnd`'s font; `wrapWidth` > 0 wraps at words.
inline SIZE TextSize(HWND hwnd, const std::wstring& text, int wrapWidth = 0) {
    HDC dc = GetDC(hwnd);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    RECT r{0, 0, wrapWidth > 0 ? wrapWidth : 0, 0};
    const UINT flags = DT_CALCRECT | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, flags);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return {r.right - r.left, std::max<LONG>(r.bottom - r.top, metrics.tmHeight)};
}

inline RECT ClientOf(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return r;
}

// `hwnd`'s rectangle in its parent's client coordinates.
inline RECT PlaceOf(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

inline void CheckText(HWND hwnd, std::vector<std::string>& problems) {
    const std::wstring cls = ClassOf(hwnd);
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    const RECT client = ClientOf(hwnd);
    const int width = client.right - client.left, height = client.bottom - client.top;
    auto report = [&](const SIZE& need, int roomX, int roomY) {
        if (need.cx > roomX || need.cy > roomY) {
            problems.push_back(Name(hwnd) + ": text needs " + std::to_string(need.cx) + "x" +
                               std::to_string(need.cy) + ", has " + std::to_string(roomX) + "x" +
                               std::to_string(roomY));
        }
    };
    if (_wcsicmp(cls.c_str(), L"Button") == 0) {
        const LONG type = style & BS_TYPEMASK;
        if (type == BS_OWNERDRAW) return;
        const std::wstring text = WithoutAccessMarks(TextOf(hwnd));
        if (text.empty()) return;
        if (type == BS_GROUPBOX) {
            report(TextSize(hwnd, text), width - 16, height);
        } else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                   type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE) {
            // The box, the gap after it, then the text.
            const int box = GetSystemMetrics(SM_CXMENUCHECK) + 3;
            if (style & BS_MULTILINE) {
                report(TextSize(hwnd, text, width - box), width - box, height);
            } else {
                report(TextSize(hwnd, text), width - box, height);
            }
        } else if (style & BS_MULTILINE) {
            // Its lines (its own breaks, then at words) must all show.
            report(TextSize(hwnd, text, width - 6), width - 6, height - 4);
        } else {
            // A push button's frame and focus rectangle take a few pixels each side.
            report(TextSize(hwnd, text), width - 6, height - 4);
        }
    } else if (_wcsicmp(cls.c_str(), L"Static") == 0) {
        const LONG type = style & SS_TYPEMASK;
        if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP) return;
        if (style & (SS_ENDELLIPSIS | SS_PATHELLIPSIS | SS_WORDELLIPSIS)) return;  // cut on purpose
        const std::wstring raw = TextOf(hwnd);
        const std::wstring text = (style & SS_NOPREFIX) ? raw : WithoutAccessMarks(raw);
        if (text.empty()) return;
        if (type == SS_LEFTNOWORDWRAP) {
            report(TextSize(hwnd, text), width, height);
        } else {
            // A label wraps at words: all its lines must show.
            const SIZE need = TextSize(hwnd, text, std::max(width, 1));
            report(need, std::max<int>(width, need.cx), height);
            // A word wider than the label is cut even when wrapped.
            if (need.cx > width) report(need, width, height);
        }
    } else if (_wcsicmp(cls.c_str(), L"Edit") == 0) {
        // One line of the edit's font must show whole; the text itself scrolls.
        if (style & ES_MULTILINE) return;
        report(TextSize(hwnd, L"Ag"), width, height);
    } else if (_wcsicmp(cls.c_str(), WC_COMBOBOXW) == 0) {
        const std::wstring text = TextOf(hwnd);
        if ((style & 0x3) != CBS_DROPDOWNLIST || text.empty()) return;
        // The text beside the drop-down arrow, with the field's margins.
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        if (!GetComboBoxInfo(hwnd, &info)) return;
        const RECT item = info.rcItem;
        report(TextSize(hwnd, text), item.right - item.left, item.bottom - item.top + 2);
    }
}

// Whether two visible siblings may overlap: one holds the other (a group
// box around its buttons, a tab control under its pages), or either is a
// control that draws nothing of its own there (a hidden helper).
inline bool MayOverlap(HWND a, HWND b) {
    auto holds = [](HWND holder) {
        const std::wstring cls = ClassOf(holder);
        if (_wcsicmp(cls.c_str(), WC_TABCONTROLW) == 0) return true;
        if (_wcsicmp(cls.c_str(), L"Button") == 0 &&
            (GetWindowLongW(holder, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX)
            return true;
        return false;
    };
    return holds(a) || holds(b);
}

inline bool Overlap(const RECT& a, const RECT& b) {
    RECT both{};
    return IntersectRect(&both, &a, &b) != FALSE;
}

inline void CheckChildren(HWND parent, std::vector<std::string>& problems) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowVisible(child)) children.push_back(child);
    }
    const RECT room = ClientOf(parent);
    const bool parentIsCombo = _wcsicmp(ClassOf(parent).c_str(), WC_COMBOBOXW) == 0;
    for (size_t i = 0; i < children.size(); ++i) {
        HWND child = children[i];
        const RECT place = PlaceOf(child);
        if (place.right - place.left <= 1 && place.bottom - place.top <= 1) continue;  // a hidden helper
        if (!parentIsCombo) {
            CheckText(child, problems);
            if (place.left < room.left || place.top < room.top || place.right > room.right ||
                place.bottom > room.bottom) {
                problems.push_back(Name(child) + ": outside its parent " + Name(parent));
            }
            for (size_t j = i + 1; j < children.size(); ++j) {
                const RECT other = PlaceOf(children[j]);
                if (Overlap(place, other) && !MayOverlap(child, children[j])) {
                    problems.push_back(Name(child) + ": overlaps " + Name(children[j]));
                }
            }
        }
        CheckChildren(child, problems);
    }
}

}  // namespace layout_check

// Every problem found in `window`'s visible controls, at whatever DPI the
// test runs at.
inline std::vector<std::string> LayoutProblems(HWND window) {
    std::vector<std::string> problems;
    layout_check::CheckChildren(window, problems);
    return problems;
}

}  // namespace tess::testing
