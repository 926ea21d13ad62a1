#!/usr/bin/env bash
# The simulator built to WebAssembly (run under node, on emscripten's C library) plays every
# game exactly as the desktop's build does: the same scripts print the same states, and the
# autoplay bot's games of ten seeds, ten minutes each, end with the same scores, levels and
# fixed steps.
# usage: sim_editions_test.sh NATIVE_SIM WEB_SIM SCRIPTS_DIR
set -euo pipefail
native="$1"
web="$2"
scripts="$3"
if [ ! -x "$web" ]; then
    echo "no WebAssembly simulator at $web: build it with scripts/build web" >&2
    exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# The fields that measure the machine, not the game.
strip_wall() { sed -E 's/"wallTime":[0-9.e+-]+/"wallTime":0/'; }

compare() {
    local name="$1"
    shift
    local native_status=0 web_status=0
    "$native" "$@" 2>/dev/null | strip_wall >"$work/native" || native_status=$?
    "$web" "$@" 2>/dev/null | strip_wall >"$work/web" || web_status=$?
    if [ "$native_status" -ne "$web_status" ]; then
        echo "FAIL $name: exit $native_status on the desktop, $web_status under node"
        failures=$((failures + 1))
    elif ! cmp -s "$work/native" "$work/web"; then
        echo "FAIL $name: the editions differ"
        diff <(tr ',' '\n' <"$work/native") <(tr ',' '\n' <"$work/web") | head -n 6
        failures=$((failures + 1))
    else
        echo "ok   $name ($(wc -l <"$work/native") lines, exit $native_status)"
    fi
}

for script in "$scripts"/*.sim; do
    compare "$(basename "$script")" --seed 11 --script "$script"
done
for seed in 1 2 3 4 5 6 7 8 9 10; do
    compare "autoplay seed $seed" --seed "$seed" --autoplay 600
done
echo "$failures failed"
[ "$failures" -eq 0 ]
