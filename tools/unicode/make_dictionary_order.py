#!/usr/bin/env python3
"""Writes src/wordbook/DictionaryOrderTables.cpp: the weights the word list's
dictionary order gives each character (src/wordbook/DictionaryOrder.h says
how a sort key is made of them).

    python3 tools/unicode/make_dictionary_order.py           # write the file
    python3 tools/unicode/make_dictionary_order.py --check   # compare, write nothing

The alphabets below are the whole of the order: a character they do not name,
and that does not decompose into one they name and combining marks, keeps its
code-point place after every named one. Decompositions come from Python's
Unicode database, but only for letters whose decomposition has been stable
since long before any Python this runs on, so the output does not change with
the Python version.

Three levels, as printed dictionaries compare words:
  primary    the letters (a Thai or Lao leading vowel after the consonant it
             precedes; Khmer subscripts and Myanmar medials after every vowel of
             their consonant; ー as the vowel it lengthens)
  secondary  tone marks and other marks, accents, IPA diacritics and modifier
             letters, kana voicing marks, small kana, ー
  tertiary   upper case after lower case, katakana after hiragana, half-width
             katakana last
"""
import argparse
import sys
import unicodedata
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "src" / "wordbook" / "DictionaryOrderTables.cpp"

# Kinds, as DictionaryOrderTables.h numbers them.
PLAIN, LEADING_VOWEL, CONSONANT, LONG_MARK = 0, 1, 2, 3

# Punctuation and digits first, in code-point order, as they sort today.
ASCII_OTHERS = [chr(c) for c in range(0x20, 0x7F) if not chr(c).isalpha()]

# Latin and IPA: each IPA letter after the Latin letter it is drawn from.
IPA_GROUPS = [
    "a ɐ ɑ ɒ æ", "b ʙ β ɓ", "c ç ɕ", "d ð ɖ ɗ ʣ ʤ ʥ", "e ɘ ə ɚ ɛ ɜ ɝ ɞ ʚ", "f ɸ ʩ",
    "g ɡ ɢ ɠ ʛ ɣ ɤ", "h ħ ɦ ɧ ʜ ɥ", "i ɨ ɩ ɪ", "j ʝ ɟ ʄ", "k ʞ", "l ɫ ɬ ɭ ɮ ʟ ʎ ʪ ʫ",
    "m ɱ", "n ɲ ŋ ɳ ɴ", "o ø ɵ œ ɶ ɔ ɷ", "p", "q ʠ", "r ɹ ɺ ɻ ɼ ɽ ɾ ɿ ʀ ʁ", "s ʂ ʃ ʅ ʆ",
    "t ʈ θ ʦ ʧ ʨ ʇ", "u ʉ ʊ ɯ ɰ", "v ʋ ⱱ ʌ", "w ʍ", "x χ", "y ʏ", "z ʐ ʑ ʒ ʓ",
    "ʔ ʕ ʡ ʢ ʖ ʗ ǀ ǁ ǂ ǃ ʘ ʬ ʭ ʮ ʯ",
]

# The Cyrillic alphabets the program serves: Russian, with the letters of
# Ukrainian, Belarusian, Serbian and Macedonian where their dictionaries put
# them. ё is е with a diaeresis (secondary), as Russian dictionaries sort it.
CYRILLIC = "а б в г ґ ѓ д ђ е є ж з ѕ и і ї й ј к ќ л љ м н њ о п р с т ћ у ў ф х ц ч џ ш щ ъ ы ь э ю я"

# Thai: code-point order is the dictionary's for consonants (ฤ after ร, ฦ after
# ล) and for vowels (ะ ั า ำ ิ ี ึ ื ุ ู, then เ แ โ ใ ไ ๅ), and every consonant
# comes before every vowel (กก before กะ).
THAI_LETTERS = [chr(c) for c in range(0x0E01, 0x0E3A)] + [chr(c) for c in range(0x0E40, 0x0E47)]
THAI_MARKS = [chr(c) for c in [0x0E3A] + list(range(0x0E47, 0x0E4F))]
THAI_DIGITS = [chr(c) for c in range(0x0E50, 0x0E5A)]

