// A dialog run by RunModalDialog: Escape closes it as cancelled unless its
// own procedure answers IDCANCEL itself.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DialogScript.h"
#include "HostWindow.h"
#include "LayoutCheck.h"
#include "lib/win32/Dpi.h"
#include "lib/win32/ModalDialog.h"

namespace tess {
namespace {

using testing::DialogScript;
using testing::PostKey;
using testing::ThreadDialog;

constexpr char16_t kCaption[] = u"ModalDialogTest";

// Answers nothing, but keeps the parameter it was run with.
INT_PTR CALLBACK SilentProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (int* seen = DialogState<int>(dialog, message, lParam); seen && message == WM_INITDIALOG) ++*seen;
    return FALSE;
}

// Ends with 7 when asked to cancel.
INT_PTR CALLBACK OwnCancelProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 7);
        return TRUE;
    }
    return FALSE;
}

TEST(RunModalDialog, EscapeEndsADialogWhoseProcedureLeavesItAlone) {
    HostWindow owner;
    int initialised = 0;
    DialogScript script({[] { PostKey(ThreadDialog(kCaption), VK_ESCAPE); }});
    EXPECT_EQ(RunModalDialog(owner.Handle(), kCaption, &SilentProc, reinterpret_cast<LPARAM>(&initialised)),
              IDCANCEL);
    EXPECT_TRUE(script.RanToTheEnd());
    EXPECT_FALSE(script.LeftOpen());
    EXPECT_EQ(initialised, 1);  // the procedure got its own parameter
}

TEST(RunModalDialog, AProcedureThatAnswersCancelKeepsItsOwnResult) {
    HostWindow owner;
    DialogScript script({[] { PostKey(ThreadDialog(kCaption), VK_ESCAPE); }});
    EXPECT_EQ(RunModalDialog(owner.Handle(), kCaption, &OwnCancelProc, 0), 7);
    EXPECT_TRUE(script.RanToTheEnd());
    EXPECT_FALSE(script.LeftOpen());
}

// Two labels and a button at 96-DPI places: one label too narrow for its
// words when `cramped`.
struct PlacedDialog {
    bool cramped = false;
    RECT label{}, button{};
    std::vector<std::string> problems;
};

INT_PTR CALLBACK PlacingProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    auto* state = DialogState<PlacedDialog>(dialog, message, lParam);
    if (message != WM_INITDIALOG || !state) return FALSE;
    PlaceDialog(dialog, 300, 160);
    HWND label = AddDialogControl(dialog, L"STATIC", u"単語帳のプロパティ", SS_LEFT, 101, 10, 10,
                                  state->cramped ? 30 : 200, 16);
    AddDialogControl(dialog, L"STATIC", u"グループ名", SS_LEFT, 102, 10, 40, 200, 16);
    HWND button = AddDialogControl(dialog, L"BUTTON", u"ｷｬﾝｾﾙ", BS_PUSHBUTTON, IDCANCEL, 190, 90, 96, 26);
    GetWindowRect(label, &state->label);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&state->label), 2);
    GetWindowRect(button, &state->button);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&state->button), 2);
    return TRUE;
}

// Run at 96, 144 and 192 DPI (the ctest runs this suite with the screen at each).
TEST(ScreenDpiModalDialog, ControlsArePlacedAtTheDialogsDpiAndTheCheckSeesCutText) {
    HostWindow owner;
    for (const bool cramped : {false, true}) {
        PlacedDialog state;
        state.cramped = cramped;
        DialogScript script({[&state] {
            state.problems = testing::LayoutProblems(ThreadDialog(kCaption));
            PostKey(ThreadDialog(kCaption), VK_ESCAPE);
        }});
        RunModalDialog(owner.Handle(), kCaption, &PlacingProc, reinterpret_cast<LPARAM>(&state));
        EXPECT_TRUE(script.RanToTheEnd());
        const int dpi = WindowDpi(owner.Handle());
        EXPECT_EQ(state.button.left, ScaleToDpi(190, dpi)) << dpi;
        EXPECT_EQ(state.button.right, ScaleToDpi(286, dpi)) << dpi;
        EXPECT_EQ(state.button.bottom, ScaleToDpi(116, dpi)) << dpi;
        if (cramped) {
            EXPECT_THAT(state.problems, ::testing::ElementsAre(::testing::HasSubstr("単語帳のプロパティ")));
        } else {
            EXPECT_THAT(state.problems, ::testing::IsEmpty()) << "at " << dpi << " DPI";
        }
    }
}

}  // namespace
}  // namespace tess
