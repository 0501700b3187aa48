// Any bytes as a file to import into a word book: the reader never fails
// badly, every row either becomes a word or is reported by its line, the new
// book loads back as exactly the words that were imported, and those words,
// exported for Anki and imported again, come back the same.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "platform/fake/FakePlatform.h"
#include "wordbook/AnkiExport.h"
#include "wordbook/WordImport.h"

namespace {
const std::u16string kIn = u"C:\\in";
const std::u16string kBooks = u"C:\\books";

// Text the export writes and the import reads back unchanged: no control
// character but the tab (too many make a file "no text") and no surrogate
// (a lone one does not survive UTF-8).
bool Exportable(const std::vector<tess::WordEntry>& entries) {
    for (const tess::WordEntry& e : entries) {
        for (const std::u16string* field :
             {&e.foreignWord, &e.phonetic, &e.kana, &e.japanese, &e.note, &e.audioFile}) {
            for (char16_t c : *field) {
                if ((c < 0x20 && c != u'\t') || (c >= 0xD800 && c <= 0xDFFF)) return false;
            }
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tess::FakePlatform platform;
    platform.CreateDirectories(kIn);
    platform.CreateDirectories(kBooks);
    platform.PutFile(kIn + u"\\w.csv", tess::Bytes(reinterpret_cast<const char*>(data), size));

    const auto import = tess::WordImport::Open(platform, kIn + u"\\w.csv");
    if (!import) return 0;
    std::size_t lastLine = 0;
    for (const tess::DelimitedRow& row : import->File().rows) {
        FUZZ_CHECK(row.line > lastLine);
        lastLine = row.line;
    }
    const tess::ImportConversion conversion = import->Convert();
    FUZZ_CHECK(conversion.entries.size() + conversion.rejected.size() == import->File().rows.size());
    if (conversion.entries.empty()) return 0;

    FUZZ_CHECK(import->ImportAsNewBook(platform, kBooks));
    const auto book = tess::ReadWordBookFile(platform, kBooks, u"w.utx");
    FUZZ_CHECK(book);
    FUZZ_CHECK(book->book.entries == conversion.entries);
    FUZZ_CHECK(book->book.keptLines.empty());

    if (!Exportable(conversion.entries)) return 0;
    platform.PutFile(kIn + u"\\again.txt", tess::AnkiExportBytes(book->book));
    const auto again = tess::WordImport::Open(platform, kIn + u"\\again.txt");
    FUZZ_CHECK(again);
    FUZZ_CHECK(again->Convert().entries == conversion.entries);
    return 0;
}