# Lao: the alphabet's order (ສ after ຈ), then the letters added for Pali;
# ໜ and ໝ are ຫນ and ຫມ.
LAO_CONSONANTS = "ກ ຂ ຄ ງ ຈ ສ ຊ ຍ ດ ຕ ຖ ທ ນ ບ ປ ຜ ຝ ພ ຟ ມ ຢ ຣ ລ ວ ຫ ອ ຮ".split()
LAO_CONSONANTS += [chr(c) for c in range(0x0E81, 0x0EAF)
                   if unicodedata.category(chr(c)) == "Lo" and chr(c) not in LAO_CONSONANTS]
LAO_CONSONANTS += ["\u0EDE", "\u0EDF"]
LAO_LIGATURES = {"\u0EDC": "ຫນ", "\u0EDD": "ຫມ"}
LAO_VOWELS = [chr(c) for c in list(range(0x0EB0, 0x0EBA)) + list(range(0x0EBB, 0x0EBE))
              + list(range(0x0EC0, 0x0EC5)) + [0x0EC6, 0x0ECD]]
LAO_MARKS = [chr(c) for c in [0x0EBA] + list(range(0x0EC8, 0x0ECD)) + [0x0ECE]]
LAO_DIGITS = [chr(c) for c in range(0x0ED0, 0x0EDA)]

# Myanmar: consonants and independent vowels, dependent vowels, the killer
# and the stacker, then the medials, which follow every vowel of their
# consonant. The creaky and high tones (့ း) are secondary.
MYANMAR_LETTERS = ([chr(c) for c in range(0x1000, 0x102B)] + ["\u103F"]
                   + [chr(c) for c in range(0x102B, 0x1037)]
                   + ["\u103A", "\u1039"] + [chr(c) for c in range(0x103B, 0x103F)])
MYANMAR_MARKS = ["\u1037", "\u1038"]
MYANMAR_DIGITS = [chr(c) for c in range(0x1040, 0x104A)]

# Khmer: consonants, independent vowels, dependent vowels and the vowel
# signs ំ ះ ៈ, and last the subscript sign, so that a consonant's subscripts
# come after all its vowels. Register shifters and other marks are secondary.
KHMER_LETTERS = ([chr(c) for c in range(0x1780, 0x17B4)] + [chr(c) for c in range(0x17B6, 0x17C9)]
                 + ["\u17D2"])
KHMER_MARKS = [chr(c) for c in [0x17B4, 0x17B5] + list(range(0x17C9, 0x17D2)) + [0x17D3, 0x17DD]]
KHMER_DIGITS = [chr(c) for c in range(0x17E0, 0x17EA)]

# Gojūon: rows of five, with the vowel each kana ends in.
GOJUON = [
    "あいうえお", "かきくけこ", "さしすせそ", "たちつてと", "なにぬねの", "はひふへほ",
    "まみむめも", "や・ゆ・よ", "らりるれろ", "わゐ・ゑを",
]
SMALL_KANA = {"ぁ": "あ", "ぃ": "い", "ぅ": "う", "ぇ": "え", "ぉ": "お", "っ": "つ", "ゃ": "や",
              "ゅ": "ゆ", "ょ": "よ", "ゎ": "わ", "ゕ": "か", "ゖ": "け"}
VOICED, SEMI_VOICED = "\u3099", "\u309A"
HALF_VOICED, HALF_SEMI_VOICED = "\uFF9E", "\uFF9F"

# Secondary weights, in this order: marks never compare across scripts, so
# only each script's own order matters.
# The combining diacritics and the IPA's tone contours of the supplement.
COMBINING = [chr(c) for c in list(range(0x0300, 0x0370)) + list(range(0x1DC4, 0x1DCA))]
MODIFIERS = [chr(c) for c in range(0x02B0, 0x0300)] + ["ⁿ", "\uA71B", "\uA71C"]
KANA_MARKS = ["small", VOICED, SEMI_VOICED, "long"]


