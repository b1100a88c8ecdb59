#!/usr/bin/python3
"""Makes the page's font: the Korean face of Noto Sans CJK (the desktop's
font) cut down to the characters the game can show, as woff2.

The characters are gathered from the game's texts where they are written:
the sources (every quoted text of the three languages lives there), the
assets' JSON and pictures, and the page's own files; printable ASCII is
always in, so any number or name the game makes up is covered.

usage: font_subset.py FONT.ttc OUT.woff2 CHARS.txt PATH...
  PATH: files or folders (searched for .cpp .h .json .svg .js .html .css)
  CHARS.txt: the characters taken, one line, for the build's record
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

KINDS = (".cpp", ".h", ".json", ".svg", ".js", ".html", ".css", ".webmanifest")
# The face the desktop asks fontconfig for ("Noto Sans CJK KR").
FACE = "Noto Sans CJK KR"


def texts(paths):
    for p in paths:
        if os.path.isdir(p):
            for root, dirs, files in os.walk(p):
                dirs[:] = sorted(d for d in dirs if d != "mazes")  # levels hold no text
                for f in sorted(files):
                    if f.endswith(KINDS):
                        yield os.path.join(root, f)
        elif os.path.isfile(p):
            yield p
        else:
            sys.exit(f"font_subset.py: {p} does not exist")


def characters(paths):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in texts(paths):
        with open(path, encoding="utf-8", errors="replace") as f:
            chars.update(c for c in f.read() if ord(c) >= 0xA0 and c != "\ufffd")
    return chars


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    font_path, out_path, chars_path, *paths = sys.argv[1:]
    chars = characters(paths)
    collection = TTCollection(font_path)
    faces = [f for f in collection.fonts if f["name"].getDebugName(1) == FACE]
    if not faces:
        sys.exit(f"font_subset.py: {font_path} has no face named {FACE}")
    font = faces[0]
    cmap = font.getBestCmap()
    missing = sorted(c for c in chars if ord(c) not in cmap and c.isprintable() and not c.isspace())
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False  # canvas text is drawn unhinted
    options.desubroutinize = True  # smaller once compressed
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars if ord(c) in cmap])
    subsetter.subset(font)
    tmp = out_path + ".part"
    subset.save_font(font, tmp, options)
    os.replace(tmp, out_path)
    with open(chars_path, "w", encoding="utf-8") as f:
        f.write("".join(sorted(chars)) + "\n")
    if missing:
        print("font_subset.py: not in the font: " + " ".join(f"U+{ord(c):04X}" for c in missing))
    print(f"font_subset.py: {len(chars)} characters, {os.path.getsize(out_path)} bytes")


if __name__ == "__main__":
    main()
