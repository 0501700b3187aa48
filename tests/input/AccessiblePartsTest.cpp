/*
 * Tests that turn the trigger keyboard, the MS-IME keyboard and the symbol grid into lists of
 * accessible parts. They check each part's name, role, enabled, checked and selected state,
 * description and default action. Each test builds its input object from fake platform files and
 * default settings, calls the matching access function, then finds parts with Named.
 * ExpectDrawnWhereTheCellIs ties each part's rectangle back to the cell it indexes. A part list
 * does not follow later changes, so after a CAPS or cell click the tests call the access function
 * again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/AccessibleParts.h"
#include "tables/TableFixtures.h"

namespace tess {
namespace {

using testing::kTblFolder;
using testing::PutAnsi;

// Bundles a fake platform, settings and input tables. The constructor loads default settings
// through the fake platform, so tests start from defaults and change single flags afterwards.
struct Fixture {
    FakePlatform fake;
    Settings settings;
    InputTables tables;
    Fixture() { LoadDefaults(settings, fake); }
};

// Linear search by exact name that returns the first match or null, so a later duplicate is never
// seen. The pointer points into parts and must be looked up again once parts is reassigned.
const AccessibleCell* Named(const std::vector<AccessibleCell>& parts, std::u16string_view name) {
    auto it =
        std::find_if(parts.begin(), parts.end(), [&](const AccessibleCell& a) { return a.name == name; });
    return it == parts.end() ? nullptr : &*it;
}

// Every part stands exactly where its cell is drawn, so a screen reader's
// highlight and a hit test land on the key itself.
void ExpectDrawnWhereTheCellIs(const std::vector<AccessibleCell>& parts, const KeyboardCells& kb) {
    for (const AccessibleCell& a : parts) {
        const CellRect& r = kb.Cells()[a.cell].rect;
        // Position and size are compared as one CellRect, and the part's cell index is streamed so
        // a failure names the cell.
        EXPECT_EQ((CellRect{a.left, a.top, a.width, a.height}), r) << a.cell;
    }
}

TEST(KeyboardAccess, TriggerKeysAreButtonsTheOthersUnavailableAndTheBoxesCheckBoxes) {
    Fixture f;
    // The candidate table lists "k" with two code points and "!" with one, so these are the only
    // trigger entries and a key such as q is left without one.
    PutAnsi(f.fake, u"CandT.csv",
            u"\"DBT.csv\",Alphabet_Lower\r\n\"k\",0E01,0E02,,,,,,,\r\n\"!\",0E3F,,,,,,,,\r\n");
    f.tables.LoadForeignTables(f.fake, kTblFolder, u"CandT.csv", u"DBT.csv");
    // These two flags set the states of the two check boxes, read below as checked and unchecked.
    f.settings.GaOneInpFlg = true;
    f.settings.GaTriRevFlg = false;
    TriggerKeyboard kb(InputSide::Foreign, 390, 254, f.tables.GaCandTable, f.settings);
    const std::vector<AccessibleCell> parts = TriggerKeyboardAccess(kb);

    const AccessibleCell* k = Named(parts, u"k");
    ASSERT_TRUE(k);
    EXPECT_EQ(k->role, AccessRole::Button);
    EXPECT_TRUE(k->enabled);
    EXPECT_EQ(k->description, u"トリガーキー");
    EXPECT_EQ(k->defaultAction, u"押す");
    const AccessibleCell* bang = Named(parts, u"!");  // a label above a key
    ASSERT_TRUE(bang);
    EXPECT_TRUE(bang->enabled);
    const AccessibleCell* q = Named(parts, u"q");
    ASSERT_TRUE(q);
    EXPECT_FALSE(q->enabled);
    EXPECT_TRUE(q->defaultAction.empty());

    const AccessibleCell* one = Named(parts, u"直");
    const AccessibleCell* rev = Named(parts, u"復");
    ASSERT_TRUE(one && rev);
    EXPECT_EQ(one->role, AccessRole::CheckBox);
    EXPECT_TRUE(one->checked);
    EXPECT_FALSE(rev->checked);
    EXPECT_EQ(rev->defaultAction, u"チェックする");
    ASSERT_TRUE(Named(parts, u"一覧"));
    // Label slots with nothing on them are not parts.
    EXPECT_FALSE(Named(parts, u""));
    ExpectDrawnWhereTheCellIs(parts, kb);
}

TEST(KeyboardAccess, AnMsImeKeyIsNamedByWhatItTypesNowWithItsJapaneseName) {
    Fixture f;
    // One table entry, for U+0E45, so only the key typing that character gets a Japanese name
    // after it.
    const NameTable names{{u'\u0E45', u"ラクカンヤーオ", u"LAKKHANGYAO", 0, u""}};
    MsImeKeyboard kb(390, 254, 222, f.settings, f.fake);
    std::vector<AccessibleCell> parts = MsImeKeyboardAccess(kb, names);
    // 47 keys and CAPS; the key caps are the keys' descriptions.
    ASSERT_EQ(parts.size(), 48u);
    // The name is the character the key types now, a space, then its Japanese name from the table.
    const AccessibleCell* one = Named(parts, u"ๅ ラクカンヤーオ");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->description, u"「1」のキー");
    EXPECT_EQ(one->defaultAction, u"入力");
    EXPECT_EQ(kb.Cells()[one->cell].kind, CellKind::KeyButton);
    const AccessibleCell* caps = Named(parts, u"CAPS");
    ASSERT_TRUE(caps);
    EXPECT_FALSE(caps->checked);
    ExpectDrawnWhereTheCellIs(parts, kb);

    // CAPS down: the same key is read as the shifted character it now types.
    kb.SetCaps(true);
    // Rebuilt, because the earlier list still reflects the unshifted layout.
    parts = MsImeKeyboardAccess(kb, names);
    EXPECT_FALSE(Named(parts, u"ๅ ラクカンヤーオ"));
    // Looked up by the key's current text, so this holds whatever shifted character the key types
    // with CAPS down.
    EXPECT_TRUE(Named(parts, kb.KeyButton(1).text));
    EXPECT_TRUE(Named(parts, u"CAPS")->checked);
}

TEST(SymbolGridAccess, CellsInOrderNamedByCharacterAndJapaneseNameTheEmptyOnesUnavailable) {
    FakePlatform fake;
    // One DB data line, for U+0E01, with English and Japanese names and a note; cell 1 has no
    // line.
    PutAnsi(fake, u"DBThai.csv",
            u"\"X\",\"Tahoma\"\r\n0,\"0E01\",\"KO KAI\",\"コー・カイ\",\"0\",\"中子音\"\r\n");
    SymbolGrid grid;
    grid.ClickCategory(4, fake, kTblFolder);                         // Thai
    const SymbolGridGeometry geometry = SymbolGridGeometryFor(431);  // pitch 20
    // The last argument is subtracted from each cell's top, as the cell 21 check below shows.
    std::vector<AccessibleCell> parts = SymbolGridAccess(grid, geometry, 56);
    ASSERT_EQ(parts.size(), static_cast<std::size_t>(kSymbolCellCount));
    EXPECT_EQ(parts[0].name, u"ก コー・カイ");
    EXPECT_EQ(parts[0].description, u"コー・カイ  中子音  [0E01]");
    EXPECT_EQ(parts[0].role, AccessRole::Cell);
    EXPECT_EQ(parts[1].name, u"ข");  // no DB line: the character alone
    // Cell 21: the second row, second column, its top counted from the grid control.
    EXPECT_EQ((std::vector<int>{parts[21].left, parts[21].top, parts[21].width}),
              (std::vector<int>{8 + 20, 60 + 21 - 56, 19}));
    const auto empty =
        std::find_if(parts.begin(), parts.end(), [](const AccessibleCell& a) { return !a.enabled; });
    ASSERT_NE(empty, parts.end());
    EXPECT_TRUE(empty->name.empty());
    EXPECT_TRUE(empty->defaultAction.empty());

    EXPECT_FALSE(parts[0].selected);
    // ClickCell returns an engaged optional for a filled cell, and the list is rebuilt to see the
    // selection.
    ASSERT_TRUE(grid.ClickCell(0));
    parts = SymbolGridAccess(grid, geometry, 56);
    EXPECT_TRUE(parts[0].selected);
}

}  // namespace
}  // namespace tess
