// The main window's controls as Windows draws them, under Wine: the input
// method of the two areas and the transfer mode display's text.
#include <windows.h>

#include <imm.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Languages.h"
#include "app/MainLayout.h"
#include "app/win32/MainControls.h"
#include "lib/win32/GdiTextMeasurer.h"
#include "lib/win32/Win32Helpers.h"
#include "transfer/TransferModes.h"
#include "HostWindow.h"
#include "LayoutCheck.h"
#include "lib/win32/Dpi.h"

namespace tess {
namespace {

bool HasInputContext(HWND control) {
    HIMC context = ImmGetContext(control);
    if (context) ImmReleaseContext(control, context);
    return context != nullptr;
}

TEST(MainControls, BothInputAreasHaveTheInputMethodDisabled) {
    HostWindow host;
    ASSERT_TRUE(host.Handle());
    // An edit control of its own has the system's input context, which a
    // Japanese input method would compose romaji into.
    HWND plain = CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 10, 10, host.Handle(), nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(HasInputContext(plain));

    MainControls controls;
    CreateMainControls(host.Handle(), GetModuleHandleW(nullptr), controls);
    EXPECT_FALSE(HasInputContext(controls.foreignArea));
    EXPECT_FALSE(HasInputContext(controls.phoneticArea));
    // Japanese fields keep theirs.
    EXPECT_TRUE(HasInputContext(controls.fontBox));
}

TEST(ImeModes, EachModeGivesTheControlItsInputMethodState) {
    HostWindow host;
    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 10, 10, host.Handle(), nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    SetImeMode(edit, ImeMode::Disabled);
    EXPECT_FALSE(HasInputContext(edit));
    // A field that was disabled gets its input method back for Japanese.
    SetImeMode(edit, ImeMode::Hiragana);
    EXPECT_TRUE(HasInputContext(edit));
    SetImeMode(edit, ImeMode::Closed);
    EXPECT_TRUE(HasInputContext(edit));
}

TEST(ModeDisplay, EveryModeTextFitsItsBoxInEveryLanguage) {
    GdiTextMeasurer measurer;
    for (const LanguageRow& row : LanguageRows()) {
        for (int mode : kTransferModes) {
            const std::u16string text = TransferModeDisplay(mode, row.name);
            SCOPED_TRACE(mode);
            const int size = ModeDisplayFontSize(measurer, text);
            EXPECT_GE(size, kModeDisplaySmallestSize);
            EXPECT_LE(measurer.Measure(128, kModeDisplayFont, size, text).width,
                      kModeDisplayTextRoom);
        }
    }
}

// The top bar and the panes as a user sees them at the screen's DPI (the
// suite runs at 96, 144 and 192): every caption and box text whole, in the
// longest texts the boxes are given, no control over another.
TEST(ScreenDpiMainControls, EveryControlShowsItsTextWholeAndNoneOverlaps) {
    HostWindow host;
    ASSERT_TRUE(host.Handle());
    const int dpi = WindowDpi(host.Handle());
    // The controls stand on a panel of the main window's first size at the
    // screen's DPI: a child, which no screen size limits.
    HWND panel = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, ScaleToDpi(840, dpi),
                                 ScaleToDpi(650, dpi), host.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    MainControls controls;
    CreateMainControls(panel, GetModuleHandleW(nullptr), controls);
    EXPECT_EQ(controls.dpi, dpi);
    SetComboText(controls.fontBox, u"Noto Sans Thai");
    SetComboText(controls.sizeBox, u"18");
    FillCombo(controls.modeBox, {InputModeItems().begin(), InputModeItems().end()});
    ShowWindow(host.Handle(), SW_SHOWNOACTIVATE);
    RECT client{};
    GetClientRect(panel, &client);
    const int width = ScaleFromDpi(client.right, dpi), height = ScaleFromDpi(client.bottom, dpi);
    PaneSizes sizes;
    sizes.inputHeight = InitialInputHeight(height, StatusBarHeight(controls), sizes.lowerHeight);
    PlaceMainControls(controls, LayOutMainWindow(width, height, StatusBarHeight(controls), sizes));
    // The function keys keep their 96-DPI proportions.
    RECT key{};
    GetWindowRect(controls.functionButtons[0], &key);
    EXPECT_EQ(key.right - key.left, ScaleToDpi(47, dpi));
    EXPECT_EQ(key.bottom - key.top, ScaleToDpi(62, dpi));
    for (int item = 0; item < static_cast<int>(InputModeItems().size()); ++item) {
        SendMessageW(controls.modeBox, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
        EXPECT_THAT(testing::LayoutProblems(panel), ::testing::IsEmpty())
            << "at " << dpi << " DPI, mode item " << item;
    }
}

// The mode display fits its text at the screen's DPI as at 96: the text is
// measured as the window draws it and fitted in the box's 96-DPI room.
TEST(ScreenDpiModeDisplay, EveryModeTextFitsItsBoxInEveryLanguage) {
    const int dpi = SystemDpi();
    GdiTextMeasurer measurer(dpi);
    HDC dc = GetDC(nullptr);
    for (const LanguageRow& row : LanguageRows()) {
        for (int mode : kTransferModes) {
            const std::u16string text = TransferModeDisplay(mode, row.name);
            SCOPED_TRACE(mode);
            const int size = ModeDisplayFontSize(measurer, text);
            HFONT font = CreatePointFont(kModeDisplayFont, 128, size, false, dpi);
            HGDIOBJ old = SelectObject(dc, font);
            SIZE extent{};
            GetTextExtentPoint32W(dc, W(text), static_cast<int>(text.size()), &extent);
            SelectObject(dc, old);
            DeleteObject(font);
            EXPECT_LE(extent.cx, ScaleToDpi(kModeDisplayTextRoom, dpi)) << "at " << dpi << " DPI";
        }
    }
    ReleaseDC(nullptr, dc);
}

}  // namespace
}  // namespace tess
