#!/usr/bin/env python3
"""Writes the table of display_width.cpp from Python's Unicode database.

Every code point from U+0080 up that does not take one column gets a range:
0 for the nonspacing and enclosing marks (general categories Mn and Me),
2 for the East Asian Wide and Fullwidth characters (East_Asian_Width W and
F, and the unassigned code points that UAX #11 makes Wide).  The ranges
replace the lines between the two marker comments of display_width.cpp, and
the Unicode version of the database is written into the first marker and
into the places that state it: display_width.h and docs/language.md.

Run from anywhere:  python3 src/text/make_display_width_table.py
"""

import os
import re
import sys
import unicodedata

BEGIN = "// begin of the generated table"
END = "// end of the generated table"

# Unassigned code points that UAX #11 makes Wide all the same: the blocks
# and planes kept for ideographs.  Python's database gives no width of its
# own to unassigned code points, so they are taken from here, and every
# other unassigned code point takes one column.
UNASSIGNED_WIDE = [(0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xF900, 0xFAFF),
                   (0x20000, 0x2FFFD), (0x30000, 0x3FFFD)]


def width(code_point):
    char = chr(code_point)
    category = unicodedata.category(char)
    if category in ("Mn", "Me"):
        return 0
    if category == "Cn":
        return 2 if any(a <= code_point <= b for a, b in UNASSIGNED_WIDE) else 1
    if unicodedata.east_asian_width(char) in ("W", "F"):
        return 2
    return 1


def ranges():
    current = None
    for code_point in range(0x80, 0x110000):
        if 0xD800 <= code_point <= 0xDFFF:
            continue  # surrogates: no UTF-8 form
        w = width(code_point)
        if current and current[2] == w and current[1] == code_point - 1:
            current[1] = code_point
            continue
        if current and current[2] != 1:
            yield tuple(current)
        current = [code_point, code_point, w]
    if current and current[2] != 1:
        yield tuple(current)


def rewrite(path, change):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(change(text))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    version = unicodedata.unidata_version

    def table(text):
        start = text.index(BEGIN)
        end = text.index(END)
        lines = [BEGIN + " (Unicode %s, by %s)" % (version, os.path.basename(__file__))]
        lines += ["    {0x%04X, 0x%04X, %d}," % r for r in ranges()]
        lines.append("    ")
        return text[:start] + "\n".join(lines) + text[end:]

    rewrite(os.path.join(here, "display_width.cpp"), table)
    rewrite(os.path.join(here, "display_width.h"),
            lambda text: re.sub(r"\(Unicode [0-9.]+,", "(Unicode %s," % version, text))
    rewrite(os.path.join(here, "..", "..", "docs", "language.md"),
            lambda text: re.sub(r"made from Unicode [0-9.]+", "made from Unicode " + version,
                                text))
    return 0


if __name__ == "__main__":
    sys.exit(main())
