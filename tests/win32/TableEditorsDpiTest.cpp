// The table editors and the tools' dialogs as they are drawn at the
// screen's DPI: every page of each shown with no text cut, no control over
// another and none outside the window (tests/win32/LayoutCheck.h). The
// suite runs at 96, 144 and 192 DPI (ctest wine.layout_144/192).
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DialogScript.h"
#include "HostWindow.h"
#include "LayoutCheck.h"
#include "TempFolder.h"
#include "lib/win32/Dpi.h"
#include "platform/win32/Win32Platform.h"
#include "settings/Settings.h"
#include "tables/win32/CandEditor.h"
#include "tables/win32/ListHtmlDialog.h"
#include "tables/win32/SymbolDbEditor.h"
#include "tables/win32/SymbolDbNewDialog.h"

namespace tess {
namespace {

using testing::DialogScript;
using testing::LayoutProblems;
using testing::PostKey;
using testing::ThreadDialog;

// A tab picked as a click would pick it: selected, and its parent told.
void PickTab(HWND dialog, HWND tabs, int index) {
    TabCtrl_SetCurSel(tabs, index);
    NMHDR header{tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(dialog, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

// The tab controls of `dialog`, in the order they were made.
std::vector<HWND> TabControls(HWND dialog) {
    std::vector<HWND> tabs;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32] = {};
        GetClassNameW(child, name, 32);
        if (std::wstring(name) == WC_TABCONTROLW) tabs.insert(tabs.begin(), child);
    }
    return tabs;
}

// What the check finds on each page of the dialog shown with `caption`:
// the first pages as it opens, then every other page of each tab control.
std::vector<std::string> ProblemsOnEveryPage(const std::u16string& caption) {
    HWND dialog = ThreadDialog(caption);
    if (!dialog) return {"no dialog " + testing::Utf8(caption) + " shows"};
    std::vector<std::string> problems = LayoutProblems(dialog);
    for (HWND tabs : TabControls(dialog)) {
        const int count = TabCtrl_GetItemCount(tabs);
        for (int page = 1; page < count; ++page) {
            PickTab(dialog, tabs, page);
            for (std::string& problem : LayoutProblems(dialog))
                problems.push_back("page " + std::to_string(page) + ": " + problem);
        }
        PickTab(dialog, tabs, 0);
    }
    return problems;
}

// One problem a line, for a failure's message.
std::string Lines(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& problem : problems) out += "\n  " + problem;
    return out;
}

struct Case {
    const char* name;
    std::u16string caption;
    std::function<void(HWND owner, Platform& platform, const std::u16string& folder)> run;
};

const Case kCases[] = {
    {"symbol DB editor", kSymbolDbEditorCaption,
     [](HWND owner, Platform& platform, const std::u16string& folder) {
         SymbolDbEditor model(platform, folder, false, THAI_CHARSET, u"Tahoma");
         RunSymbolDbEditor(owner, model);
     }},
    {"new symbol DB", kNewSymbolDbCaption,
     [](HWND owner, Platform& platform, const std::u16string& folder) {
         NewSymbolDbDialog model(platform, folder);
         RunNewSymbolDbDialog(owner, model);
     }},
    {"candidate editor", kCandEditorCaption,
     [](HWND owner, Platform& platform, const std::u16string& folder) {
         CandEditor model(platform, folder, false, THAI_CHARSET, u"Tahoma");
         RunCandEditor(owner, model);
     }},
    {"new candidate file", kNewCandCaption,
     [](HWND owner, Platform& platform, const std::u16string& folder) {
         NewCandDialog model(platform, folder);
         RunNewCandDialog(owner, model);
     }},
    {"list HTML tool", kListHtmlTitle,
     [](HWND owner, Platform& platform, const std::u16string& folder) {
         Settings settings;
         ListHtmlModel model(platform, settings, folder, folder);
         RunListHtmlDialog(owner, model);
     }},
};

TEST(ScreenDpiTableEditors, EveryPageFitsItsTextsAtTheScreensDpi) {
    HostWindow owner;
    Win32Platform platform;
    testing::TempFolder folder;
    const int dpi = WindowDpi(owner.Handle());
    for (const Case& c : kCases) {
        std::vector<std::string> problems;
        DialogScript script({[&] {
            problems = ProblemsOnEveryPage(c.caption);
            PostKey(ThreadDialog(c.caption), VK_ESCAPE);
        }});
        c.run(owner.Handle(), platform, folder.Path());
        EXPECT_TRUE(script.RanToTheEnd()) << c.name;
        EXPECT_FALSE(script.LeftOpen()) << c.name;
        EXPECT_TRUE(problems.empty()) << c.name << " at " << dpi << " DPI:" << Lines(problems);
    }
}

// The symbol DB editor can be made smaller only down to its first size,
// which is a size at 96 DPI: at any other it is scaled as the window is,
// though never taller than the work area (the list shows fewer rows).
TEST(ScreenDpiTableEditors, TheSymbolDbEditorKeepsItsFirstSizeAsItsSmallest) {
    HostWindow owner;
    Win32Platform platform;
    testing::TempFolder folder;
    SymbolDbEditor model(platform, folder.Path(), false, THAI_CHARSET, u"Tahoma");
    SIZE outer{}, smallest{};
    int dpi = 0;
    DialogScript script({[&] {
        HWND editor = ThreadDialog(kSymbolDbEditorCaption);
        dpi = WindowDpi(editor);
        outer = testing::OuterSize(editor);
        MINMAXINFO info{};
        SendMessageW(editor, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        smallest = {info.ptMinTrackSize.x, info.ptMinTrackSize.y};
        PostKey(editor, VK_ESCAPE);
    }});
    RunSymbolDbEditor(owner.Handle(), model);
    ASSERT_TRUE(script.RanToTheEnd());
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_EQ(outer.cx, ScaleToDpi(700, dpi));
    EXPECT_EQ(outer.cy, std::min(ScaleToDpi(640, dpi), static_cast<int>(work.bottom - work.top)));
    EXPECT_EQ(smallest.cx, outer.cx);
    EXPECT_EQ(smallest.cy, outer.cy);
}

// The first child of `dialog` of the window class `name`.
HWND ChildOfClass(HWND dialog, const wchar_t* name) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t found[64] = {};
        GetClassNameW(child, found, 64);
        if (lstrcmpiW(found, name) == 0) return child;
    }
    return nullptr;
}

// An editor taken to a screen of another DPI: the window takes the
// rectangle the system proposes, the list's columns and the tabs follow the
// new DPI, and the check still finds nothing on any page.
TEST(ScreenDpiTableEditors, AnEditorTakenToAScreenOfAnotherDpiIsLaidOutForIt) {
    HostWindow owner;
    Win32Platform platform;
    testing::TempFolder folder;
    const int dpi = WindowDpi(owner.Handle());
    // To a screen of 96 DPI, or from one to 120: the window fits the test's
    // screen at both.
    const int moved = dpi == 96 ? 120 : 96;
    for (const Case& c : kCases) {
        if (c.caption != kSymbolDbEditorCaption && c.caption != kCandEditorCaption) continue;
        std::vector<std::string> problems;
        RECT suggested{}, now{};
        int column = 0, tabsTop = 0;
        DialogScript script({[&] {
            HWND editor = ThreadDialog(c.caption);
            // As the system proposes: the client area scaled, the frame as
            // it is (Wine draws it for the screen's DPI still).
            RECT client{};
            GetClientRect(editor, &client);
            GetWindowRect(editor, &suggested);
            suggested.right += MulDiv(client.right, moved, dpi) - client.right;
            suggested.bottom += MulDiv(client.bottom, moved, dpi) - client.bottom;
            SendMessageW(editor, WM_DPICHANGED, MAKEWPARAM(moved, moved),
                         reinterpret_cast<LPARAM>(&suggested));
            GetWindowRect(editor, &now);
            // No smaller than the window allows itself to be at the new DPI.
            MINMAXINFO info{};
            SendMessageW(editor, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
            suggested.right = std::max(suggested.right, suggested.left + info.ptMinTrackSize.x);
            suggested.bottom = std::max(suggested.bottom, suggested.top + info.ptMinTrackSize.y);
            column = ListView_GetColumnWidth(ChildOfClass(editor, WC_LISTVIEWW), 1);
            RECT tabs{};
            GetWindowRect(ChildOfClass(editor, WC_TABCONTROLW), &tabs);
            MapWindowPoints(nullptr, editor, reinterpret_cast<POINT*>(&tabs), 2);
            tabsTop = tabs.top;
            problems = ProblemsOnEveryPage(c.caption);
            PostKey(editor, VK_ESCAPE);
        }});
        c.run(owner.Handle(), platform, folder.Path());
        ASSERT_TRUE(script.RanToTheEnd()) << c.name;
        EXPECT_TRUE(EqualRect(&now, &suggested)) << c.name;
        EXPECT_EQ(column, ScaleToDpi(80, moved)) << c.name;  // "Unicode"
        const int tabsTopAt96 = c.caption == kSymbolDbEditorCaption ? 214 : 72;
        EXPECT_NEAR(tabsTop, ScaleToDpi(tabsTopAt96, moved), 1) << c.name;
        EXPECT_TRUE(problems.empty())
            << c.name << " moved from " << dpi << " to " << moved << ":" << Lines(problems);
    }
}

}  // namespace
}  // namespace tess
