#!/usr/bin/env bash
# Saves written by one save tool read with the other: the browser build's
# (its cipher in JavaScript, run under node) and the desktop's.
# Usage: save_tool_cross.sh BROWSER_TOOL DESKTOP_TOOL
set -euo pipefail
web=$1
desk=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

json='{"stages":{"circular":{"completed_stage":{},"min_free_stage_num":0,"total_stage_count":200,"color":null,"process_detail":{}},"grid":{"completed_stage":{"1":{"time":20,"score":3}},"min_free_stage_num":0,"total_stage_count":200,"color":"미로 迷路","process_detail":{}},"hex":{"completed_stage":{},"min_free_stage_num":0,"total_stage_count":200,"color":null,"process_detail":{}}},"coin":130,"isShowHowToPlay":true,"isRated":"later_0","settings":{"sound":true,"bgm":true,"line_color":0,"effect_sound":1,"particle":1,"character":0}}'

printf '%s' "$json" | "$web" encode "$work/web.dat"
[ "$("$desk" decode "$work/web.dat")" = "$json" ] || fail "the desktop tool read the browser's save differently"
printf '%s' "$json" | "$desk" encode "$work/desk.dat"
[ "$("$web" decode "$work/desk.dat")" = "$json" ] || fail "the browser's tool read the desktop save differently"
# A fresh vector for every save, in the browser too.
printf '%s' "$json" | "$web" encode "$work/web2.dat"
[ "$(head -c 22 "$work/web.dat")" != "$(head -c 22 "$work/web2.dat")" ] || fail "two browser saves share a vector"
echo ok
