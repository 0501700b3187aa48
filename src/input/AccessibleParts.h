// The keys of the on-screen keyboards and the cells of the symbol grid as a
// screen reader is told about them: a name (what the key or cell types, with
// its Japanese name where the symbol DB gives one), a description (what the
// hint or the help says of it), a role and a state, and where it is drawn.
// The views hand these out through lib/win32/CellAccessible.
#pragma once

#include <vector>

#include "input/InputTables.h"
#include "input/Keyboards.h"
#include "input/SymbolGrid.h"
#include "lib/AccessibleCell.h"

namespace tess {

// Every key and label that carries a character, the "直" and "復" boxes and
// "一覧", in drawing order. A key that is no trigger key is listed but
// unavailable, as it is drawn.
std::vector<AccessibleCell> TriggerKeyboardAccess(const TriggerKeyboard& keyboard);

// The 47 keys (each named by the character it types now, with its Japanese
// name from `names`, and described by the key it stands on) and "CAPS". The
// key caps above the keys are part of the keys' descriptions, not parts of
// their own.
std::vector<AccessibleCell> MsImeKeyboardAccess(const MsImeKeyboard& keyboard, const NameTable& names);

// The grid's 100 cells, in order (child n is cell n - 1), an empty cell
// unavailable and nameless. `topOffset` is subtracted from the geometry's
// tops: the grid control starts that far down its page.
std::vector<AccessibleCell> SymbolGridAccess(const SymbolGrid& grid, const SymbolGridGeometry& geometry,
                                             int topOffset);

}  // namespace tess
