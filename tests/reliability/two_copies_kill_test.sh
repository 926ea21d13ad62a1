#!/usr/bin/env bash
# Two copies of the game on one data folder, killed with SIGKILL at random moments, over and
# over. In odd rounds both run without the single-copy lock, so they write the same save files
# at once; in even rounds they run as shipped, and the second must find the folder locked. After
# every kill each save file that ever existed must still be there and load as sound: nothing
# torn, empty or lost. Leftover temporary files are allowed (a kill can land mid-write) and must
# be gone after the next start.
#
# usage: two_copies_kill_test.sh PLIMBO_SIM PLIMBO_SAVE [ROUNDS]
set -uo pipefail
sim="$1"
save="$2"
rounds="${3:-300}"
work="$(mktemp -d)"
data="$work/data"
trap 'kill -9 $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$data"

declare -A seen=()
torn=0 lost=0 leftovers=0 refused=0 checks=0

launch() { "$sim" --data-dir "$data" --seed "$1" --autoplay 100000 $2 >/dev/null 2>>"$work/log" & }

for round in $(seq 1 "$rounds"); do
    lock_flag="--no-lock"
    [ $((round % 2)) -eq 0 ] && lock_flag=""
    launch "$round" "$lock_flag"
    a=$!
    launch "$((round + 100000))" "$lock_flag"
    b=$!
    sleep "0.$(printf '%03d' $((RANDOM % 700 + 150)))"
    if [ -z "$lock_flag" ]; then
        # One of the two found the folder locked and has left with status 1.
        alive=0
        kill -0 "$a" 2>/dev/null && alive=$((alive + 1))
        kill -0 "$b" 2>/dev/null && alive=$((alive + 1))
        [ "$alive" -eq 1 ] && refused=$((refused + 1))
    fi
    kill -9 "$a" "$b" 2>/dev/null
    wait "$a" "$b" 2>/dev/null
    report="$("$save" check --json "$data")"
    checks=$((checks + 1))
    while read -r f status; do
        case "$status" in
        ok) seen[$f]=1 ;;
        missing) [ -n "${seen[$f]:-}" ] && { lost=$((lost + 1)); echo "round $round: $f lost"; } ;;
        *) torn=$((torn + 1)); echo "round $round: $f $status: $(echo "$report" | tr -d '\n' | head -c 300)" ;;
        esac
    done < <(python3 -c 'import json,sys; [print(e["file"], e["status"]) for e in json.loads(sys.argv[1])]' "$report")
    n="$(find "$data" -name '*.tmp.*' | wc -l)"
    leftovers=$((leftovers + n))
done

# A start removes what the killed writers left.
"$sim" --data-dir "$data" >/dev/null 2>&1
remaining="$(find "$data" -name '*.tmp*' | wc -l)"
even=$((rounds / 2))
echo "rounds $rounds, checks $checks, torn or empty $torn, lost $lost, temporary files left by kills $leftovers (after the next start: $remaining), locked rounds with one copy refused $refused of $even"
[ "$torn" -eq 0 ] && [ "$lost" -eq 0 ] && [ "$remaining" -eq 0 ] && [ "$refused" -eq "$even" ]
