# Shared by the benchmark scripts (sourced, not run): a private Xvfb for the
# window figures. The script sets $work (a temporary folder it removes) and
# $me (its name, for messages) before sourcing this.
xvfb=""

# Starts an Xvfb on a free display and exports DISPLAY; fails with a message
# when Xvfb is missing or does not come up.
startXvfb() {
  command -v Xvfb >/dev/null || { echo "$me: Xvfb is missing (apt install xvfb)" >&2; return 1; }
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1280x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "$me: Xvfb did not start" >&2; return 1; }
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
}

stopXvfb() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  xvfb=""
}
