// A delimited text file (Anki's text export, any CSV or TSV) read into rows
// of fields, for the word import.
//
// Encoding: a byte-order mark decides (UTF-8, UTF-16 LE, UTF-16 BE). Without
// one the bytes are UTF-8 when they are valid UTF-8 (what Anki writes), else
// code page 932 (a Japanese spreadsheet's CSV). Bytes that hold a NUL, or
// more than one control character in a hundred (tab and line ends aside),
// are no text at all: DelimitedError::NotText, no rows.
//
// Header lines: the lines at the very top that read "#key:value", the key
// made of letters and blanks. Anki writes "#separator:" (tab, comma,
// semicolon, pipe, space in any case, or one literal character),
// "#html:true|false" and "#columns:" (the captions, split by the separator);
// "#tags column:N", "#deck column:N", "#notetype column:N" and "#guid
// column:N" name column N "タグ", "デッキ", "ノートタイプ" or "GUID" where
// "#columns:" gives it no caption; any other key ("#notetype", "#deck", ...)
// is read and ignored. A line that begins with "#" but has no such shape is a record, so
// a CSV whose first cell begins with "#" loses nothing.
//
// Separator: the header's, else the first of tab, comma and semicolon that
// appears outside quotes in the first lines, else tab (one column).
//
// Records: fields split by the separator; CR LF, LF and a lone CR end a
// record. A field that begins with a double quote runs to the closing quote
// and may hold separators and line breaks; a doubled quote inside stands for
// one; text after the closing quote up to the separator is kept. A quoted
// field that never closes does not swallow the rest of the file: from then
// on a quote holds only to the end of its line. Every line break inside a
// field becomes one LF. Blanks are kept as they are. A row keeps as many
// fields as it has (a ragged row is not an error); an empty line is a row
// with one empty field, so its line number can be reported.
//
// With "#html:true" every field goes through HtmlFieldText.
//
// Limits keep a huge or hostile file from taking the memory: a file over
// maxBytes is not decoded (TooLarge; the platform reads a file whole, so
// the check follows the read but comes before the decoded text and the rows
// would take several times as much); reading stops before the row that
// would pass maxRows rows or maxCells fields in all (stoppedAtLine says
// where); a row keeps its first maxColumns fields and notes that it had
// more.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tess {

struct DelimitedLimits {
    std::size_t maxBytes = 32u << 20;
    std::size_t maxRows = 200000;
    std::size_t maxCells = 2000000;
    std::size_t maxColumns = 64;
};

enum class DelimitedError { None, TooLarge, NotText };

struct DelimitedRow {
    std::size_t line = 0;  // the file line the row begins on, from 1 (header lines counted)
    std::vector<std::u16string> fields;
    bool tooManyFields = false;  // fields past maxColumns were left out
};

struct DelimitedFile {
    DelimitedError error = DelimitedError::None;
    char16_t separator = u'\t';
    bool separatorFromHeader = false;
    bool html = false;
    std::vector<std::u16string> columns;  // the captions the headers give; empty without any
    std::vector<DelimitedRow> rows;
    std::size_t stoppedAtLine = 0;  // 0: read to the end; else the first line not read
};

// The separator a "#separator:" value names; 0 when it names none.
char16_t SeparatorOfHeader(std::u16string_view value);

// The text of the file's bytes by the rules above; false when they are no text.
bool DecodeDelimitedText(Platform& platform, const Bytes& bytes, std::u16string& text);

DelimitedFile ReadDelimited(Platform& platform, const Bytes& bytes, const DelimitedLimits& limits = {});

}  // namespace tess
