#!/usr/bin/python3
"""Mirrors the game's assets into the page's staging folder, leaving out
what the page gets in another form (the WAV sounds: encode_sounds.py writes
them as MP3 beside them). Files
already there with the same bytes are left alone, files no longer in the
assets are removed.

usage: stage_assets.py ASSETS OUT [--keep RELPATH]...
  --keep: paths under OUT made by other steps, never removed
"""
import filecmp
import os
import shutil
import sys


def main():
    args = sys.argv[1:]
    if len(args) < 2:
        sys.exit(__doc__)
    src, out = args[0], args[1]
    keep = set()
    rest = args[2:]
    while rest:
        if rest[0] != "--keep" or len(rest) < 2:
            sys.exit(__doc__)
        keep.add(os.path.normpath(rest[1]))
        rest = rest[2:]
    wanted = set()
    for root, _, files in os.walk(src):
        for f in files:
            rel = os.path.relpath(os.path.join(root, f), src)
            if rel.startswith("sounds" + os.sep) and f.endswith(".wav"):
                continue
            wanted.add(rel)
            target = os.path.join(out, rel)
            if os.path.isfile(target) and filecmp.cmp(os.path.join(src, rel), target, shallow=False):
                continue
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(os.path.join(src, rel), target)
    for root, _, files in os.walk(out):
        for f in files:
            rel = os.path.relpath(os.path.join(root, f), out)
            if rel not in wanted and not any(rel == k or rel.startswith(k + os.sep) for k in keep):
                os.remove(os.path.join(out, rel))


if __name__ == "__main__":
    main()
