#include "lib/win32/Dpi.h"

namespace tess {

namespace {

// The per-monitor functions came with Windows 10 1607: looked up, so that
// the program still starts on the older systems its manifest names.
template <class Function>
Function UserFunction(const char* name) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                  : nullptr;
}

}  // namespace

int SystemDpi() {
    static const int dpi = [] {
        HDC dc = GetDC(nullptr);
        const int found = dc ? GetDeviceCaps(dc, LOGPIXELSY) : kDesignDpi;
        if (dc) ReleaseDC(nullptr, dc);
        return found > 0 ? found : kDesignDpi;
    }();
    return dpi;
}

int WindowDpi(HWND window) {
    using ForWindow = UINT(WINAPI*)(HWND);
    static const ForWindow forWindow = UserFunction<ForWindow>("GetDpiForWindow");
    if (window && forWindow) {
        const UINT dpi = forWindow(window);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    return SystemDpi();
}

int SystemMetricForDpi(int index, int dpi) {
    using ForDpi = int(WINAPI*)(int, UINT);
    static const ForDpi forDpi = UserFunction<ForDpi>("GetSystemMetricsForDpi");
    if (forDpi) return forDpi(index, static_cast<UINT>(dpi));
    return MulDiv(GetSystemMetrics(index), dpi, SystemDpi());
}

void RescaleChildren(HWND parent, int oldDpi, int newDpi, std::initializer_list<FontSwap> swaps) {
    if (oldDpi == newDpi || oldDpi <= 0 || newDpi <= 0) return;
    auto rescale = [&](LONG v) { return MulDiv(v, newDpi, oldDpi); };
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r{};
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        if (lstrcmpiW(name, L"ComboBox") == 0) {
            // The window's height includes the list it drops down.
            SendMessageW(child, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&r));
        } else {
            GetWindowRect(child, &r);
        }
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
        const int left = rescale(r.left), top = rescale(r.top);
        SetWindowPos(child, nullptr, left, top, rescale(r.right) - left, rescale(r.bottom) - top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        const auto font = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
        for (const FontSwap& swap : swaps) {
            if (font && font == swap.from) {
                SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(swap.to), TRUE);
                break;
            }
        }
    }
}

HFONT RescaledFont(HFONT font, int from, int to) {
    LOGFONTW look{};
    if (!font || from <= 0 || !GetObjectW(font, sizeof look, &look)) return nullptr;
    look.lfHeight = MulDiv(look.lfHeight, to, from);
    look.lfWidth = MulDiv(look.lfWidth, to, from);
    return CreateFontIndirectW(&look);
}

void DeclarePerMonitorDpiAwareness() {
    using SetContext = BOOL(WINAPI*)(HANDLE);
    if (auto set = UserFunction<SetContext>("SetProcessDpiAwarenessContext")) {
        // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
        if (set(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4)))) return;
    }
    using SetAware = BOOL(WINAPI*)();
    if (auto set = UserFunction<SetAware>("SetProcessDPIAware")) set();
}

}  // namespace tess
