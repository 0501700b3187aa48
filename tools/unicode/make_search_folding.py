#!/usr/bin/env python3
"""Prints the Latin letters the forgiving search folds, for
src/wordbook/SearchFolding.cpp, from Python's own Unicode database.

    python3 tools/unicode/make_search_folding.py

A precomposed letter that carries a tone mark (one of the combining marks
the search drops) becomes its letter without them, the marks it keeps
recomposed; any other capital becomes its small letter. Paste the output
over the table between the "generated" comments; the comment above it names
the Unicode version printed here.
"""
import unicodedata

# Kept in step with IsDroppedCombiningMark in SearchFolding.cpp: grave, acute,
# circumflex, macron, double acute, caron, double grave.
TONE_MARKS = {0x0300, 0x0301, 0x0302, 0x0304, 0x030B, 0x030C, 0x030F}
# The Latin blocks past ASCII (whose capitals the code folds itself).
RANGES = [(0x00C0, 0x024F), (0x1E00, 0x1EFF)]


def simple_lower(ch):
    low = ch.lower()
    # U+0130's full lowering adds a dot above; its simple lowering is "i".
    return low[0]


def fold(ch):
    nfd = unicodedata.normalize("NFD", ch)
    if any(ord(c) in TONE_MARKS for c in nfd):
        kept = "".join(simple_lower(c) for c in nfd if ord(c) not in TONE_MARKS)
        return unicodedata.normalize("NFC", kept)
    return simple_lower(ch)


def main():
    pairs = []
    for first, last in RANGES:
        for cp in range(first, last + 1):
            ch = chr(cp)
            if unicodedata.category(ch) not in ("Lu", "Ll", "Lt"):
                continue
            folded = fold(ch)
            if folded != ch:
                assert len(folded) == 1 and ord(folded) < 0x10000, hex(cp)
                pairs.append((cp, ord(folded)))
    print(f"// Unicode {unicodedata.unidata_version}: {len(pairs)} letters.")
    print("constexpr LetterFold kLetterFolds[] = {")
    line = ""
    for cp, to in pairs:
        item = f"{{0x{cp:04X}, 0x{to:04X}}},"
        if len(line) + len(item) + 1 > 100:
            print("    " + line.rstrip())
            line = ""
        line += item + " "
    if line:
        print("    " + line.rstrip())
    print("};")


if __name__ == "__main__":
    main()
