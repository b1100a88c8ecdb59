#!/usr/bin/env bash
# The save tool and the openssl command line read each other's files.
# Usage: save_tool_interop.sh TOOL KEY_HEX
set -euo pipefail
tool=$1
key=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

hex() { od -An -v -tx1 | tr -d ' \n'; }
unhex() { printf "$(sed 's/../\\x&/g' <<<"$1")"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

json='{"stages":{"circular":{"completed_stage":{},"min_free_stage_num":0,"total_stage_count":200,"color":"원형 円形","process_detail":{}},"grid":{"completed_stage":{"1":{"time":12,"score":3},"7":{"time":40,"score":1}},"min_free_stage_num":5,"total_stage_count":200,"color":null,"process_detail":{"1":{"isCompleted":1,"time":9000000000,"star":3}}},"hex":{"completed_stage":{},"min_free_stage_num":0,"total_stage_count":200,"color":"#FEC009","process_detail":{}}},"coin":1250,"isShowHowToPlay":true,"isRated":"later_0","settings":{"sound":true,"bgm":false,"line_color":2,"effect_sound":1,"particle":0,"character":2}}'

# 1. Written by the tool, deciphered by openssl: vector = first 16 bytes.
printf '%s' "$json" | "$tool" encode "$work/a.dat"
base64 -d "$work/a.dat" >"$work/a.bin"
iv=$(head -c 16 "$work/a.bin" | hex)
tail -c +17 "$work/a.bin" | openssl enc -d -aes-128-cbc -K "$key" -iv "$iv" >"$work/a.json"
[ "$(cat "$work/a.json")" = "$json" ] || fail "openssl deciphered something else: $(cat "$work/a.json")"
# The file is one line of standard Base64.
grep -Eq '^[A-Za-z0-9+/]+={0,2}$' "$work/a.dat" || fail "not one line of Base64"
[ "$(wc -l <"$work/a.dat")" -eq 0 ] || fail "line break in the save file"

# 2. Enciphered by openssl, read by the tool.
iv=$(openssl rand -hex 16)
{ unhex "$iv"; printf '%s' "$json" | openssl enc -e -aes-128-cbc -K "$key" -iv "$iv"; } | base64 -w0 >"$work/b.dat"
out=$("$tool" decode "$work/b.dat")
[ "$out" = "$json" ] || fail "the tool read something else: $out"

# 3. Bad input: one line on stderr, exit status 2, nothing written.
expect_bad() {
  local status=0
  "$@" 2>"$work/err" >/dev/null || status=$?
  [ "$status" -eq 2 ] || fail "exit status $status for: $*"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "not a one-line error for: $*: $(cat "$work/err")"
}
printf 'not json' >"$work/in"
expect_bad "$tool" encode "$work/c.dat" <"$work/in"
[ ! -e "$work/c.dat" ] || fail "encode wrote a file from bad input"
printf '{"coin":"many"}' >"$work/in"
expect_bad "$tool" encode "$work/c.dat" <"$work/in"
expect_bad "$tool" decode "$work/missing.dat"
printf 'garbage' >"$work/g.dat"
expect_bad "$tool" decode "$work/g.dat"
{ unhex "$iv"; printf 'not json at all' | openssl enc -e -aes-128-cbc -K "$key" -iv "$iv"; } | base64 -w0 >"$work/h.dat"
expect_bad "$tool" decode "$work/h.dat"
expect_bad "$tool" frobnicate "$work/a.dat"
expect_bad "$tool"
echo "ok"
