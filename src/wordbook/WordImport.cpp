/*
 * Reads a CSV or TSV file into memory once and keeps a target choice per column, first guessed
 * from the opening rows. It then turns the rows into word entries, either as a new book or
 * appended to the open one. Open is the only way to build a WordImport, and it stops with a
 * warning on unreadable, oversized, non-text or row-less input. Convert applies the targets as
 * they stand, so SetTarget calls made before a finish are the ones that count. Both finishes build
 * a summary from the conversion and end with one message from WordImportSummaryText.
 */
#include "wordbook/WordImport.h"

#include <algorithm>
#include <array>

#include "lib/FileFailure.h"
#include "lib/PathParts.h"
#include "lib/TextFile.h"
#include "wordbook/LegacyConverter.h"

namespace tess {

namespace {

// How many line numbers the summary lists per reason.
constexpr std::size_t kListedLines = 200;
// The order in which rejection reasons appear in the summary; a rejected line is listed only under
// a reason found here.
constexpr RowRejection kReasons[] = {RowRejection::Empty, RowRejection::NoWord, RowRejection::FieldTooLong,
                                     RowRejection::TooManyColumns};

// Decimal digits as UTF-16, e.g. 42 becomes u"42", for splicing into the Japanese messages.
std::u16string Number(std::size_t n) {
    return Utf8ToUtf16(std::to_string(n));
}

void Warn(Platform& platform, const std::u16string& text) {
    platform.ShowMessage(text, MessageKind::Warning, MessageButtons::Ok);
}

// Empty when nothing was rejected, so the summary gets no trailing section; e.g. 250 empty lines
// list the first 200 numbers, then add a count of 50 more.
std::u16string RejectedText(const std::vector<RejectedLine>& rejected) {
    if (rejected.empty()) return {};
    std::u16string text = u"\r\n\r\n読み込まなかった行：";
    for (RowRejection reason : kReasons) {
        std::u16string numbers;
        std::size_t count = 0;
        for (const RejectedLine& r : rejected) {
            if (r.reason != reason) continue;
            // count rises for every match even past the cap, so the later overflow count is exact
            // while numbers stays bounded.
            if (count++ < kListedLines) numbers += (numbers.empty() ? u"" : u", ") + Number(r.line);
        }
        if (count == 0) continue;
        text += u"\r\n" + std::u16string(RowRejectionText(reason)) + u"：" + numbers + u"行目";
        if (count > kListedLines) text += u"ほか" + Number(count - kListedLines) + u"行";
    }
    return text;
}

}  // namespace

std::u16string WordImportSummaryText(const WordImportSummary& summary) {
    std::u16string text;
    // This branch wins over newBook: with nothing imported the text says no book was made or
    // changed, whichever finish was used.
    if (summary.imported == 0) {
        text = u"「" + summary.sourceName +
               u"」には読み込める単語がありませんでした。単語帳は作成も変更もしていません。";
    } else if (summary.newBook) {
        text = u"「" + summary.sourceName + u"」から" + Number(summary.imported) + u"語を読み込み、単語帳「" +
               summary.bookPath + u"」を作成しました。";
    } else {
        text = u"「" + summary.sourceName + u"」から" + Number(summary.imported) + u"語を単語帳「" +
               summary.bookPath + u"」の末尾に追加しました。";
    }
    text += RejectedText(summary.rejected);
    // Zero means the reader read the whole file; any other value is the first line left out.
    if (summary.stoppedAtLine != 0) {
        text += u"\r\n\r\nファイルが読み込める大きさの上限を超えたため、" + Number(summary.stoppedAtLine) +
                u"行目から後は読み込んでいません。";
    }
    return text;
}

WordImport::WordImport(std::u16string path, DelimitedFile file)
    : path_(std::move(path)), file_(std::move(file)) {
    // Start from the header's column count and widen to the longest row, so every field of a
    // ragged row gets a chooser.
    std::size_t columns = file_.columns.size();
    for (const DelimitedRow& row : file_.rows) columns = std::max(columns, row.fields.size());
    const std::size_t sample = std::min(file_.rows.size(), kImportPreviewRows);
    // Only up to kImportPreviewRows rows feed the guess, the same rows the preview shows.
    targets_ = GuessImportTargets(file_.columns, std::span(file_.rows).first(sample), columns);
}

std::optional<WordImport> WordImport::Open(Platform& platform, const std::u16string& path,
                                           const DelimitedLimits& limits) {
    const std::optional<Bytes> bytes = platform.ReadWholeFile(path);
    if (!bytes) {
        Warn(platform, u"「" + path + u"」を読み込めませんでした。");
        return std::nullopt;
    }
    DelimitedFile file = ReadDelimited(platform, *bytes, limits);
    switch (file.error) {
        case DelimitedError::TooLarge:
            // Shifting by 20 divides by 1,048,576, so a limit of 16,777,216 bytes reads as 16MB; a
            // remainder is dropped.
            Warn(platform, u"「" + path + u"」は大きすぎるため読み込めません（" +
                               Number(limits.maxBytes >> 20) + u"MBまで）。");
            return std::nullopt;
        case DelimitedError::NotText:
            Warn(platform,
                 u"「" + path +
                     u"」はテキストファイル（UTF-8 または UTF-16 の CSV・TSV）ではないため読み込めません。");
            return std::nullopt;
        case DelimitedError::None: break;
    }
    if (file.rows.empty()) {
        Warn(platform, u"「" + path + u"」には読み込める行がありません。");
        return std::nullopt;
    }
    return WordImport(path, std::move(file));
}

std::u16string WordImport::BookTitle() const {
    const std::u16string name = LeafName(path_);
    const std::size_t dot = name.rfind(u'.');
    // The last dot starts the extension, so "a.b.csv" gives "a.b"; a name with no dot, or whose
    // only dot leads as in ".csv", stays whole.
    return dot == 0 || dot == std::u16string::npos ? name : name.substr(0, dot);
}

std::u16string WordImport::ColumnCaption(std::size_t column) const {
    return ImportColumnCaption(file_.columns, column);
}

std::size_t WordImport::PreviewRowCount() const {
    return std::min(file_.rows.size(), kImportPreviewRows);
}

std::u16string WordImport::PreviewCell(std::size_t row, std::size_t column) const {
    const std::vector<std::u16string>& fields = file_.rows.at(row).fields;
    // Rows may be shorter than ColumnCount, so a column past a row's end reads as empty instead of
    // throwing.
    return column < fields.size() ? fields[column] : std::u16string();
}

ImportConversion WordImport::Convert() const {
    ImportConversion conversion;
    for (const DelimitedRow& row : file_.rows) {
        ImportedRow imported = ImportRow(row, targets_, file_.columns);
        if (imported.entry)
            conversion.entries.push_back(std::move(*imported.entry));
        else
            conversion.rejected.push_back({row.line, imported.reason});
    }
    return conversion;
}

WordImportSummary WordImport::SummaryOf(const ImportConversion& conversion) const {
    WordImportSummary summary;
    summary.sourceName = LeafName(path_);
    summary.imported = conversion.entries.size();
    summary.rejected = conversion.rejected;
    // Taken from the reader, not the conversion, so a cut-short file is reported even when every
    // read row converted.
    summary.stoppedAtLine = file_.stoppedAtLine;
    return summary;
}

namespace {

// The summary of an import that wrote its words: a warning when a line gave
// no word or the file was cut short, else plain information.
void ShowSummary(Platform& platform, const WordImportSummary& summary) {
    const bool whole = summary.rejected.empty() && summary.stoppedAtLine == 0;
    platform.ShowMessage(WordImportSummaryText(summary),
                         whole ? MessageKind::Information : MessageKind::Warning, MessageButtons::Ok);
}

}  // namespace

std::optional<WordImportSummary> WordImport::ImportAsNewBook(Platform& platform,
                                                             const std::u16string& folder) const {
    const ImportConversion conversion = Convert();
    WordImportSummary summary = SummaryOf(conversion);
    if (conversion.entries.empty()) {
        Warn(platform, WordImportSummaryText(summary));
        return std::nullopt;
    }
    // FreeOutputName picks a name not yet in the folder, so an existing book is never replaced.
    summary.bookPath = folder + u"\\" + FreeOutputName(platform, folder, ConvertedName(LeafName(path_)));
    if (!WriteNewWordBook(platform, summary.bookPath, BookTitle(), u"", u"", conversion.entries)) {
        ReportFileFailure(platform, FileAction::Create, u"単語帳", summary.bookPath);
        return std::nullopt;
    }
    ShowSummary(platform, summary);
    return summary;
}

std::optional<WordImportSummary> WordImport::ImportIntoBook(Platform& platform, WordBookStore& store) const {
    if (!store.IsOpen()) return std::nullopt;
    const ImportConversion conversion = Convert();
    WordImportSummary summary = SummaryOf(conversion);
    // Cleared before any message, so the text speaks of adding to the book rather than creating
    // one.
    summary.newBook = false;
    summary.bookPath = store.Folder() + u"\\" + store.Book().fileName;
    if (conversion.entries.empty()) {
        Warn(platform, WordImportSummaryText(summary));
        return std::nullopt;
    }
    std::vector<WordEntry>& entries = store.Book().entries;
    // The old length lets a failed save cut exactly the appended words off again.
    const std::size_t before = entries.size();
    entries.insert(entries.end(), conversion.entries.begin(), conversion.entries.end());
    if (!store.Save(platform)) {
        // Returns the in-memory book to the entries it held before the import.
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(before), entries.end());
        ReportFileFailure(platform, FileAction::Save, u"単語帳", summary.bookPath);
        return std::nullopt;
    }
    ShowSummary(platform, summary);
    return summary;
}

}  // namespace tess
