// The drawn keyboards as a screen reader finds them under Wine: the window
// hands out its accessible object for WM_GETOBJECT, the object lists every
// key with its name, role, state and place, hit-tests and presses a key, and
// answers "disconnected" once the window is gone.
#include <gtest/gtest.h>
#include <windows.h>
// after windows.h, which it needs
#include <oleacc.h>

#include <optional>
#include <string>

#include "HostWindow.h"
#include "input/AccessibleParts.h"
#include "input/win32/KeyboardView.h"
#include "platform/win32/Win32Platform.h"

namespace tess {
namespace {

VARIANT Child(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

std::u16string Take(BSTR text) {
    std::u16string s =
        text ? std::u16string(reinterpret_cast<const char16_t*>(text), SysStringLen(text)) : u"";
    SysFreeString(text);
    return s;
}

std::u16string NameOf(IAccessible* acc, long id) {
    BSTR name = nullptr;
    acc->get_accName(Child(id), &name);
    return Take(name);
}

long NumberOf(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), IAccessible* acc, long id) {
    VARIANT out;
    VariantInit(&out);
    if (FAILED((acc->*get)(Child(id), &out)) || out.vt != VT_I4) return -1;
    return out.lVal;
}

void PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

class KeyboardAccessibility : public ::testing::Test {
protected:
    void SetUp() override {
        CoInitialize(nullptr);
        LoadDefaults(settings, platform);
        keyboard.emplace(390, 254, 222, settings, platform);
        ASSERT_TRUE(KeyboardView::Register(GetModuleHandleW(nullptr)));
        view.emplace();
        ASSERT_TRUE(view->Create(host.Handle(), 7));
        MoveWindow(view->Handle(), 10, 20, 390, 254, FALSE);
        view->Show(&*keyboard, keyboard->Background(), nullptr, 0, std::nullopt);
        view->SetClickHandler([this](std::size_t cell) { clicked = cell; });
        view->SetAccessibleParts(u"MS IME キーボード",
                                 [this] { return MsImeKeyboardAccess(*keyboard, names); });
        ShowWindow(host.Handle(), SW_SHOWNOACTIVATE);
        ASSERT_EQ(AccessibleObjectFromWindow(view->Handle(), static_cast<DWORD>(OBJID_CLIENT),
                                             __uuidof(IAccessible), reinterpret_cast<void**>(&acc)),
                  S_OK);
        ASSERT_TRUE(acc);
    }
    void TearDown() override {
        if (acc) acc->Release();
        CoUninitialize();
    }
    // The child of this name, 0 when none has it.
    long ChildNamed(std::u16string_view name) {
        long count = 0;
        acc->get_accChildCount(&count);
        for (long id = 1; id <= count; ++id)
            if (NameOf(acc, id) == name) return id;
        return 0;
    }

    Win32Platform platform;
    Settings settings;
    NameTable names{{u'\u0E45', u"ラクカンヤーオ", u"LAKKHANGYAO", 0, u""}};
    std::optional<MsImeKeyboard> keyboard;
    HostWindow host;
    std::optional<KeyboardView> view;
    IAccessible* acc = nullptr;
    std::optional<std::size_t> clicked;
};

TEST_F(KeyboardAccessibility, EveryKeyIsAChildWithItsNameRoleAndPlace) {
    long count = 0;
    ASSERT_EQ(acc->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 48);  // 47 keys and CAPS
    EXPECT_EQ(NameOf(acc, CHILDID_SELF), u"MS IME キーボード");
    EXPECT_EQ(NumberOf(&IAccessible::get_accRole, acc, CHILDID_SELF), ROLE_SYSTEM_GROUPING);

    const long key = ChildNamed(u"ๅ ラクカンヤーオ");
    ASSERT_NE(key, 0);
    EXPECT_EQ(NumberOf(&IAccessible::get_accRole, acc, key), ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(NumberOf(&IAccessible::get_accState, acc, key) & STATE_SYSTEM_UNAVAILABLE, 0);
    BSTR description = nullptr;
    acc->get_accDescription(Child(key), &description);
    EXPECT_EQ(Take(description), u"「1」のキー");

    // Where the key is drawn, on the screen; and what is there is that key.
    const KeyCell& cell = keyboard->KeyButton(1);
    POINT origin{cell.rect.left, cell.rect.top};
    ClientToScreen(view->Handle(), &origin);
    long x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(acc->accLocation(&x, &y, &w, &h, Child(key)), S_OK);
    EXPECT_EQ((std::vector<long>{x, y, w, h}),
              (std::vector<long>{origin.x, origin.y, cell.rect.width, cell.rect.height}));
    VARIANT hit;
    VariantInit(&hit);
    ASSERT_EQ(acc->accHitTest(x + w / 2, y + h / 2, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, key);
}

TEST_F(KeyboardAccessibility, TheDefaultActionPressesTheKeyAndCapsReadsAsPressed) {
    const long key = ChildNamed(u"ๅ ラクカンヤーオ");
    ASSERT_NE(key, 0);
    ASSERT_EQ(acc->accDoDefaultAction(Child(key)), S_OK);
    PumpMessages();
    ASSERT_TRUE(clicked);
    EXPECT_EQ(keyboard->Cells()[*clicked].kind, CellKind::KeyButton);
    EXPECT_EQ(keyboard->Cells()[*clicked].index, 1);

    const long caps = ChildNamed(u"CAPS");
    ASSERT_NE(caps, 0);
    EXPECT_EQ(NumberOf(&IAccessible::get_accState, acc, caps) & STATE_SYSTEM_PRESSED, 0);
    keyboard->SetCaps(true);
    EXPECT_NE(NumberOf(&IAccessible::get_accState, acc, caps) & STATE_SYSTEM_PRESSED, 0);
    // The key is read as what it types now.
    EXPECT_EQ(ChildNamed(u"ๅ ラクカンヤーオ"), 0);
    EXPECT_EQ(NameOf(acc, key), keyboard->KeyButton(1).text);
}

TEST_F(KeyboardAccessibility, AClientHoldingTheObjectAfterTheWindowWentIsToldItIsDisconnected) {
    view.reset();  // destroys the window
    long count = 0;
    EXPECT_EQ(acc->get_accChildCount(&count), RPC_E_DISCONNECTED);
    BSTR name = nullptr;
    EXPECT_EQ(acc->get_accName(Child(1), &name), RPC_E_DISCONNECTED);
    EXPECT_EQ(name, nullptr);
}

}  // namespace
}  // namespace tess
