// The keyboard pages of the main window and the PAD, and their tabs: the
// MS IME page has a tab only while it is shown, and the phonetic page moves
// up one tab while it is hidden.
#pragma once

#include <algorithm>
#include <string_view>

namespace tess {

enum class KeyboardPage { Romaji = 0, MsIme = 1, Phonetic = 2 };

inline int KeyboardTabOf(KeyboardPage page, bool imePageVisible) {
    const int index = static_cast<int>(page);
    return !imePageVisible && page == KeyboardPage::Phonetic ? index - 1 : index;
}

inline KeyboardPage KeyboardPageAtTab(int tabIndex, bool imePageVisible) {
    if (!imePageVisible && tabIndex >= 1) ++tabIndex;
    return static_cast<KeyboardPage>(std::clamp(tabIndex, 0, 2));
}

// The name a screen reader gives a page's keyboard.
inline std::u16string_view KeyboardAccessName(KeyboardPage page) {
    switch (page) {
        case KeyboardPage::Romaji: return u"ローマ字キーボード";
        case KeyboardPage::MsIme: return u"MS IME キーボード";
        case KeyboardPage::Phonetic: return u"発音記号キーボード";
    }
    return u"";
}

}  // namespace tess
