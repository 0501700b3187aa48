/*
 * Tests ReadDelimited, which turns the raw bytes of a delimited text file into rows of UTF-16
 * fields, each tagged with the line it starts on, along with the separator, column captions, an
 * error and the line where a limit stopped reading. One table of cases covers header lines,
 * separator guessing, quoting, line endings, encodings and HTML fields, and the tests after it
 * cover column captions, binary input, limits and an unclosed quote. The last two tests call
 * SeparatorOfHeader and HtmlFieldText on their own. Each test builds its own FakePlatform, since
 * ReadDelimited takes the platform as its first argument.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/TextFile.h"
#include "platform/fake/FakePlatform.h"
#include "wordbook/DelimitedReader.h"
#include "wordbook/HtmlFieldText.h"

namespace tess {
namespace {

using Rows = std::vector<std::vector<std::u16string>>;

// Puts a byte order mark in front, then writes each code unit as two bytes, high byte first for
// big-endian and low byte first otherwise; for example u'\t' (0x0009) becomes 00 09 big-endian and
// 09 00 little-endian. This lets the reader's BOM handling be tested in both byte orders.
Bytes Utf16Bytes(std::u16string_view text, bool bigEndian) {
    Bytes bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t c : text) {
        const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        bytes += bigEndian ? hi : lo;
        bytes += bigEndian ? lo : hi;
    }
    return bytes;
}

struct ReaderCase {
    const char* name;
    Bytes bytes;
    char16_t separator;
    Rows rows;
    std::vector<std::size_t> lines;  // where each row begins
};

TEST(DelimitedReaderTest, ReadsEveryShapeOfFile) {
    const ReaderCase cases[] = {
        {"tab header", "#separator:tab\n#html:false\na\tb,c\n", u'\t', {{u"a", u"b,c"}}, {3}},
        {"comma header in any case", "#separator:Comma\na,b\tc", u',', {{u"a", u"b\tc"}}, {2}},
        {"semicolon header", "#separator:semicolon\na;b", u';', {{u"a", u"b"}}, {2}},
        {"pipe header", "#separator:Pipe\na|b", u'|', {{u"a", u"b"}}, {2}},
        {"space header", "#separator:Space\na b", u' ', {{u"a", u"b"}}, {2}},
        {"literal header", "#separator:/\na/b", u'/', {{u"a", u"b"}}, {2}},
        {"guess: tab before comma", "a\tb,c\n", u'\t', {{u"a", u"b,c"}}, {1}},
        {"guess: comma before semicolon", "a,b;c\n", u',', {{u"a", u"b;c"}}, {1}},
        {"guess: semicolon", "a;b\n", u';', {{u"a", u"b"}}, {1}},
        {"guess: a tab inside quotes does not count", "\"x\ty\",b\n", u',', {{u"x\ty", u"b"}}, {1}},
        {"guess: one column", "a\nb\n", u'\t', {{u"a"}, {u"b"}}, {1, 2}},
        {"doubled quotes", "\"say \"\"hi\"\"\",b", u',', {{u"say \"hi\"", u"b"}}, {1}},
        {"quoted line breaks of every kind",
         "\"a\r\nb\rc\nd\",e\nf,g\n",
         u',',
         {{u"a\nb\nc\nd", u"e"}, {u"f", u"g"}},
         {1, 5}},
        {"CR LF", "a,b\r\nc,d\r\n", u',', {{u"a", u"b"}, {u"c", u"d"}}, {1, 2}},
        {"CR alone", "a,b\rc,d\r", u',', {{u"a", u"b"}, {u"c", u"d"}}, {1, 2}},
        {"ragged rows are kept", "a,b,c\nd\n,\n", u',', {{u"a", u"b", u"c"}, {u"d"}, {u"", u""}}, {1, 2, 3}},
        {"an empty line is a row", "a\n\nb", u'\t', {{u"a"}, {u""}, {u"b"}}, {1, 2, 3}},
        {"blanks are kept", "  a ,\" b\"", u',', {{u"  a ", u" b"}}, {1}},
        {"text after the closing quote", "\"a\"b,c", u',', {{u"ab", u"c"}}, {1}},
        {"a quote inside a field is text", "a\"b,c", u',', {{u"a\"b", u"c"}}, {1}},
        {"a quote that never closes reaches its line end",
         "\"a,b\nc,d\ne,f",
         u',',
         {{u"\"a", u"b"}, {u"c", u"d"}, {u"e", u"f"}},
         {1, 2, 3}},
        {"a line with # but no key is a record",
         "#1,x\n#:y,z\n",
         u',',
         {{u"#1", u"x"}, {u"#:y", u"z"}},
         {1, 2}},
        {"Anki's other headers are skipped",
         "#separator:tab\n#html:false\n#notetype:Basic\n#deck:Thai\n#tags column:3\na\tb\tc",
         u'\t',
         {{u"a", u"b", u"c"}},
         {6}},
        {"UTF-8 with BOM", "\xEF\xBB\xBF\xE0\xB8\x81,\xE0\xB8\x82\n", u',', {{u"ก", u"ข"}}, {1}},
        {"UTF-16 LE with BOM",
         Utf16Bytes(u"ก\tɲ\r\nမ\tញ", false),
         u'\t',
         {{u"ก", u"ɲ"}, {u"မ", u"ញ"}},
         {1, 2}},
        {"UTF-16 BE with BOM",
         Utf16Bytes(u"ก\tɲ\r\nမ\tញ", true),
         u'\t',
         {{u"ก", u"ɲ"}, {u"မ", u"ញ"}},
         {1, 2}},
        {"no BOM and no UTF-8: code page 932", "\x93\xFA\x96\x7B,\x8C\xEA", u',', {{u"日本", u"語"}}, {1}},
        {"html", "#html:true\na<br>b&amp;c\t<div>x</div><div>y</div>\n", u'\t', {{u"a\nb&c", u"x\ny"}}, {2}},
        {"no html without the header", "a<br>&amp;\tb\n", u'\t', {{u"a<br>&amp;", u"b"}}, {1}},
    };
    FakePlatform platform;
    // Every expectation streams the case name, because all cases fail at the same source line and
    // the name is the only thing that tells them apart.
    for (const ReaderCase& c : cases) {
        const DelimitedFile file = ReadDelimited(platform, c.bytes);
        EXPECT_EQ(file.error, DelimitedError::None) << c.name;
        EXPECT_EQ(file.separator, c.separator) << c.name;
        Rows rows;
        std::vector<std::size_t> lines;
        // Splits the rows into their fields and their line numbers so each can be compared with
        // the table as a whole vector.
        for (const DelimitedRow& row : file.rows) {
            rows.push_back(row.fields);
            lines.push_back(row.line);
        }
        EXPECT_EQ(rows, c.rows) << c.name;
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST(DelimitedReaderTest, ColumnsHeaderGivesTheCaptions) {
    FakePlatform platform;
    // The columns line comes before the separator line here: it is split
    // by the separator the file names, wherever that is said.
    const DelimitedFile file =
        ReadDelimited(platform, "#columns:外国語;日本語;Tags\n#separator:semicolon\nก;鶏;x\n");
    EXPECT_EQ(file.columns, (std::vector<std::u16string>{u"外国語", u"日本語", u"Tags"}));
    // True because the file names its separator; in the guessed cases the separator comes from the
    // data.
    EXPECT_TRUE(file.separatorFromHeader);
    ASSERT_EQ(file.rows.size(), 1u);
    EXPECT_EQ(file.rows[0].line, 3u);
}

// Anki names the columns of its own data in headers of their own; "#columns:"
// wins where it gives a caption.
TEST(DelimitedReaderTest, AnkiColumnHeadersNameTheirColumns) {
    FakePlatform platform;
    DelimitedFile file = ReadDelimited(
        platform,
        "#separator:tab\n#notetype column:1\n#deck column:2\n#tags column:5\nBasic\tThai\tก\t鶏\tx\n");
    // The column numbers in these headers start at 1: notetype 1, deck 2 and tags 5 fill positions
    // 0, 1 and 4. The unnamed columns between get empty captions, and the list is as long as the
    // highest column named.
    EXPECT_EQ(file.columns, (std::vector<std::u16string>{u"ノートタイプ", u"デッキ", u"", u"", u"タグ"}));
    file =
        ReadDelimited(platform, "#separator:tab\n#columns:外国語\t\n#tags column:2\n#guid column:0\nก\tx\n");
    EXPECT_EQ(file.columns, (std::vector<std::u16string>{u"外国語", u"タグ"}));
    // A caption that "#columns:" does give is kept over the one the tags header would supply.
    file = ReadDelimited(platform, "#separator:tab\n#columns:外国語\tMy tags\n#tags column:2\nก\tx\n");
    EXPECT_EQ(file.columns, (std::vector<std::u16string>{u"外国語", u"My tags"}));
}

TEST(DelimitedReaderTest, BinaryIsNoText) {
    FakePlatform platform;
    // The first two cases pass their length explicitly so the Bytes keep the embedded NULs; built
    // from a bare literal they would stop at the first NUL.
    const Bytes cases[] = {
        Bytes("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
        Bytes("a,b\0c", 5),
        "\x01\x02\x03\x04,\x05\x06\x07",
    };
    for (const Bytes& bytes : cases) {
        const DelimitedFile file = ReadDelimited(platform, bytes);
        EXPECT_EQ(file.error, DelimitedError::NotText);
        EXPECT_TRUE(file.rows.empty());
    }
}

TEST(DelimitedReaderTest, LimitsStopTheReadingAndSaySo) {
    FakePlatform platform;
    DelimitedLimits limits;
    // The input is 9 bytes, one over the limit, so the file is rejected as a whole rather than cut
    // short.
    limits.maxBytes = 8;
    EXPECT_EQ(ReadDelimited(platform, "a,b\nc,d\ne", limits).error, DelimitedError::TooLarge);

    limits = DelimitedLimits();
    limits.maxRows = 2;
    DelimitedFile file = ReadDelimited(platform, "#separator:comma\na\nb\nc\nd\n", limits);
    EXPECT_EQ(file.rows.size(), 2u);
    EXPECT_EQ(file.stoppedAtLine, 4u);

    limits = DelimitedLimits();
    limits.maxCells = 3;
    file = ReadDelimited(platform, "a,b\nc,d\ne,f\n", limits);
    EXPECT_EQ(file.rows.size(), 2u);
    EXPECT_EQ(file.stoppedAtLine, 3u);

    limits = DelimitedLimits();
    // Too many columns is not fatal: extra fields are dropped, the row is flagged, and
    // stoppedAtLine stays 0 because the whole file was read.
    limits.maxColumns = 2;
    file = ReadDelimited(platform, "a,b,c\nd,e\n", limits);
    ASSERT_EQ(file.rows.size(), 2u);
    EXPECT_EQ(file.rows[0].fields, (std::vector<std::u16string>{u"a", u"b"}));
    EXPECT_TRUE(file.rows[0].tooManyFields);
    EXPECT_FALSE(file.rows[1].tooManyFields);
    EXPECT_EQ(file.stoppedAtLine, 0u);
}

// One quote that never closes takes no line with it: the rest of the file
// is read line by line.
TEST(DelimitedReaderTest, StrayQuoteLosesNoLine) {
    FakePlatform platform;
    std::string text = "\"a,b\n";
    for (int i = 0; i < 1000; ++i) text += "c,d\n";
    const DelimitedFile file = ReadDelimited(platform, text);
    ASSERT_EQ(file.rows.size(), 1001u);
    EXPECT_EQ(file.rows.front().fields, (std::vector<std::u16string>{u"\"a", u"b"}));
    EXPECT_EQ(file.rows.back().fields, (std::vector<std::u16string>{u"c", u"d"}));
    EXPECT_EQ(file.rows.back().line, 1001u);
}

TEST(DelimitedReaderTest, SeparatorNames) {
    // Names match whatever their case, and any other single character is taken as the separator
    // itself. A quote, an unknown name or an empty value gives 0.
    EXPECT_EQ(SeparatorOfHeader(u"TAB"), u'\t');
    EXPECT_EQ(SeparatorOfHeader(u":"), u':');
    EXPECT_EQ(SeparatorOfHeader(u"\""), 0);
    EXPECT_EQ(SeparatorOfHeader(u"colon"), 0);
    EXPECT_EQ(SeparatorOfHeader(u""), 0);
}

struct HtmlCase {
    std::u16string html;
    std::u16string text;
};

TEST(HtmlFieldTextTest, TagsAndEntities) {
    // Tags are removed, while <br> and div boundaries become line breaks. Named and numeric
    // entities are decoded, including one above U+FFFF, which becomes a surrogate pair. An entity
    // that is unknown, zero, a surrogate, out of range or missing its semicolon is kept as
    // written, as is a lone "<".
    const HtmlCase cases[] = {
        {u"<b>太字</b> <span style=\"x\">ok</span>", u"太字 ok"},
        {u"a<br>b<br/>c<BR />d", u"a\nb\nc\nd"},
        {u"<div>a</div><div>b</div><div><br></div>", u"a\nb\n\n"},
        {u"a<div>b</div>", u"a\nb"},
        {u"&lt;&gt;&quot;&apos;&amp;&nbsp;x", u"<>\"'& x"},
        {u"&#3585;&#x0E01;&#X0e01;", u"กกก"},
        {u"&#x1F600;", u"\U0001F600"},
        {u"&bogus; &#0; &#xD800; &#99999999; & x &amp", u"&bogus; &#0; &#xD800; &#99999999; & x &amp"},
        {u"a < b", u"a < b"},
        {u"<!-- note -->x", u"x"},
    };
    for (const HtmlCase& c : cases) {
        // The HTML is converted to UTF-8 for the failure message so it names the failing case.
        EXPECT_EQ(HtmlFieldText(c.html), c.text) << Utf16ToUtf8(c.html);
    }
}

}  // namespace
}  // namespace tess
