// The import dialog ("単語帳へ読み込み"): the file's first rows, a chooser of
// the field each column goes to, and whether the words make a new book or
// join the open one. WordImport holds the choices and does the import.
#pragma once

#include <windows.h>

#include "lib/FontLook.h"
#include "wordbook/WordImport.h"

namespace tess {

// The preview list, the column box, the field box and the two choices of
// where the words go; "読み込む" and "ｷｬﾝｾﾙ" are IDOK and IDCANCEL.
inline constexpr int kImportPreviewId = 1001;
inline constexpr int kImportColumnId = 1002;
inline constexpr int kImportTargetId = 1003;
inline constexpr int kImportNewBookId = 1004;
inline constexpr int kImportOpenBookId = 1005;

struct ImportChoice {
    bool intoOpenBook = false;
};

// The faces the preview draws a cell in: the word list's foreign and
// phonetic fonts, at a size that fits the preview's rows.
struct ImportPreviewFonts {
    FontLook foreign, phonetic;
};

// Shows the dialog over `owner`; the choices of columns go into `import`.
// `bookOpen`: whether the words may join an open book ("開いている単語帳に追加").
// Nothing when cancelled.
std::optional<ImportChoice> RunImportDialog(HWND owner, WordImport& import, bool bookOpen,
                                            const ImportPreviewFonts& fonts);

}  // namespace tess
