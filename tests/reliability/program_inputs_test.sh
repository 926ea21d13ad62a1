#!/usr/bin/env bash
# The programs against inputs that cannot be right: each must end at once with a clear error
# and a non-zero status, never hang, abort or run on as if nothing were wrong.
#
# usage: program_inputs_test.sh PLIMBO PLIMBO_SIM PLIMBO_SAVE
set -uo pipefail
plimbo="$1"
sim="$2"
save="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# expect WHAT PATTERN COMMAND...: COMMAND ends within 20 s, non-zero, not by a signal, and
# its output matches PATTERN.
expect() {
    local what="$1" pattern="$2" status
    shift 2
    timeout 20 "$@" >"$work/out" 2>&1
    status=$?
    if [ "$status" -eq 0 ] || [ "$status" -ge 124 ] || ! grep -qE "$pattern" "$work/out"; then
        echo "FAIL - $what: status $status, output: $(head -c 400 "$work/out")"
        failures=$((failures + 1))
    else
        echo "ok - $what: status $status, $(grep -m1 -E "$pattern" "$work/out" | head -c 200)"
    fi
}

mkdir "$work/dir"
mkfifo "$work/fifo"
expect "a script that is a folder" "not a readable file" "$sim" --script "$work/dir"
expect "a script without line ends" "not a readable file|longer than" "$sim" --script /dev/zero
head -c 100000 /dev/zero | tr '\0' 'x' >"$work/long.sim"
expect "a script line past the limit" "longer than 4096" "$sim" --script "$work/long.sim"
expect "autoplay for 1e308 seconds" "autoplay" "$sim" --autoplay 1e308
expect "a wall clock that is no date" "clock" "$sim" --clock 2025-02-30T00:00:00
# The first copy plays on while the second starts on the same folder.
expect "a second copy on a folder in use" "Another copy" \
    sh -c "\"$sim\" --data-dir \"$work/shared\" --autoplay 100000 >/dev/null 2>&1 & first=\$!;
           sleep 1; \"$sim\" --data-dir \"$work/shared\"; status=\$?; kill \$first; exit \$status"
printf 'frames 2\nscreenshot /dev/full\n' >"$work/full.sim"
expect "a screenshot to a full device" "Cannot write the screenshot /dev/full" \
    "$sim" --render --script "$work/full.sim"
expect "a sample snapshot larger than the game reads" "more than the 1048576" \
    "$save" sample "$work/big" --level 1000 --chains 6000
[ -e "$work/big" ] && { echo "FAIL - the refused sample wrote $work/big"; failures=$((failures + 1)); }
expect "check of a folder that does not exist" "not a folder" "$save" check "$work/none"
expect "dump of a FIFO" "it is a FIFO" "$save" dump "$work/fifo"
expect "dump of a folder" "it is a directory" "$save" dump "$work/dir"
expect "dump of a path that is not UTF-8" 'cannot read .*\\xFF' "$save" dump "$work/$(printf 'bad\377name')"
# Tiny string objects, far more than any save: refused with the count, in bounded memory.
python3 - "$work/many" <<'PY'
import struct, sys
out = bytearray(b"\x00" + struct.pack("<iiii", 1, -1, 1, 0))
for i in range(2, 400_000):
    out += b"\x06" + struct.pack("<i", i) + b"\x00"
out += b"\x0b"
open(sys.argv[1], "wb").write(out)
PY
# The address-space cap shows that dump's memory stays bounded; a sanitized build reserves
# terabytes of shadow memory up front, so there it runs without the cap.
cap="ulimit -v 2000000;"
[ "${PLIMBO_SANITIZED:-0}" = 1 ] && cap=""
expect "dump of a stream of 400,000 objects" "more than 100000 objects" \
    sh -c "$cap exec \"$save\" dump \"$work/many\""
expect "the game without a display" "No display" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER PLIMBO_DATA_DIR="$work/game" "$plimbo"

[ "$failures" -eq 0 ] || exit 1
