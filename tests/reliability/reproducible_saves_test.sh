#!/usr/bin/env bash
# A seeded simulator run writes the same save folder, byte for byte, every time: the wall clock
# that dates the prompts' expiry is virtual too. A later start of the clock changes the dates.
#
# usage: reproducible_saves_test.sh PLIMBO_SIM
set -uo pipefail
sim="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Through a game over, the restart (the play count and its prompt times) and a second game.
script="$work/play.sim"
printf 'autoplay 2\nwait 1\n' >"$script"
for run in first second; do
    "$sim" --seed 11 --data-dir "$work/$run" --script "$script" >/dev/null 2>&1 || {
        echo "FAIL - the $run run failed"
        exit 1
    }
done
"$sim" --seed 11 --clock 2031-06-01T12:00:00 --data-dir "$work/later" --script "$script" \
    >/dev/null 2>&1 || exit 1
[ -s "$work/first/PromoCondition" ] || { echo "FAIL - no PromoCondition written"; exit 1; }
diff -r "$work/first" "$work/second" || { echo "FAIL - two seeded runs wrote different saves"; exit 1; }
echo "ok - two seeded runs wrote identical save folders: $(ls "$work/first" | tr '\n' ' ')"
cmp -s "$work/first/PromoCondition" "$work/later/PromoCondition" &&
    { echo "FAIL - the clock option changed nothing"; exit 1; }
echo "ok - a later clock dates the prompts later"
