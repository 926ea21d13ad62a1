#!/usr/bin/env bash
# plimbo-capture under a virtual X server: it opens its window, the picture key saves the frame
# at the window's resolution into $XDG_PICTURES_DIR and logs the path, the bands and the chains
# show in the game's colors, and the chain keys move the chains.
#
# usage: capture_window_test.sh PLIMBO_CAPTURE OUTPUT_DIR
# Exits 77 (skipped) when the tools it needs are missing; scripts/setup installs them.
set -uo pipefail

capture="$1"
out="$2"

source "$(dirname "$0")/../window/virtual_display.sh"
fail() { echo "FAIL: $*"; [ -f "$out/capture.log" ] && sed 's/^/  plimbo-capture: /' "$out/capture.log"; exit 1; }

require_virtual_display_tools

mkdir -p "$out"
rm -f "$out"/*.png "$out/capture.log"
start_virtual_display

pictures="$work/pictures"
XDG_PICTURES_DIR="$pictures" "$capture" >"$out/capture.log" 2>&1 &
app_pid=$!

await_window 1 plimbo-capture
xdotool windowfocus "$window" 2>/dev/null

keys() { xdotool key --window "$window" --delay 40 "$@"; }

# Waits for the n-th picture to be logged and prints its path.
picture() {
    local n="$1" path=""
    for _ in $(seq 50); do
        path="$(grep -o 'Picture saved: .*' "$out/capture.log" | sed -n "${n}p" | cut -d' ' -f3-)"
        [ -n "$path" ] && [ -s "$path" ] && break
        sleep 0.1
    done
    [ -n "$path" ] && [ -s "$path" ] || fail "picture $n was not saved"
    echo "$path"
}

# The PNG's size from its header, as WIDTHxHEIGHT.
png_size() {
    local bytes
    bytes="$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')"
    echo "$((16#${bytes:0:8}))x$((16#${bytes:8:8}))"
}

# The pixel at field point (X, Y) of a window-sized picture, as "R G B".
pixel() {
    local px py
    px="$(awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$2" 'BEGIN { printf "%d", w / 2 + x * h / 60 }')"
    py="$(awk -v h="$HEIGHT" -v y="$3" 'BEGIN { printf "%d", h / 2 - y * h / 60 }')"
    convert "$1" -format "%[fx:int(255*p{$px,$py}.r)] %[fx:int(255*p{$px,$py}.g)] %[fx:int(255*p{$px,$py}.b)]" info:
}

# Bands at width factor 2 and alpha 0.8, chains still at their start.
keys $(printf 'j %.0s' $(seq 20)) k k k k p
still="$(picture 1)"
cp "$still" "$out/still.png"
[ "$(dirname "$still")" = "$pictures" ] || fail "picture saved outside \$XDG_PICTURES_DIR: $still"
[ "$(png_size "$still")" = "${WIDTH}x${HEIGHT}" ] ||
    fail "picture is $(png_size "$still"), the window ${WIDTH}x${HEIGHT}"

# Everything moves; a moment later the second picture.
keys space Up Down Left Right
sleep 0.6
keys p
moved="$(picture 2)"
cp "$moved" "$out/moved.png"
[ "$still" != "$moved" ] || fail "the second picture replaced the first"
echo "pictures: $out/still.png $out/moved.png (${WIDTH}x${HEIGHT})"

if command -v convert >/dev/null && command -v compare >/dev/null; then
    read -r r g b <<<"$(pixel "$still" 0 -27)"
    echo "player head: $r $g $b"
    [ "$b" -gt 200 ] && [ "$b" -gt "$r" ] && [ "$b" -gt "$g" ] || fail "the player head is not blue"
    read -r r g b <<<"$(pixel "$still" -8 29.5)"
    echo "top band: $r $g $b"
    [ "$g" -gt $((r + 20)) ] || fail "the top band is not green"
    read -r r g b <<<"$(pixel "$still" -16.6 0)"
    echo "left band: $r $g $b"
    [ "$r" -gt $((g + 20)) ] || fail "the left band is not pink"
    changed="$(compare -metric AE -fuzz 5% "$still" "$moved" null: 2>&1)"
    echo "pixels changed by the moves: $changed"
    awk -v c="${changed%% *}" -v t=$((WIDTH * HEIGHT / 20)) 'BEGIN { exit !(c + 0 > t) }' ||
        fail "the chains did not move"
else
    echo "note: ImageMagick is not installed (package imagemagick); colors not checked"
fi

kill "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=""
echo "PASS"
