/*
 * Turns the on-screen keyboards' cells and the symbol grid's cells into AccessibleCell records for
 * a screen reader. Each builder walks its source in drawing order. It copies position and state
 * through Placed (the grid takes them from its geometry instead), then sets name, role,
 * description and default action by the cell's kind. Cells the reader should not hear are skipped,
 * but each record keeps its index in the source list in `cell`, so a record's place in the result
 * can differ from its `cell`.
 */
#include "input/AccessibleParts.h"

#include "input/ThaiKeyTables.h"
#include "lib/Blanks.h"

namespace tess {

namespace {

constexpr char16_t kPress[] = u"押す";
constexpr char16_t kType[] = u"入力";

// Copies only the source index, availability and rectangle; name, role, description and action are
// left for the caller to set by kind.
AccessibleCell Placed(const KeyCell& key, std::size_t index) {
    AccessibleCell a;
    a.cell = index;
    a.enabled = key.enabled;
    a.left = key.rect.left;
    a.top = key.rect.top;
    a.width = key.rect.width;
    a.height = key.rect.height;
    return a;
}

// A name with the character's Japanese name after it, when there is one.
std::u16string Named(const std::u16string& text, const NameTable& names) {
    // Only a one-unit text is looked up: an empty or longer text comes back unchanged, and so does
    // a unit whose Japanese name is empty; otherwise the result is the unit, a space and the name.
    if (text.size() != 1) return text;
    const std::u16string japanese = LookupName(names, text[0], NameJapanese);
    return japanese.empty() ? text : text + u" " + japanese;
}

}  // namespace

std::vector<AccessibleCell> TriggerKeyboardAccess(const TriggerKeyboard& keyboard) {
    std::vector<AccessibleCell> parts;
    const std::vector<KeyCell>& cells = keyboard.Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const KeyCell& key = cells[i];
        // The name is set before the switch, so the check boxes and the list button are read by
        // the text drawn on them.
        AccessibleCell a = Placed(key, i);
        a.name = key.text;
        switch (key.kind) {
            case CellKind::KeyButton:
            case CellKind::KeyLabel:
                if (key.text.empty()) continue;  // a label slot with nothing on it
                // A key that is not enabled keeps its name but gets no description or default
                // action, so it is read as unavailable.
                if (key.enabled) {
                    a.description = u"トリガーキー";
                    a.defaultAction = kPress;
                }
                break;
            case CellKind::OneInputBox:
                a.role = AccessRole::CheckBox;
                a.checked = key.down;
                a.description = u"チェックすると、候補が1つのキーはすぐに入ります";
                a.defaultAction = key.down ? u"チェックを外す" : u"チェックする";
                break;
            case CellKind::ReversalBox:
                a.role = AccessRole::CheckBox;
                a.checked = key.down;
                a.description = u"チェックすると、候補バーの10番目のセルに打ったキーの文字そのものが入ります";
                a.defaultAction = key.down ? u"チェックを外す" : u"チェックする";
                break;
            case CellKind::ListButton:
                a.description = u"候補ファイルの一覧を開く";
                a.defaultAction = kPress;
                break;
            // The CAPS button is left out of this keyboard; `continue` skips the push below.
            case CellKind::CapsButton: continue;
        }
        parts.push_back(std::move(a));
    }
    return parts;
}

std::vector<AccessibleCell> MsImeKeyboardAccess(const MsImeKeyboard& keyboard, const NameTable& names) {
    std::vector<AccessibleCell> parts;
    const std::vector<KeyCell>& cells = keyboard.Cells();
    const std::u16string_view caps = MsImeKeyCaps();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const KeyCell& key = cells[i];
        // Labels, the two check boxes and the list button are left out of this keyboard's parts.
        if (key.kind == CellKind::KeyLabel || key.kind == CellKind::OneInputBox ||
            key.kind == CellKind::ReversalBox || key.kind == CellKind::ListButton)
            continue;
        AccessibleCell a = Placed(key, i);
        if (key.kind == CellKind::CapsButton) {
            a.name = key.text;
            a.checked = key.down;
            a.description = u"Shift を押したときの文字に切り替える";
            a.defaultAction = kPress;
        } else {
            // A key showing only blanks types nothing and is read as nothing.
            const bool types = key.enabled && !TrimBlanks(key.text).empty();
            a.name = types ? Named(key.text, names) : std::u16string();
            a.enabled = types;
            // The description wraps the cap at key.index in MsImeKeyCaps() in 「」; a negative or
            // too large index leaves the description empty.
            if (key.index >= 0 && static_cast<std::size_t>(key.index) < caps.size())
                a.description =
                    u"「" + std::u16string(1, caps[static_cast<std::size_t>(key.index)]) + u"」のキー";
            if (types) a.defaultAction = kType;
        }
        parts.push_back(std::move(a));
    }
    return parts;
}

std::vector<AccessibleCell> SymbolGridAccess(const SymbolGrid& grid, const SymbolGridGeometry& geometry,
                                             int topOffset) {
    std::vector<AccessibleCell> parts;
    parts.reserve(kSymbolCellCount);
    // Every cell is listed, empty or not, so the n-th record is always cell n.
    for (int cell = 0; cell < kSymbolCellCount; ++cell) {
        const SymCell& c = grid.Cells()[static_cast<std::size_t>(cell)];
        AccessibleCell a;
        a.cell = static_cast<std::size_t>(cell);
        a.role = AccessRole::Cell;
        a.left = geometry.Left(cell);
        // Example: with topOffset 40, a cell whose geometry top is 100 is reported at 60.
        a.top = geometry.Top(cell) - topOffset;
        a.width = a.height = geometry.CellSide();
        a.enabled = c.text != 0;
        if (c.text) {
            const std::u16string text(1, c.text);
            // The grid's own japaneseName is used, which ClickCategory fills from a DB file; no
            // NameTable is consulted.
            a.name = c.japaneseName.empty() ? text : text + u" " + c.japaneseName;
            a.description = grid.Hint(cell);
            a.defaultAction = kType;
            a.selected = grid.LastSymCell() == cell;
        }
        parts.push_back(std::move(a));
    }
    return parts;
}

}  // namespace tess
