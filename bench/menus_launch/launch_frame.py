#!/usr/bin/env python3
"""Program start to the first presented frame of the launch screen, leaving
out the splash's fixed animation. The game reports (with TM_LAUNCH_NS, the
monotonic clock just before the process is started) the time to the launch
screen's first frame and the time its splash animation took, from its first
presented frame to the moment the launch screen's frame began (in a window,
the frame's turn at 60 frames a second: the wait for it is the animation's);
the difference is the start-up (process, window, data, splash set) plus the
work of the launch screen's frame: building, drawing and presenting the
launch set. Prints the median, quartiles and the goal.

  launch_frame.py [--runs N] [--tsv] GAME_CMD...
  (--tsv: print "median_without_animation_ms<TAB>median_with_ms" only)
"""
import os
import statistics
import subprocess
import sys
import time


def once(cmd):
    env = dict(os.environ, TM_LAUNCH_NS=str(time.monotonic_ns()))
    p = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    got = {}
    for line in p.stderr.splitlines():
        parts = line.split()
        if len(parts) == 2 and parts[0] in ("launch-frame-ms", "splash-animation-ms"):
            got[parts[0]] = float(parts[1])
    if len(got) != 2:
        raise SystemExit(f"{cmd[0]} reported no launch frame (status {p.returncode}):\n{p.stderr}")
    return got["launch-frame-ms"] - got["splash-animation-ms"], got["launch-frame-ms"]


def main():
    args = sys.argv[1:]
    runs = 20
    if args[:1] == ["--runs"]:
        runs = int(args[1])
        args = args[2:]
    tsv = args[:1] == ["--tsv"]
    if tsv:
        args = args[1:]
    for _ in range(3):  # warm the file cache
        once(args)
    ready, total = zip(*(once(args) for _ in range(runs)))
    if tsv:
        print(f"{statistics.median(ready):.3f}\t{statistics.median(total):.3f}")
        return
    q = statistics.quantiles(ready, n=4)
    print(f"launch screen's first frame without the splash animation, median of {runs}: "
          f"{statistics.median(ready):.1f} ms (quartiles {q[0]:.1f}, {q[2]:.1f}; goal under 300); "
          f"with the animation {statistics.median(total):.1f} ms")


main()
