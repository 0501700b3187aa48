#include "wordbook/DelimitedReader.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "lib/TextFile.h"
#include "lib/WholeNumber.h"
#include "wordbook/HtmlFieldText.h"

namespace tess {

namespace {

// How many lines the separator is guessed from.
constexpr std::size_t kGuessLines = 20;

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t more;
        std::uint32_t cp, min;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            more = 1, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            more = 2, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            more = 3, cp = b & 0x07, min = 0x10000;
        } else {
            return false;
        }
        if (i + more >= bytes.size()) return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = cp << 6 | (c & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += more + 1;
    }
    return true;
}

std::u16string DecodeUtf16BE(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) << 8 |
                                      static_cast<unsigned char>(bytes[i + 1]));
    }
    return text;
}

bool LooksLikeText(std::u16string_view text) {
    std::size_t controls = 0;
    for (char16_t c : text) {
        if (c == 0) return false;
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f') ++controls;
    }
    return controls * 100 <= text.size();
}

bool IsLineEnd(char16_t c) {
    return c == u'\r' || c == u'\n';
}

char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c;
}

std::u16string LowerAscii(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) c = Lower(c);
    return out;
}

// A top line of the shape "#key:value": its key (lower case) and value.
bool SplitHeader(std::u16string_view line, std::u16string& key, std::u16string& value) {
    if (line.size() < 3 || line[0] != u'#') return false;
    const std::size_t colon = line.find(u':');
    if (colon == std::u16string_view::npos || colon < 2) return false;
    for (char16_t c : line.substr(1, colon - 1)) {
        if (!((Lower(c) >= u'a' && Lower(c) <= u'z') || c == u' ')) return false;
    }
    key = LowerAscii(line.substr(1, colon - 1));
    value = std::u16string(line.substr(colon + 1));
    return true;
}

// Walks the text from `pos`, past the line end at `pos` (CR LF counts once).
std::size_t PastLineEnd(std::u16string_view text, std::size_t pos) {
    if (pos < text.size() && text[pos] == u'\r') {
        ++pos;
        if (pos < text.size() && text[pos] == u'\n') ++pos;
    } else if (pos < text.size() && text[pos] == u'\n') {
        ++pos;
    }
    return pos;
}

// Separators inside quoted fields do not count. Only a quote that begins a
// field opens one, and the guess keeps it to its line: a stray quote in
// a field's text, or one that never closes, cannot hide the separators of
// the lines after it.
char16_t GuessSeparator(std::u16string_view text, std::size_t pos) {
    constexpr std::u16string_view kCandidates = u"\t,;";
    bool seen[3] = {false, false, false};
    bool quoted = false, fieldStart = true;
    std::size_t lines = 0;
    for (; pos < text.size() && lines < kGuessLines; ++pos) {
        const char16_t c = text[pos];
        if (IsLineEnd(c)) {
            if (c == u'\n' || pos + 1 >= text.size() || text[pos + 1] != u'\n') ++lines;
            quoted = false;
            fieldStart = true;
        } else if (quoted) {
            if (c == u'"' && pos + 1 < text.size() && text[pos + 1] == u'"')
                ++pos;
            else if (c == u'"')
                quoted = false;
        } else if (c == u'"' && fieldStart) {
            quoted = true;
            fieldStart = false;
        } else {
            const std::size_t k = kCandidates.find(c);
            if (k != std::u16string_view::npos) seen[k] = true;
            fieldStart = k != std::u16string_view::npos;
        }
    }
    for (std::size_t k = 0; k < kCandidates.size(); ++k) {
        if (seen[k]) return kCandidates[k];
    }
    return u'\t';
}

// The caption of a column Anki names in a "#<what> column:N" header.
std::u16string_view MetaColumnCaption(std::u16string_view key) {
    if (key == u"tags column") return u"タグ";
    if (key == u"deck column") return u"デッキ";
    if (key == u"notetype column") return u"ノートタイプ";
    if (key == u"guid column") return u"GUID";
    return {};
}

std::vector<std::u16string> SplitCaptions(std::u16string_view value, char16_t separator) {
    std::vector<std::u16string> captions;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = value.find(separator, start);
        captions.emplace_back(value.substr(start, at - start));
        if (at == std::u16string_view::npos) break;
        start = at + 1;
    }
    return captions;
}

// The record splitter over the decoded text.
class RecordReader {
public:
    RecordReader(std::u16string_view text, char16_t separator) : text_(text), separator_(separator) {}

    std::size_t pos = 0;
    std::size_t line = 1;

    bool AtEnd() const { return pos >= text_.size(); }

    // Reads one record from `pos` into `row`, keeping at most `maxColumns` fields.
    void Read(DelimitedRow& row, std::size_t maxColumns) {
        row.line = line;
        for (;;) {
            std::u16string field = Field();
            if (row.fields.size() < maxColumns)
                row.fields.push_back(std::move(field));
            else
                row.tooManyFields = true;
            if (pos < text_.size() && text_[pos] == separator_) {
                ++pos;
                continue;
            }
            if (pos < text_.size()) {
                pos = PastLineEnd(text_, pos);
                ++line;
            }
            return;
        }
    }

private:
    std::u16string Field() {
        std::u16string field;
        if (pos < text_.size() && text_[pos] == u'"' && Quoted(field)) {
            Unquoted(field);  // text after the closing quote
            return field;
        }
        field.clear();
        Unquoted(field);
        return field;
    }

