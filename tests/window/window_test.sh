#!/usr/bin/env bash
# The real game under a virtual X server: it opens its portrait window, keeps presenting
# frames, and quits cleanly (exit 0) when the window is closed as by its close button.
#
# usage: window_test.sh PLIMBO WM_DELETE OUTPUT_DIR [--picture]
#   --picture also requires the letterboxed screen to show something other than black.
# Exits 77 (skipped) when the tools it needs are missing; scripts/setup installs them.
set -uo pipefail

plimbo="$1"
wm_delete="$2"
out="$3"
check_picture="${4:-}"

source "$(dirname "$0")/virtual_display.sh"
fail() { echo "FAIL: $*"; [ -f "$out/plimbo.log" ] && sed 's/^/  plimbo: /' "$out/plimbo.log"; exit 1; }

require_virtual_display_tools
[ -x "$wm_delete" ] || skip "no wm_delete helper (the X11 development files were missing)"

mkdir -p "$out"
rm -f "$out"/*.png "$out/plimbo.log"
start_virtual_display

mkdir -p "$work/data"
PLIMBO_DATA_DIR="$work/data" "$plimbo" >"$out/plimbo.log" 2>&1 &
app_pid=$!

await_window 2 plimbo
echo "window $window: ${WIDTH}x${HEIGHT} at ${X},${Y}"
[ "$HEIGHT" -gt "$WIDTH" ] || fail "the window is not portrait"
# 9:16 within a pixel of rounding.
[ $((WIDTH * 16 - HEIGHT * 9)) -le 16 ] && [ $((HEIGHT * 9 - WIDTH * 16)) -le 16 ] ||
    fail "the window is not 9:16"

if command -v import >/dev/null && command -v convert >/dev/null; then
    import -window root "$out/screen.png" || fail "no screenshot"
    convert "$out/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/window.png"
    brightest="$(convert "$out/window.png" -colorspace Gray -format '%[fx:maxima]' info:)"
    echo "screenshot: $out/window.png (brightest grey level $brightest)"
    if [ "$check_picture" = "--picture" ] && [ "$brightest" = "0" ]; then
        fail "the window shows nothing but black"
    fi
else
    echo "note: ImageMagick is not installed (package imagemagick); no screenshot taken"
fi

close_window_expecting_exit "$wm_delete" 10 plimbo
echo "PASS: plimbo opened its window, kept running and quit cleanly"
