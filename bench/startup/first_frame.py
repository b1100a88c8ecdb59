#!/usr/bin/env python3
"""Process start to the first presented frame, the game against a bare SDL2
program, run alternately. Each program reports the time from the launch stamp
(TM_LAUNCH_NS, the monotonic clock just before the process is started) to its
first presented frame. Prints the medians and their ratio.

  first_frame.py GAME_CMD... -- BARE_CMD... [--runs N] [--tsv]
  (--tsv: print "bare_ms<TAB>game_ms" only)
"""
import os
import statistics
import subprocess
import sys
import time


def once(cmd):
    env = dict(os.environ, TM_LAUNCH_NS=str(time.monotonic_ns()))
    p = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    for line in p.stderr.splitlines():
        if line.startswith("first-frame-ms "):
            return float(line.split()[1])
    raise SystemExit(f"{cmd[0]} reported no first frame (status {p.returncode}):\n{p.stderr}")


def main():
    args = sys.argv[1:]
    runs = 40
    if "--runs" in args:
        i = args.index("--runs")
        runs = int(args[i + 1])
        del args[i:i + 2]
    tsv = "--tsv" in args
    if tsv:
        args.remove("--tsv")
    sep = args.index("--")
    game, bare = args[:sep], args[sep + 1:]
    for _ in range(5):  # warm the file cache
        once(game)
        once(bare)
    g, b = [], []
    for _ in range(runs):
        g.append(once(game))
        b.append(once(bare))
    mg, mb = statistics.median(g), statistics.median(b)
    if tsv:
        print(f"{mb:.3f}\t{mg:.3f}")
        return
    print(f"first presented frame, median of {runs}: bare {mb:.1f} ms, trailmaze {mg:.1f} ms, "
          f"ratio {mg / mb:.2f} (goal: at most 1.5)")


main()
