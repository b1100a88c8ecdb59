#!/usr/bin/python3
"""Encodes the game's sounds for the page: every WAV as an MP3 (which every
current phone browser decodes), and sounds/lengths.json with each sound's
exact length so that a looping player can cut the encoder's delay if its
browser leaves it in (the browsers that read the encoder's header trim it,
and the decoded sound then has exactly the original length).

usage: encode_sounds.py LAME IN_DIR OUT_DIR
"""
import json
import os
import subprocess
import sys
import wave

# What the encoder puts before the first sample (its own 576 plus the
# decoder's 529), the same for every file it writes.
ENCODER_DELAY = 1105


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    lame, src, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    lengths = {}
    for name in sorted(os.listdir(src)):
        if not name.endswith(".wav"):
            continue
        stem = name[:-4]
        with wave.open(os.path.join(src, name)) as w:
            frames, rate = w.getnframes(), w.getframerate()
        lengths[stem] = {"frames": frames, "rate": rate, "encoderDelay": ENCODER_DELAY}
        target = os.path.join(out, stem + ".mp3")
        # Variable bit rate around 64 kbit/s for the 22 kHz mono clips: no
        # audible loss on a phone's speaker, a fifth of the WAV.
        subprocess.run([lame, "--quiet", "--noreplaygain", "-V", "5", os.path.join(src, name),
                        target + ".part"], check=True)
        os.replace(target + ".part", target)
    with open(os.path.join(out, "lengths.json"), "w") as f:
        json.dump(lengths, f, indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