    // Up to the separator or the line end.
    void Unquoted(std::u16string& field) {
        const std::size_t start = pos;
        while (pos < text_.size() && text_[pos] != separator_ && !IsLineEnd(text_[pos])) ++pos;
        field.append(text_.substr(start, pos - start));
    }

    // The quoted field at `pos`; false (and `pos` as it was) when it does not
    // close where quotes are allowed to reach.
    bool Quoted(std::u16string& field) {
        const std::size_t start = pos, startLine = line;
        std::size_t i = pos + 1;
        while (i < text_.size()) {
            const char16_t c = text_[i];
            if (c == u'"') {
                if (i + 1 < text_.size() && text_[i + 1] == u'"') {
                    field += u'"';
                    i += 2;
                    continue;
                }
                pos = i + 1;
                return true;
            }
            if (IsLineEnd(c)) {
                if (!quotesSpanLines_) break;
                field += u'\n';
                i = PastLineEnd(text_, i);
                ++line;
                continue;
            }
            field += c;
            ++i;
        }
        // A quote that never closes: from here on a quote reaches only to
        // the end of its line, so one stray quote cannot make every later
        // record scan to the end of the file.
        pos = start;
        line = startLine;
        if (quotesSpanLines_) {
            quotesSpanLines_ = false;
            field.clear();
            return Quoted(field);
        }
        return false;
    }

    std::u16string_view text_;
    char16_t separator_;
    bool quotesSpanLines_ = true;
};

}  // namespace

char16_t SeparatorOfHeader(std::u16string_view value) {
    const std::u16string name = LowerAscii(value);
    if (name == u"tab") return u'\t';
    if (name == u"comma") return u',';
    if (name == u"semicolon") return u';';
    if (name == u"pipe") return u'|';
    if (name == u"space") return u' ';
    if (value.size() == 1 && value[0] != u'"' && !IsLineEnd(value[0])) return value[0];
    return 0;
}

bool DecodeDelimitedText(Platform& platform, const Bytes& bytes, std::u16string& text) {
    const std::string_view b(bytes);
    if (b.starts_with("\xEF\xBB\xBF")) {
        text = Utf8ToUtf16(b.substr(3));
    } else if (b.starts_with("\xFF\xFE")) {
        text = DecodeUtf16LE(bytes);
    } else if (b.starts_with("\xFE\xFF")) {
        text = DecodeUtf16BE(b.substr(2));
    } else if (IsValidUtf8(b)) {
        text = Utf8ToUtf16(b);
    } else {
        text = platform.DecodeCodePage(kAnsiCodePage, bytes);
    }
    return LooksLikeText(text);
}

DelimitedFile ReadDelimited(Platform& platform, const Bytes& bytes, const DelimitedLimits& limits) {
    DelimitedFile file;
    if (bytes.size() > limits.maxBytes) {
        file.error = DelimitedError::TooLarge;
        return file;
    }
    std::u16string text;
    if (!DecodeDelimitedText(platform, bytes, text)) {
        file.error = DelimitedError::NotText;
        return file;
    }

    std::size_t pos = 0, line = 1;
    std::u16string key, value, columns;
    bool haveColumns = false;
    std::vector<std::pair<std::size_t, std::u16string_view>> metaColumns;
    while (pos < text.size() && text[pos] == u'#') {
        std::size_t end = pos;
        while (end < text.size() && !IsLineEnd(text[end])) ++end;
        if (!SplitHeader(std::u16string_view(text).substr(pos, end - pos), key, value)) break;
        if (key == u"separator") {
            if (const char16_t sep = SeparatorOfHeader(value)) {
                file.separator = sep;
                file.separatorFromHeader = true;
            }
        } else if (key == u"html") {
            file.html = LowerAscii(value) == u"true";
        } else if (key == u"columns") {
            columns = value;
            haveColumns = true;
        } else if (const std::u16string_view caption = MetaColumnCaption(key); !caption.empty()) {
            // A column far past any row would only widen the preview.
            if (const std::optional<int> n = ReadWholeNumber(value); n && *n >= 1 && *n <= 1000)
                metaColumns.emplace_back(static_cast<std::size_t>(*n - 1), caption);
        }
        pos = PastLineEnd(text, end);
        ++line;
    }
    if (!file.separatorFromHeader) file.separator = GuessSeparator(text, pos);
    if (haveColumns) file.columns = SplitCaptions(columns, file.separator);
    for (const auto& [column, caption] : metaColumns) {
        if (file.columns.size() <= column) file.columns.resize(column + 1);
        if (file.columns[column].empty()) file.columns[column] = caption;
    }

    RecordReader reader(text, file.separator);
    reader.pos = pos;
    reader.line = line;
    std::size_t cells = 0;
    while (!reader.AtEnd()) {
        if (file.rows.size() >= limits.maxRows || cells >= limits.maxCells) {
            file.stoppedAtLine = reader.line;
            break;
        }
        DelimitedRow row;
        reader.Read(row, limits.maxColumns);
        cells += row.fields.size();
        if (file.html) {
            for (std::u16string& field : row.fields) field = HtmlFieldText(field);
        }
        file.rows.push_back(std::move(row));
    }
    return file;
}

}  // namespace tess
