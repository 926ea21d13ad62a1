#!/usr/bin/env bash
# The real game under a virtual X server: it opens its portrait window, keeps presenting
# frames, fills the screen and gives it back with F11, and quits cleanly (exit 0) when the
# window is closed as by its close button.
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

# F11 fills the screen, with or without a window manager, and the picture is drawn for the
# whole screen at once: the how-to-play panel's left edge stands where the screen's layout puts
# it. F11 again gives the window back.
read -r screen_w screen_h <<<"$(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) key F11
full=""
for _ in $(seq 50); do
    window_geometry "$window" FULL_
    [ "$FULL_WIDTH" = "$screen_w" ] && [ "$FULL_HEIGHT" = "$screen_h" ] && { full=yes; break; }
    sleep 0.1
done
[ -n "$full" ] || fail "F11: the window is ${FULL_WIDTH}x${FULL_HEIGHT}, not the screen's ${screen_w}x${screen_h}"
pixels="$(dirname "$0")/pixels.py"
# The 9:16 picture letterboxed in the middle of the screen.
picture_w=$((screen_h * 9 / 16 < screen_w ? screen_h * 9 / 16 : screen_w))
picture_h=$((picture_w * 16 / 9))
seen=""
for _ in $(seq 30); do
    import -window root -crop "${picture_w}x${picture_h}+$(((screen_w - picture_w) / 2))+$(((screen_h - picture_h) / 2))" \
        +repage "$out/fullscreen.png" || fail "no screenshot"
    seen="$(python3 "$pixels" color "$out/fullscreen.png" "$picture_w" "$picture_h" -476 0 2 \
        247,247,247 40 0.8)" && break
    seen="not drawn for the screen: $seen"
    sleep 0.1
done
[[ "$seen" == "not drawn"* ]] && fail "F11: the picture is $seen ($out/fullscreen.png)"
echo "F11: the window fills the screen (${screen_w}x${screen_h}), the panel's edge: $seen"
xdotool key F11
for _ in $(seq 50); do
    window_geometry "$window" BACK_
    [ "$BACK_WIDTH" = "$WIDTH" ] && [ "$BACK_HEIGHT" = "$HEIGHT" ] && break
    sleep 0.1
done
[ "$BACK_WIDTH" = "$WIDTH" ] && [ "$BACK_HEIGHT" = "$HEIGHT" ] ||
    fail "F11 again: the window is ${BACK_WIDTH}x${BACK_HEIGHT}, not ${WIDTH}x${HEIGHT} as before"
echo "F11 again: the window is back to ${WIDTH}x${HEIGHT}"

close_window_expecting_exit "$wm_delete" 10 plimbo
echo "PASS: plimbo opened its window, kept running and quit cleanly"
