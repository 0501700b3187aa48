// What the word dialogs and the search window use of the program, over a
// scratch folder: the settings, the word books with a fake port and a host
// that does nothing, the small input tables ("k" gives ก at once) and the
// input route. A test's own world derives from it, writes its book and sets
// the settings it needs.
#pragma once

#include "TempFolder.h"
#include "input/InputSession.h"
#include "input/KeyboardLayouts.h"
#include "input/SmallTables.h"
#include "input/win32/EditField.h"
#include "lib/InputArea.h"
#include "platform/win32/Win32Platform.h"
#include "settings/Settings.h"
#include "wordbook/FakeWordBookPort.h"
#include "wordbook/WordBooks.h"

namespace tess::testing {

struct NoWordBookHost : WordBookHost {
    void CopyWordIntoAreas(const WordCopy&) override {}
    void FocusForeignArea() override {}
    void DialogShown() override {}
    void DialogClosed() override {}
    void WordActionsChanged() override {}
};

// The main window's two areas, as plain texts.
struct PlainAreas : InputAreaTexts {
    std::u16string foreign, phonetic;
    std::u16string AreaText(InputArea area) override {
        return area == InputArea::Foreign ? foreign : phonetic;
    }
    void SetAreaText(InputArea area, const std::u16string& text) override {
        (area == InputArea::Foreign ? foreign : phonetic) = text;
    }
};

// Made in this order: each part needs those above it.
struct WordBookWorld {
    TempFolder temp;
    Win32Platform platform;
    Settings settings;
    FakeWordBookPort port;
    NoWordBookHost host;
    WordBooks books{platform, settings, WordBookFolders{temp.Path(), temp.Path()}};
    InputTables tables = SmallTables();
    EditFieldDirectory fields;
    KeyboardLayouts layouts{platform, settings};
    InputSession input{tables, settings, fields, fields, &layouts};
};

}  // namespace tess::testing
