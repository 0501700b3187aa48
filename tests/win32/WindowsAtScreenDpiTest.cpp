// The search window and the PAD shown for real at the screen's DPI: their
// sizes are the 96-DPI ones scaled, and no label, button or box cuts its
// text. The ScreenDpi suites run again with the screen at 144 and 192 DPI.
#include <windows.h>
// after windows.h, which they need
#include <commctrl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DialogScript.h"
#include "LayoutCheck.h"
#include "TempFolder.h"
#include "WordBookWorld.h"
#include "app/Languages.h"
#include "app/MainWindowFixture.h"
#include "app/PadModel.h"
#include "app/win32/PadWindow.h"
#include "app/win32/SearchWindow.h"
#include "input/SmallTables.h"
#include "lib/win32/Dpi.h"
#include "platform/win32/Win32Platform.h"
#include "wordbook/FakeWordBookPort.h"
#include "wordbook/SearchWindowModel.h"
#include "wordbook/WordBookFile.h"

namespace tess {
namespace {

using ::testing::IsEmpty;

// The search window's controls (SearchWindow.cpp).
constexpr int kSearchBoxId = 1004, kSearchButtonId = 1005, kResultListId = 1007;
constexpr int kDetailForeignId = 1010, kDetailNoteId = 1014;

// One book in a scratch folder, searched in its Japanese field (the first
// choice), and what the window uses of the program.
class SearchWorld : public testing::WordBookWorld {
public:
    SearchWorld() {
        LoadDefaults(settings, platform);
        settings.DicSearchFlg = false;
        settings.SearchIndex = 3;
        WriteNewWordBook(platform, temp.At(u"b.utx"), u"曜日", u"", u"",
                         {WordEntry{u"วันพุธ", u"wan.pʰút", u"ワンプット", u"水曜日", u"週の半ば", u"", u""}});
        books.Attach(port, host);
        books.SetUp(u"タイ語", 222, temp.Path(), temp.At(u"dic"));
        books.LoadWordBook(u"b.utx");
    }
    SearchWindowContext Context() {
        return SearchWindowContext{
            platform, settings,   books, language, layouts, input, [](std::uint16_t, bool) {},
            [] {},    mainWindow, fields};
    }

    LanguageState language = ThaiLanguageState();
    RecordingMainWindowPort mainWindow;
};

// Handles what is queued, for up to `ms`, until `done` holds.
template <typename Done>
bool PumpUntil(Done done, DWORD ms = 3000) {
    const DWORD start = GetTickCount();
    do {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (done()) return true;
        Sleep(10);
    } while (GetTickCount() - start < ms);
    return done();
}

SIZE OuterSize(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return {r.right - r.left, r.bottom - r.top};
}

RECT PlaceIn(HWND control, HWND window) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// What the system sends a window dragged to a screen of `dpi`: the new DPI
// and its rectangle there, as large as `size` at the new DPI.
void DragToScreenOf(HWND window, int dpi, SIZE size) {
    RECT r{};
    GetWindowRect(window, &r);
    RECT suggested{r.left, r.top, r.left + size.cx, r.top + size.cy};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

TEST(ScreenDpiSearchWindow, ShutAndWithAHitsDetailsItIsTheDesignScaledWithNothingCut) {
    SearchWorld world;
    testing::DialogOwner owner;
    ShowSearchWindow(GetModuleHandleW(nullptr), owner.Handle(), world.Context());
    HWND window = FindWindowExW(nullptr, nullptr, L"TSearchFrm", nullptr);
    ASSERT_TRUE(window);
    const int dpi = WindowDpi(window);
    PumpUntil([] { return false; }, 100);

    SIZE size = OuterSize(window);
    EXPECT_EQ(size.cx, ScaleToDpi(640, dpi)) << "at " << dpi << " DPI";
    EXPECT_EQ(size.cy, ScaleToDpi(355, dpi)) << "at " << dpi << " DPI";
    EXPECT_THAT(testing::LayoutProblems(window), IsEmpty()) << "panel shut, at " << dpi << " DPI";

    // A search that finds the word, then a click on its row: the panel opens
    // below the list.
    HWND list = GetDlgItem(window, kResultListId);
    SetWindowTextW(GetDlgItem(window, kSearchBoxId), L"水曜日");
    SendMessageW(GetDlgItem(window, kSearchButtonId), BM_CLICK, 0, 0);
    ASSERT_TRUE(PumpUntil([list] { return ListView_GetItemCount(list) == 1; }));
    RECT row{};
    ASSERT_TRUE(ListView_GetItemRect(list, 0, &row, LVIR_BOUNDS));
    EXPECT_EQ(row.bottom - row.top, ScaleToDpi(kSearchRowHeight, dpi));

    ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    NMHDR click{list, static_cast<UINT_PTR>(kResultListId), static_cast<UINT>(NM_CLICK)};
    SendMessageW(window, WM_NOTIFY, kResultListId, reinterpret_cast<LPARAM>(&click));
    PumpUntil([] { return false; }, 100);
    ASSERT_TRUE(IsWindowVisible(GetDlgItem(window, kDetailForeignId)));
    // As much higher as at 96 DPI, scaled, unless the screen ends first: then
    // as high as the screen's work area, the list giving up rows.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor));
    const int workHeight = monitor.rcWork.bottom - monitor.rcWork.top;
    EXPECT_EQ(OuterSize(window).cy, std::min<int>(size.cy + ScaleToDpi(kDetailPanelGrowth, dpi), workHeight));
    RECT shown{};
    GetWindowRect(window, &shown);
    EXPECT_LE(shown.bottom, monitor.rcWork.bottom);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(window, kDetailNoteId)));
    EXPECT_THAT(testing::LayoutProblems(window), IsEmpty()) << "panel open, at " << dpi << " DPI";

