#!/usr/bin/env bash
# The simulator built to WebAssembly (run under node, on emscripten's C library) plays every
# game exactly as the desktop's build does: the same scripts print the same states, and the
# autoplay bot's games of ten seeds, ten minutes each, end with the same scores, levels and
# fixed steps. Replays cross over: a game recorded by either edition verifies ok on both, with
# the same verdict line, and a changed one is refused by both alike.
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
# The verdict of each edition's checker on FILE; both must print the same line and exit 0.
cross_check() {
    local name="$1" file="$2" want="$3"
    local native_status=0 web_status=0
    "$native" --verify "$file" 2>/dev/null >"$work/native" || native_status=$?
    "$web" --verify "$file" 2>/dev/null >"$work/web" || web_status=$?
    if [ "$native_status" -ne "$want" ] || [ "$web_status" -ne "$want" ]; then
        echo "FAIL $name: --verify exits $native_status on the desktop, $web_status under node (want $want)"
        failures=$((failures + 1))
    elif ! cmp -s "$work/native" "$work/web"; then
        echo "FAIL $name: the verdicts differ"
        cat "$work/native" "$work/web"
        failures=$((failures + 1))
    else
        echo "ok   $name: $(cut -c1-60 "$work/native")"
    fi
}

for seed in 1 2 3; do
    for recorder in native web; do
        file="$work/$recorder-$seed.plrp"
        "${!recorder}" --seed "$seed" --autoplay 300 --record "$file" >/dev/null 2>&1
        cross_check "autoplay seed $seed recorded by the $recorder edition" "$file" 0
    done
    cmp -s "$work/native-$seed.plrp" "$work/web-$seed.plrp" ||
        { echo "FAIL seed $seed: the editions record different files"; failures=$((failures + 1)); }
done
"$web" --seed 4 --script "$scripts/recorded_game.sim" --record "$work/scripted.plrp" >/dev/null 2>&1
cross_check "a scripted game recorded under node" "$work/scripted.plrp" 0
# Refused alike: random bytes, and a file cut short.
head -c 2000 /dev/urandom >"$work/noise.plrp"
cross_check "random bytes" "$work/noise.plrp" 2
head -c "$(($(stat -c %s "$work/native-3.plrp") / 2))" "$work/native-3.plrp" >"$work/cut.plrp"
cross_check "a truncated replay" "$work/cut.plrp" 2

echo "$failures failed"
[ "$failures" -eq 0 ]
