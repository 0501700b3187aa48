/*
 * Turns Anki-style HTML field text into plain text in one left-to-right pass over UTF-16 units. A
 * "<" jumps to the next ">", and the tag's lower-cased name decides whether a line break is
 * written. A "&" is decoded only when a ";" follows within twelve units and EntityCode knows the
 * body; its code point is written back as one unit or a surrogate pair. Every other unit is
 * copied.
 */
#include "wordbook/HtmlFieldText.h"

#include <cstdint>
#include <optional>

namespace tess {

namespace {

// Folds ASCII capitals only; any other unit, non-ASCII letters included, passes through unchanged.
char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c;
}

// The tag's name in lower case ("br", "div", "/div", "!--").
std::u16string TagName(std::u16string_view tag) {
    std::u16string name;
    std::size_t i = 1;  // past "<"
    // A leading "/" is kept in the name, so "</div>" gives "/div" and matches neither "div" nor
    // "p": only opening blocks start a line.
    if (i < tag.size() && tag[i] == u'/') name += tag[i++];
    while (i < tag.size() && tag[i] != u'>' && tag[i] != u'/' && tag[i] != u' ' && tag[i] != u'\t' &&
           tag[i] != u'\n') {
        name += Lower(tag[i++]);
    }
    return name;
}

void BeginLine(std::u16string& out) {
    // Adds a break only after text that does not already end in one, so "<div><div>x" adds one
    // break and text starting with "<p>" adds none.
    if (!out.empty() && out.back() != u'\n') out += u'\n';
}

void AppendCodePoint(std::u16string& out, std::uint32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        // Code points above U+FFFF become a surrogate pair: U+1F600 leaves 0xF600, giving high
        // 0xD800+0x3D = 0xD83D and low 0xDC00+0x200 = 0xDE00.
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

// The code point of "#NNN" or "#xHH" (the text between "&" and ";").
std::optional<std::uint32_t> NumericEntity(std::u16string_view body) {
    if (body.size() < 2 || body[0] != u'#') return std::nullopt;
    const bool hex = Lower(body[1]) == u'x';
    const std::u16string_view digits = body.substr(hex ? 2 : 1);
    // Eight digits at most keep the value within 32 bits before the range check below; "&#;" and
    // "&#x;" fail here.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t cp = 0;
    for (char16_t c : digits) {
        int d = -1;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (hex && Lower(c) >= u'a' && Lower(c) <= u'f')
            d = Lower(c) - u'a' + 10;
        if (d < 0) return std::nullopt;
        cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
    }
    // Zero, values past U+10FFFF and surrogate values are no character, so such an entity stays as
    // typed.
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return cp;
}

std::optional<std::uint32_t> EntityCode(std::u16string_view body) {
    if (body == u"amp") return u'&';
    if (body == u"lt") return u'<';
    if (body == u"gt") return u'>';
    if (body == u"quot") return u'"';
    if (body == u"apos") return u'\'';
    if (body == u"nbsp") return u' ';
    return NumericEntity(body);
}

}  // namespace

std::u16string HtmlFieldText(std::u16string_view html) {
    std::u16string out;
    out.reserve(html.size());
    for (std::size_t i = 0; i < html.size(); ++i) {
        const char16_t c = html[i];
        if (c == u'<') {
            const std::size_t close = html.find(u'>', i);
            // With no ">" the rest of the input, "<" included, is copied as text and the pass
            // ends.
            if (close == std::u16string_view::npos) {
                out += html.substr(i);
                break;
            }
            const std::u16string name = TagName(html.substr(i, close - i + 1));
            if (name == u"br")
                out += u'\n';
            else if (name == u"div" || name == u"p")
                BeginLine(out);
            // The loop's ++i then resumes just past the ">".
            i = close;
        } else if (c == u'&') {
            const std::size_t semi = html.find(u';', i);
            // Entities are short; a far ";" belongs to other text.
            const std::optional<std::uint32_t> cp = semi != std::u16string_view::npos && semi - i <= 12
                                                        ? EntityCode(html.substr(i + 1, semi - i - 1))
                                                        : std::nullopt;
            // On success the body and ";" are skipped; otherwise only the "&" is written here and
            // later iterations copy the body as text.
            if (cp) {
                AppendCodePoint(out, *cp);
                i = semi;
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace tess