    // Dragged to a screen of twice the DPI: the rectangle the system
    // suggests, the controls and the rows at that DPI, nothing cut.
    const int twice = 2 * dpi;
    DragToScreenOf(window, twice, {ScaleToDpi(640, twice), ScaleToDpi(355 + kDetailPanelGrowth, twice)});
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(OuterSize(window).cx, ScaleToDpi(640, twice));
    const RECT search = PlaceIn(GetDlgItem(window, kSearchButtonId), window);
    EXPECT_EQ(search.left, ScaleToDpi(468, twice));
    EXPECT_EQ(search.right - search.left, ScaleToDpi(70, twice));
    ASSERT_TRUE(ListView_GetItemRect(list, 0, &row, LVIR_BOUNDS));
    EXPECT_EQ(row.bottom - row.top, ScaleToDpi(kSearchRowHeight, twice));
    EXPECT_THAT(testing::LayoutProblems(window), IsEmpty()) << "dragged to " << twice << " DPI";

    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window));
}

TEST(ScreenDpiPadWindow, TheBandAndPagesAreTheDesignScaledWithNothingCut) {
    testing::DialogOwner main;
    HWND mainCheck = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | BS_AUTOCHECKBOX, 0, 0, 10, 10,
                                     main.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    PadWindow pad(GetModuleHandleW(nullptr), main.Handle(), mainCheck);
    ASSERT_TRUE(pad.CreateFrame());
    HWND window = GetParent(*pad.LineHandle());
    const int dpi = WindowDpi(window);
    // What the model gives a PAD when it is made and shown.
    ItemList sizes;
    for (int size = kPadFontSizeFirst; size <= kPadFontSizeLast; ++size)
        sizes.push_back(std::u16string(reinterpret_cast<const char16_t*>(std::to_wstring(size).c_str())));
    pad.SetSizeBoxItems(sizes);
    pad.SetSizeBoxText(u"18");
    pad.SetAutoPasteCheck(true);
    pad.SetClearCheck(true);
    pad.SetLineFont(FontLook{u"Tahoma", 222, kPadLineFontSize});
    pad.SetPageCaption(KeyboardPage::Romaji, u"タイ語ローマ字");
    pad.SetPageCaption(KeyboardPage::MsIme, u"MS IME");
    pad.SetPageCaption(KeyboardPage::Phonetic, u"発音記号");
    pad.PlaceWindow(kPadWindowWidth, kPadWindowHeight, std::nullopt);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    PumpUntil([] { return false; }, 100);

    const SIZE size = OuterSize(window);
    EXPECT_EQ(size.cx, ScaleToDpi(kPadWindowWidth, dpi)) << "at " << dpi << " DPI";
    EXPECT_EQ(size.cy, ScaleToDpi(kPadWindowHeight, dpi)) << "at " << dpi << " DPI";
    EXPECT_EQ(PlaceIn(*pad.LineHandle(), window).top, ScaleToDpi(9, dpi));
    // The transfer button's two lines ("転", "送") are checked one above the other.
    EXPECT_THAT(testing::LayoutProblems(window), IsEmpty()) << "at " << dpi << " DPI";

    // Dragged to a screen of twice the DPI: the band and the pages follow,
    // the line keeps its font's look at that DPI.
    const int twice = 2 * dpi;
    DragToScreenOf(window, twice, {ScaleToDpi(kPadWindowWidth, twice), ScaleToDpi(kPadWindowHeight, twice)});
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(PlaceIn(*pad.LineHandle(), window).top, ScaleToDpi(9, twice));
    EXPECT_EQ(PlaceIn(GetDlgItem(window, kIdPadPages), window).top, ScaleToDpi(59, twice));
    EXPECT_THAT(testing::LayoutProblems(window), IsEmpty()) << "dragged to " << twice << " DPI";
}

}  // namespace
}  // namespace tess