class Table:
    def __init__(self):
        self.primary = {}      # text unit -> weight
        self.secondary = {}    # mark -> weight
        self.entries = {}      # code unit -> (p, p2, lengthens, s1, s2, t, kind)
        self.next_primary = 2  # 0 is none, 1 the key's level separator
        self.next_secondary = 3  # 2 is a letter's own

    def add_primary(self, name):
        assert name not in self.primary, f"{name!r} named twice"
        self.primary[name] = self.next_primary
        self.next_primary += 1

    def add_secondary(self, name):
        assert name not in self.secondary, f"{name!r} named twice"
        self.secondary[name] = self.next_secondary
        self.next_secondary += 1

    def put(self, ch, p=0, p2=0, lengthens=0, marks=(), t=2, kind=PLAIN):
        assert len(ch) == 1 and ord(ch) < 0x10000, ch
        assert ord(ch) not in self.entries, f"U+{ord(ch):04X} twice"
        weights = [self.secondary[m] for m in marks]
        assert len(weights) <= 2, ch
        weights += [0] * (2 - len(weights))
        self.entries[ord(ch)] = (p, p2, lengthens, weights[0], weights[1], t, kind)


def letter_and_marks(table, ch):
    """The named letter and the marks a character decomposes into, or None."""
    nfd = unicodedata.normalize("NFD", ch)
    base, marks = nfd[0], nfd[1:]
    if base.lower() not in table.primary or not all(m in table.secondary for m in marks):
        return None
    return base, marks


def build():
    table = Table()
    for m in COMBINING + MODIFIERS + THAI_MARKS + LAO_MARKS + MYANMAR_MARKS + KHMER_MARKS:
        table.add_secondary(m)
    for m in KANA_MARKS:
        table.add_secondary(m)
    table.secondary[HALF_VOICED] = table.secondary[VOICED]
    table.secondary[HALF_SEMI_VOICED] = table.secondary[SEMI_VOICED]

    latin = [c for group in IPA_GROUPS for c in group.split()]
    cyrillic = CYRILLIC.split()
    kana = [c for row in GOJUON for c in row if c != "・"] + ["ん"]
    primaries = (ASCII_OTHERS + THAI_DIGITS + LAO_DIGITS + MYANMAR_DIGITS + KHMER_DIGITS + latin
                 + cyrillic + THAI_LETTERS + LAO_CONSONANTS + LAO_VOWELS + MYANMAR_LETTERS
                 + KHMER_LETTERS + kana)
    for name in primaries:
        table.add_primary(name)

    # Letters of every script, lower case as named, upper case after.
    for name in ASCII_OTHERS + THAI_DIGITS + LAO_DIGITS + MYANMAR_DIGITS + KHMER_DIGITS:
        table.put(name, table.primary[name])
    for name in latin + cyrillic:
        table.put(name, table.primary[name])
        upper = name.upper()
        if len(upper) == 1 and upper != name and upper.lower() == name:
            table.put(upper, table.primary[name], t=3)
    for name in THAI_LETTERS:
        kind = (LEADING_VOWEL if "\u0E40" <= name <= "\u0E44"
                else CONSONANT if name <= "\u0E2E" else PLAIN)
        table.put(name, table.primary[name], kind=kind)
    for name in LAO_CONSONANTS:
        table.put(name, table.primary[name], kind=CONSONANT)
    for lig, pair in LAO_LIGATURES.items():
        table.put(lig, table.primary[pair[0]], table.primary[pair[1]], kind=CONSONANT)
    for name in LAO_VOWELS:
        table.put(name, table.primary[name],
                  kind=LEADING_VOWEL if "\u0EC0" <= name <= "\u0EC4" else PLAIN)
    for name in MYANMAR_LETTERS + KHMER_LETTERS:
        table.put(name, table.primary[name])
    for m in THAI_MARKS + LAO_MARKS + MYANMAR_MARKS + KHMER_MARKS + COMBINING + MODIFIERS:
        table.put(m, marks=(m,))

    # Accented Latin and Cyrillic letters: their letter, then their marks.
    for c in list(range(0x00C0, 0x0250)) + list(range(0x0400, 0x0530)) + list(range(0x1E00, 0x1F00)):
        ch = chr(c)
        if c in table.entries or unicodedata.category(ch) not in ("Ll", "Lu"):
            continue
        found = letter_and_marks(table, ch)
        if not found or not found[1]:
            continue
        base, marks = found
        if len(marks) > 2:
            continue
        table.put(ch, table.primary[base.lower()], marks=marks, t=3 if base != base.lower() else 2)

    # Kana: hiragana and katakana alike (katakana tertiary), small kana and
    # voicing marks secondary, ー as the vowel before it.
    vowel_of = {}
    for row in GOJUON:
        for i, k in enumerate(row):
            if k != "・":
                vowel_of[k] = "あいうえお"[i]
    kana_chars = [chr(c) for c in range(0x3041, 0x3097)]
    for ch in kana_chars:
        nfd = unicodedata.normalize("NFD", ch)
        base, marks = nfd[0], list(nfd[1:])
        if base in SMALL_KANA:
            base, marks = SMALL_KANA[base], ["small"] + marks
        if base not in table.primary:
            continue
        lengthens = table.primary[vowel_of[base]] if base in vowel_of else 0
        for variant, tertiary in ((ch, 2), (chr(ord(ch) + 0x60), 3)):
            table.put(variant, table.primary[base], lengthens=lengthens, marks=marks, t=tertiary)
    for ch in "ヷヸヹヺ":
        base, mark = unicodedata.normalize("NFD", ch)
        hira = chr(ord(base) - 0x60)
        table.put(ch, table.primary[hira], lengthens=table.primary[vowel_of[hira]], marks=(mark,), t=3)
    table.put("ー", marks=("long",), kind=LONG_MARK)
    table.put("ｰ", marks=("long",), t=4, kind=LONG_MARK)
    for c in range(0xFF66, 0xFF9E):
        ch = chr(c)
        if c == 0xFF70:
            continue
        full = unicodedata.normalize("NFKC", ch)
        e = table.entries.get(ord(full))
        if e:
            table.put(ch, e[0], lengthens=e[2], marks=[m for m in ("small",) if e[3] == table.secondary["small"]],
                      t=4)
    table.put(HALF_VOICED, marks=(HALF_VOICED,))
    table.put(HALF_SEMI_VOICED, marks=(HALF_SEMI_VOICED,))
    assert table.next_primary < 0x4000, "primary weights reach the unnamed characters' range"
    assert table.next_secondary <= 0x100, "secondary weights no longer fit a byte"
    return table


