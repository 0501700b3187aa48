// The dialog keys of the windows that are no dialogs, under Wine: Tab walks
// the visible, enabled stops in creation order, into the page a tab control
// holds, and round; Shift+Tab walks back; the arrows choose within a group
// of radio buttons; Esc closes a window marked for it and no other.
#include <gtest/gtest.h>
#include <windows.h>

#include "HostWindow.h"
#include "lib/win32/Win32Helpers.h"

namespace tess {
namespace {

MSG KeyDown(HWND hwnd, WPARAM key) {
    MSG msg{};
    msg.hwnd = hwnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    return msg;
}

HWND Child(HWND parent, const wchar_t* windowClass, DWORD style) {
    return CreateWindowExW(0, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 50, 20, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

// Shift held or not, as the thread's key state tells HandleNavigationKey.
void HoldShift(bool held) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = held ? 0x80 : 0;
    SetKeyboardState(keys);
}

TEST(NavigationKeys, TabWalksTheStopsInOrderIntoATabControlsPageAndRound) {
    HostWindow host;
    ShowWindow(host.Handle(), SW_SHOW);
    HWND first = Child(host.Handle(), L"EDIT", WS_TABSTOP | ES_MULTILINE);
    HWND label = Child(host.Handle(), L"STATIC", 0);  // no stop
    HWND hidden = Child(host.Handle(), L"BUTTON", WS_TABSTOP);
    ShowWindow(hidden, SW_HIDE);
    HWND disabled = Child(host.Handle(), L"BUTTON", WS_TABSTOP | WS_DISABLED);
    HWND tabs = Child(host.Handle(), L"SysTabControl32", WS_TABSTOP);
    HWND page = Child(tabs, L"STATIC", 0);  // a page standing in the tab control
    HWND inPage = Child(page, L"BUTTON", WS_TABSTOP);
    ASSERT_TRUE(first && label && hidden && disabled && tabs && page && inPage);

    HoldShift(false);
    SetFocus(first);
    for (HWND expected : {tabs, inPage, first}) {
        EXPECT_TRUE(HandleNavigationKey(KeyDown(GetFocus(), VK_TAB)));
        EXPECT_EQ(GetFocus(), expected);
    }
    HoldShift(true);
    EXPECT_TRUE(HandleNavigationKey(KeyDown(GetFocus(), VK_TAB)));
    EXPECT_EQ(GetFocus(), inPage);
    HoldShift(false);

    // Other keys are the controls' own.
    EXPECT_FALSE(HandleNavigationKey(KeyDown(GetFocus(), VK_RETURN)));
}

TEST(NavigationKeys, ArrowsMoveThroughARadioGroupAndChoose) {
    HostWindow host;
    ShowWindow(host.Handle(), SW_SHOW);
    HWND first = Child(host.Handle(), L"BUTTON", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP);
    HWND second = Child(host.Handle(), L"BUTTON", BS_AUTORADIOBUTTON);
    HWND after = Child(host.Handle(), L"BUTTON", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP);
    SendMessageW(first, BM_SETCHECK, BST_CHECKED, 0);
    SetFocus(first);

    EXPECT_TRUE(HandleNavigationKey(KeyDown(first, VK_DOWN)));
    EXPECT_EQ(GetFocus(), second);
    EXPECT_EQ(SendMessageW(second, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(first, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    // The group ends where the next begins: Down wraps round inside it.
    EXPECT_TRUE(HandleNavigationKey(KeyDown(second, VK_DOWN)));
    EXPECT_EQ(GetFocus(), first);
    EXPECT_EQ(SendMessageW(after, BM_GETCHECK, 0, 0), BST_UNCHECKED);

    // An arrow in any other control is the control's own.
    HWND edit = Child(host.Handle(), L"EDIT", WS_TABSTOP);
    SetFocus(edit);
    EXPECT_FALSE(HandleNavigationKey(KeyDown(edit, VK_DOWN)));
}

TEST(NavigationKeys, EscClosesOnlyAWindowMarkedForIt) {
    HostWindow plain, marked;
    HWND inPlain = Child(plain.Handle(), L"EDIT", WS_TABSTOP);
    HWND inMarked = Child(marked.Handle(), L"EDIT", WS_TABSTOP);
    ShowWindow(plain.Handle(), SW_SHOW);
    SetFocus(inPlain);
    EXPECT_FALSE(HandleNavigationKey(KeyDown(inPlain, VK_ESCAPE)));

    MarkClosedByEscape(marked.Handle());
    ShowWindow(marked.Handle(), SW_SHOW);
    SetActiveWindow(marked.Handle());
    SetFocus(inMarked);
    ASSERT_EQ(GetFocus(), inMarked);
    EXPECT_TRUE(HandleNavigationKey(KeyDown(inMarked, VK_ESCAPE)));
    MSG msg;
    bool closing = false;
    // Only WM_CLOSE is looked for: a WM_PAINT nobody answers would come back for ever.
    while (PeekMessageW(&msg, marked.Handle(), WM_CLOSE, WM_CLOSE, PM_REMOVE)) closing = true;
    EXPECT_TRUE(closing);
}

}  // namespace
}  // namespace tess
