/*
 * Guesses which word-book field each column of a delimited import goes to, and turns one row into
 * a WordEntry. GuessImportTargets first matches column captions against an alias table, then
 * classifies the sample cells of undecided columns by script (KindOf, ColumnKind). Each field can
 * be claimed once; later claimants become 備考に追加. ImportRow rejects unusable rows and fills fields
 * by the chosen targets, gathering everything else into note pieces. It then converts line breaks
 * to "#$0D" and decodes quotes in every field before checking that a foreign word or Japanese
 * remains.
 */
#include "wordbook/ImportMapping.h"

#include <array>
#include <string>

#include "lib/Blanks.h"
#include "lib/PathParts.h"
#include "lib/TextConv.h"
#include "lib/TextFile.h"

namespace tess {

namespace {

// Indexed by ImportTarget's value, so this order must match the enum's; the size is
// kImportTargetCount.
constexpr std::array<std::u16string_view, kImportTargetCount> kCaptions = {
    u"外国語", u"発音記号", u"発音カナ", u"日本語", u"備考", u"音声", u"備考に追加", u"（割り当てなし）",
};

// A line break as the word book keeps it inside a field.
constexpr char16_t kBookLineBreak[] = u"#$0D";
constexpr std::u16string_view kSound = u"[sound:";

struct CaptionAlias {
    std::u16string_view caption;  // lower case
    ImportTarget target;
};

// The export's own captions, then the names Anki's note types and common
// word lists give their fields.
constexpr CaptionAlias kAliases[] = {
    {u"外国語", ImportTarget::Foreign},    {u"発音記号", ImportTarget::Phonetic},
    {u"発音カナ", ImportTarget::Kana},     {u"日本語", ImportTarget::Japanese},
    {u"備考", ImportTarget::Note},         {u"音声", ImportTarget::Audio},
    {u"front", ImportTarget::Foreign},     {u"back", ImportTarget::Japanese},
    {u"word", ImportTarget::Foreign},      {u"ipa", ImportTarget::Phonetic},
    {u"reading", ImportTarget::Kana},      {u"読み", ImportTarget::Kana},
    {u"japanese", ImportTarget::Japanese}, {u"meaning", ImportTarget::Japanese},
    {u"意味", ImportTarget::Japanese},     {u"note", ImportTarget::Note},
    {u"notes", ImportTarget::Note},        {u"audio", ImportTarget::Audio},
    {u"sound", ImportTarget::Audio},
};

// Trims blanks and lower-cases ASCII only, so "Front" and " FRONT " match the alias "front" while
// Japanese captions must match exactly; an unknown caption gives nullopt and leaves the column to
// the sample.
std::optional<ImportTarget> TargetOfCaption(std::u16string_view caption) {
    std::u16string lower(TrimBlanks(caption));
    for (char16_t& c : lower)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 0x20);
    for (const CaptionAlias& alias : kAliases) {
        if (alias.caption == lower) return alias.target;
    }
    return std::nullopt;
}

bool In(char16_t c, char16_t from, char16_t to) {
    return c >= from && c <= to;
}

bool IsForeignLetter(char16_t c) {
    return In(c, 0x0E00, 0x0EFF)                               // Thai, Lao
           || In(c, 0x1000, 0x109F)                            // Myanmar
           || In(c, 0xA9E0, 0xA9FF) || In(c, 0xAA60, 0xAA7F)   // Myanmar extended
           || In(c, 0x1780, 0x17FF) || In(c, 0x19E0, 0x19FF);  // Khmer
}

bool IsIpaLetter(char16_t c) {
    return In(c, 0x0250, 0x02FF)     // IPA extensions, modifier letters (ː ˈ ʰ)
           || In(c, 0x1D00, 0x1DBF)  // phonetic extensions
           || c == 0x014B || c == 0x00F0 || c == 0x03B8 || c == 0x03B2 || c == 0x03C7;  // ŋ ð θ β χ
}

bool IsKanjiOrHiragana(char16_t c) {
    return In(c, 0x3041, 0x309F) || In(c, 0x4E00, 0x9FFF) || In(c, 0x3400, 0x4DBF) || In(c, 0xF900, 0xFAFF) ||
           c == 0x3005;
}

bool IsKatakana(char16_t c) {
    return In(c, 0x30A0, 0x30FF) || In(c, 0x31F0, 0x31FF) || In(c, 0xFF66, 0xFF9F);
}

// The kinds of cell text, in the order a tie between them is decided.
enum class CellKind { Audio, Foreign, Phonetic, Japanese, Kana, None };
// Must equal the number of CellKind values, since ColumnKind counts into an array indexed by them.
constexpr std::size_t kCellKinds = 6;

// A "[sound:" anywhere wins. Otherwise one Thai, Lao, Myanmar or Khmer unit returns Foreign at
// once, and the rest rank IPA, then kanji or hiragana, then katakana, so "ʔa 猫" is Phonetic and
// "ネコ 猫" is Japanese.
CellKind KindOf(std::u16string_view cell) {
    if (cell.find(kSound) != std::u16string_view::npos) return CellKind::Audio;
    bool ipa = false, japanese = false, katakana = false;
    for (char16_t c : cell) {
        if (IsForeignLetter(c)) return CellKind::Foreign;
        ipa = ipa || IsIpaLetter(c);
        japanese = japanese || IsKanjiOrHiragana(c);
        katakana = katakana || IsKatakana(c);
    }
    if (ipa) return CellKind::Phonetic;
    if (japanese) return CellKind::Japanese;
    if (katakana) return CellKind::Kana;
    return CellKind::None;
}

ImportTarget TargetOfKind(CellKind kind) {
    switch (kind) {
        case CellKind::Audio: return ImportTarget::Audio;
        case CellKind::Foreign: return ImportTarget::Foreign;
        case CellKind::Phonetic: return ImportTarget::Phonetic;
        case CellKind::Japanese: return ImportTarget::Japanese;
        case CellKind::Kana: return ImportTarget::Kana;
        case CellKind::None: break;
    }
    return ImportTarget::Unassigned;
}

// Counts the kind of every non-blank cell, kind-less cells included, and picks the largest count,
// a tie going to the earlier CellKind. Foreign 3 and Japanese 3 give Foreign; None 5 and Japanese
// 3 give None; an all-blank column stays None since a zero count never wins.
CellKind ColumnKind(std::span<const DelimitedRow> sample, std::size_t column) {
    std::array<std::size_t, kCellKinds> counts{};
    for (const DelimitedRow& row : sample) {
        if (column < row.fields.size() && !TrimBlanks(row.fields[column]).empty())
            ++counts[static_cast<std::size_t>(KindOf(row.fields[column]))];
    }
    std::size_t best = static_cast<std::size_t>(CellKind::None);
    for (std::size_t k = 0; k < kCellKinds; ++k) {
        if (counts[k] > counts[best] || (counts[k] == counts[best] && counts[k] > 0 && k < best)) best = k;
    }
    return static_cast<CellKind>(best);
}

// A line break inside a cell as the word book keeps it.
std::u16string WithBookLineBreaks(std::u16string_view text) {
    // Text without CR or LF is returned unchanged, skipping the rebuild.
    if (text.find_first_of(u"\r\n") == std::u16string_view::npos) return std::u16string(text);
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            out += kBookLineBreak;
            // CRLF counts as one break: "a\r\nb" gives "a#$0Db", while "a\r\rb" gives two "#$0D".
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Whether a field holds more than blanks and line breaks: a "#$0D" typed in
// the file counts as the line break it stands for, so a word reads the same
// whether its line break came as "#$0D" or as a real one.
bool HasWordText(std::u16string_view field) {
    std::u16string text(field);
    ReplaceAll(text, kBookLineBreak, u"");
    return !TrimBlanks(text).empty();
}

// The audio cell taken apart: its "[sound:...]" names in order, and the
// text around them.
struct SoundCell {
    std::vector<std::u16string> names;
    std::u16string rest;
};

SoundCell SplitSounds(std::u16string_view cell) {
    SoundCell out;
    const std::u16string_view trimmed = TrimBlanks(cell);
    // A cell that is one reference keeps every character of the name, even a "]".
    if (trimmed.starts_with(kSound) && trimmed.ends_with(u']') &&
        trimmed.find(kSound, 1) == std::u16string_view::npos) {
        // "[sound:a]b.mp3]" gives the name "a]b.mp3".
        out.names.emplace_back(trimmed.substr(kSound.size(), trimmed.size() - kSound.size() - 1));
        return out;
    }
    // A cell with no reference is taken whole as one name, so a bare file-name cell still gives an
    // audio file; a blank cell gives none.
    if (trimmed.find(kSound) == std::u16string_view::npos) {
        if (!trimmed.empty()) out.names.emplace_back(trimmed);
        return out;
    }
    // References are cut from the untrimmed cell in order, text between them going to rest. A
    // "[sound:" with no later "]" stays in rest with all after it. "x [sound:a.mp3] y" gives the
    // name "a.mp3" and rest "x  y".
    std::size_t pos = 0;
    for (;;) {
        const std::size_t at = cell.find(kSound, pos);
        const std::size_t close = at == std::u16string_view::npos ? at : cell.find(u']', at + kSound.size());
        if (close == std::u16string_view::npos) {
            out.rest += cell.substr(pos);
            break;
        }
        out.rest += cell.substr(pos, at - pos);
        out.names.emplace_back(cell.substr(at + kSound.size(), close - at - kSound.size()));
        pos = close + 1;
    }
    return out;
}

}  // namespace

std::span<const std::u16string_view> ImportTargetCaptions() {
    return kCaptions;
}

std::u16string_view ImportTargetCaption(ImportTarget target) {
    return kCaptions[static_cast<std::size_t>(target)];
}

// Columns count from 0 but captions from 1: column 0 with no or a blank "#columns:" name is "列1".
std::u16string ImportColumnCaption(const std::vector<std::u16string>& columns, std::size_t column) {
    if (column < columns.size() && !TrimBlanks(columns[column]).empty()) return columns[column];
    return u"列" + Utf8ToUtf16(std::to_string(column + 1));
}

std::vector<ImportTarget> GuessImportTargets(const std::vector<std::u16string>& columns,
                                             std::span<const DelimitedRow> sample, std::size_t columnCount) {
    std::vector<ImportTarget> targets(columnCount, ImportTarget::Unassigned);
    std::array<bool, kImportTargetCount> taken{};
    std::vector<bool> decided(columnCount, false);
    // Marks the column decided even for Unassigned, which takes no slot. A field already taken
    // makes the column 備考に追加, so two "日本語" columns give 日本語 then 備考に追加.
    auto claim = [&](std::size_t column, ImportTarget target) {
        decided[column] = true;
        if (target == ImportTarget::Unassigned) return;
        const auto slot = static_cast<std::size_t>(target);
        targets[column] = taken[slot] ? ImportTarget::AppendToNote : target;
        taken[slot] = true;
    };
    // Captions decide first across all columns, so a column named "Back" keeps 日本語 even when an
    // earlier unnamed column looks Japanese; only undecided columns are then guessed from the
    // sample, left to right.
    for (std::size_t c = 0; c < columnCount && c < columns.size(); ++c) {
        if (const std::optional<ImportTarget> target = TargetOfCaption(columns[c])) claim(c, *target);
    }
    for (std::size_t c = 0; c < columnCount; ++c) {
        if (!decided[c]) claim(c, TargetOfKind(ColumnKind(sample, c)));
    }
    return targets;
}

std::u16string_view RowRejectionText(RowRejection reason) {
    switch (reason) {
        case RowRejection::Empty: return u"空の行";
        case RowRejection::NoWord: return u"外国語も日本語もない行";
        case RowRejection::FieldTooLong: return u"長すぎる欄（10000文字を超える）がある行";
        case RowRejection::TooManyColumns: return u"列が多すぎる行";
    }
    return u"";
}

ImportedRow ImportRow(const DelimitedRow& row, std::span<const ImportTarget> targets,
                      const std::vector<std::u16string>& columns) {
    // The checks run in this order, so a row both too long and too wide reports FieldTooLong, and
    // a blank row over the column limit reports TooManyColumns rather than Empty.
    ImportedRow result;
    bool blank = true;
    for (const std::u16string& cell : row.fields) {
        if (cell.size() > kMaxImportFieldLength) {
            result.reason = RowRejection::FieldTooLong;
            return result;
        }
        blank = blank && TrimBlanks(cell).empty();
    }
    if (row.tooManyFields) {
        result.reason = RowRejection::TooManyColumns;
        return result;
    }
    if (blank) {
        result.reason = RowRejection::Empty;
        return result;
    }

    WordEntry entry;
    // Indexed by ImportTarget's value, which for Foreign to Note is 0 to 4 in this order.
    std::u16string* fields[] = {&entry.foreignWord, &entry.phonetic, &entry.kana, &entry.japanese,
                                &entry.note};
    std::vector<std::u16string> notePieces;
    for (std::size_t c = 0; c < row.fields.size(); ++c) {
        const std::u16string& cell = row.fields[c];
        // Only truly empty cells are skipped here; a cell of blanks can still fill an empty field,
        // while 備考に追加 and unassigned cells need more than blanks to add a piece.
        if (cell.empty()) continue;
        const ImportTarget target = c < targets.size() ? targets[c] : ImportTarget::Unassigned;
        switch (target) {
            case ImportTarget::Foreign:
            case ImportTarget::Phonetic:
            case ImportTarget::Kana:
            case ImportTarget::Japanese:
            case ImportTarget::Note: {
                std::u16string& field = *fields[static_cast<std::size_t>(target)];
                if (field.empty())
                    field = cell;
                else
                    notePieces.push_back(cell);
                break;
            }
            case ImportTarget::Audio: {
                SoundCell sounds = SplitSounds(cell);
                for (std::u16string& name : sounds.names) {
                    // The first reference with a non-empty LeafName becomes the audio file. Any
                    // other goes back into the note as "[sound:name]", its folder kept.
                    if (entry.audioFile.empty() && !LeafName(name).empty()) {
                        entry.audioFile = LeafName(name);
                    } else {
                        notePieces.push_back(std::u16string(kSound) + name + u"]");
                    }
                }
                if (!TrimBlanks(sounds.rest).empty()) notePieces.emplace_back(TrimBlanks(sounds.rest));
                break;
            }
            case ImportTarget::AppendToNote:
                if (!TrimBlanks(cell).empty()) notePieces.push_back(cell);
                break;
            case ImportTarget::Unassigned:
                if (!TrimBlanks(cell).empty())
                    notePieces.push_back(ImportColumnCaption(columns, c) + u"：" + cell);
                break;
        }
    }
    // Pieces follow the note column's own text, joined by '\n', which the conversion below turns
    // into "#$0D" like any other break.
    for (const std::u16string& piece : notePieces) {
        if (!entry.note.empty()) entry.note += u'\n';
        entry.note += piece;
    }
    // Line breaks are converted before quotes are decoded, in every field including the audio
    // file.
    for (std::u16string* field :
         {&entry.foreignWord, &entry.phonetic, &entry.kana, &entry.japanese, &entry.note, &entry.audioFile}) {
        *field = DecodeQuotes(WithBookLineBreaks(*field));
    }
    // Checked after conversion, so a foreign word of only "#$0D" and blanks counts as missing; a
    // row lacking both is dropped even when other fields hold text.
    if (!HasWordText(entry.foreignWord) && !HasWordText(entry.japanese)) {
        result.reason = RowRejection::NoWord;
        return result;
    }
    result.entry = std::move(entry);
    return result;
}

// Uses KindOf's first two tests without audio or Japanese: any Thai, Lao, Myanmar or Khmer unit
// makes Foreign, else any IPA letter makes Phonetic.
ImportCellScript ScriptOfCell(std::u16string_view cell) {
    bool ipa = false;
    for (char16_t c : cell) {
        if (IsForeignLetter(c)) return ImportCellScript::Foreign;
        ipa = ipa || IsIpaLetter(c);
    }
    return ipa ? ImportCellScript::Phonetic : ImportCellScript::Other;
}

}  // namespace tess
