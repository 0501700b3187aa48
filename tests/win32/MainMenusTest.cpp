// The main window's menu bar: the items a function key also runs name the
// key after a tab, as Windows menus do, and no other item names one.
#include "app/win32/MainMenus.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tess {
namespace {

// Every item of every popup, by id, as its text reads; each popup is filled
// as its first opening fills it.
std::map<UINT, std::u16string> ItemTexts(const MainMenus& menus) {
    HMENU bar = menus.bar;
    std::map<UINT, std::u16string> texts;
    for (int p = 0; p < GetMenuItemCount(bar); ++p) {
        HMENU popup = GetSubMenu(bar, p);
        FillMainMenu(menus, popup);
        for (int i = 0; popup && i < GetMenuItemCount(popup); ++i) {
            wchar_t text[128] = {};
            if (GetMenuStringW(popup, i, text, 128, MF_BYPOSITION) <= 0) continue;
            texts[GetMenuItemID(popup, i)] = reinterpret_cast<const char16_t*>(text);
        }
    }
    return texts;
}

TEST(MainMenus, ItemsWithAFunctionKeyNameIt) {
    MainMenus menus = CreateMainMenus();
    const std::map<UINT, std::u16string> texts = ItemTexts(menus);
    const std::map<UINT, std::u16string> keyed = {
        {kMenuWbSearch, u"単語帳検索\tF6"},
        {kMenuWbRegWord, u"単語登録\tF4"},
        {kMenuWbModWord, u"単語編集\tF5"},
        {kMenuOptionSettings, u"設定(&S)\tF8"},
    };
    for (const auto& [id, text] : keyed) {
        ASSERT_TRUE(texts.count(id)) << id;
        EXPECT_EQ(texts.at(id), text);
    }
    for (const auto& [id, text] : texts) {
        if (keyed.count(id)) continue;
        const std::size_t tab = text.find(u'\t');
        // The edit menu's shortcuts are Ctrl keys; nothing else has an F key.
        if (tab != std::u16string::npos) {
            EXPECT_EQ(text.substr(tab + 1, 5), u"Ctrl+") << id;
        }
    }
    DestroyMenu(menus.bar);
}

// A drop-down gets its items at its first opening and keeps them: opened
// again it shows each item once, in the same order.
TEST(MainMenus, ADropDownOpenedAgainKeepsItsItems) {
    MainMenus menus = CreateMainMenus();
    ASSERT_EQ(GetMenuItemCount(menus.bar), 8);
    for (int p = 0; p < GetMenuItemCount(menus.bar); ++p) {
        HMENU popup = GetSubMenu(menus.bar, p);
        FillMainMenu(menus, popup);
        std::vector<UINT> first;
        for (int i = 0; i < GetMenuItemCount(popup); ++i) first.push_back(GetMenuItemID(popup, i));
        FillMainMenu(menus, popup);
        std::vector<UINT> again;
        for (int i = 0; i < GetMenuItemCount(popup); ++i) again.push_back(GetMenuItemID(popup, i));
        EXPECT_EQ(again, first) << p;
        // Every drop-down but the transfer modes' (made by the window at each opening) has items.
        if (popup != menus.transfer) {
            EXPECT_FALSE(first.empty()) << p;
        }
    }
    EXPECT_EQ(GetMenuItemCount(menus.wordBook), 22);
    EXPECT_EQ(GetMenuItemID(menus.wordBook, 0), static_cast<UINT>(kMenuWbNew));
    EXPECT_EQ(GetMenuItemID(menus.help, 1), static_cast<UINT>(kMenuAbout));
    DestroyMenu(menus.bar);
}

}  // namespace
}  // namespace tess