def render(table):
    lines = [
        "// Generated by tools/unicode/make_dictionary_order.py from the alphabets it names:",
        "// do not edit; change the script and run it again (`--check` only compares).",
        "// clang-format off",
        "#include \"wordbook/DictionaryOrderTables.h\"",
        "",
        "namespace tess {",
        "",
        "// unit, primary, second primary, vowel ー lengthens to, two marks, tertiary, kind",
        "const OrderEntry kOrderEntries[] = {",
    ]
    for cp in sorted(table.entries):
        p, p2, lengthens, s1, s2, t, kind = table.entries[cp]
        lines.append(f"    {{0x{cp:04X}, {p}, {p2}, {lengthens}, {s1}, {s2}, {t}, {kind}}},")
    lines += [
        "};",
        "",
        "const std::size_t kOrderEntryCount = sizeof(kOrderEntries) / sizeof(kOrderEntries[0]);",
        "",
        "}  // namespace tess",
        "// clang-format on",
        "",
    ]
    return "\n".join(lines).encode("utf-8")


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true",
                    help="compare the generated file with the one on disk; write nothing")
    args = ap.parse_args(argv)
    data = render(build())
    old = OUT.read_bytes() if OUT.exists() else None
    if old == data:
        return 0
    if args.check:
        print(f"{OUT.relative_to(ROOT)} is out of date: run {Path(__file__).relative_to(ROOT)}",
              file=sys.stderr)
        return 1
    OUT.write_bytes(data)
    print(f"wrote {OUT.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
