// "単語帳へ読み込み": an Anki text export or a CSV/TSV file made into word-book
// words. The open dialog asks for the file (the text-file folder first,
// where "Ankiへ書き出し" writes), the import dialog for the field of each
// column and whether the words make a new book or join the open one.
#include "app/win32/MainWindow.h"
// after MainWindow.h, which brings windows.h
#include <commdlg.h>

#include "lib/win32/FileDialog.h"
#include "lib/win32/Win32Helpers.h"
#include "wordbook/WordImport.h"
#include "wordbook/win32/ImportDialog.h"

namespace tess {

void MainWindow::ImportIntoWordBook() {
    WordBooks& books = model_.wordBooks();
    // The file dialog, the import dialog and the import's messages.
    const DialogLayoutScope layout(model_.layouts());
    FileDialogRequest request;
    request.owner = hwnd_;
    request.filter =
        u"テキスト・CSVファイル (*.txt;*.csv;*.tsv)|*.txt;*.csv;*.tsv|すべてのファイル (*.*)|*.*";
    request.folder = model_.folders().TextFolder;
    request.title = L"単語帳へ読み込むファイル";
    request.flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | OFN_ENABLESIZING;
    const std::u16string path = AskFilePath(request);
    if (path.empty()) return;
    std::optional<WordImport> import = WordImport::Open(model_.platform(), path);
    if (!import) return;
    const ImportPreviewFonts fonts{books.CellFontOf(CellFontKind::Foreign),
                                   books.CellFontOf(CellFontKind::Phonetic)};
    const std::optional<ImportChoice> choice =
        RunImportDialog(hwnd_, *import, books.List().Store().IsOpen(), fonts);
    if (!choice) return;
    books.ImportWords(*import, choice->intoOpenBook);
}

}  // namespace tess
