#!/usr/bin/env bash
# The real game on one data folder: a second copy says the game is already running and exits;
# a save that fails shows the player one notice and the game plays on; a copy killed with
# SIGKILL leaves the folder free for the next.
#
# usage: second_copy_test.sh PLIMBO PLIMBO_SAVE OUTPUT_DIR
# Exits 77 (skipped) when the X tools are missing.
set -uo pipefail
plimbo="$1"
save_tool="$2"
out="$3"
source "$(dirname "$0")/../window/window_steps.sh"

field_tap=(0 -300)
notice=(150 -900) # inside the notice's pill, right of the player's column

steps_init
launch first
clear_tutorial 01_title
start_game 02_game

env PLIMBO_DATA_DIR="$data" "$plimbo" >"$out/second.log" 2>&1 &
second=$!
# The second copy says so in a message box and exits once the player presses OK; where no box
# can be shown (an X server without the core fonts) its log says that and it exits at once.
if answer_message_box 20 "$second" "PLIMBO is already running. Carry on in the window that is open."; then
    ok "the second copy's box is answered"
else
    grep -q "Cannot show a message box" "$out/second.log" ||
        fail "the second copy neither showed its box nor said why not"
    ok "no box could be shown: $(grep -m1 'Cannot show a message box' "$out/second.log")"
fi
for _ in $(seq 100); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && { kill "$second"; fail "the second copy is still running"; }
wait "$second"
status=$?
[ "$status" -ne 0 ] || fail "the second copy exited with status 0"
grep -q "already running" "$out/second.log" || fail "the second copy did not say why"
ok "the second copy exits with status $status: $(grep -m1 'already running' "$out/second.log")"
expect_running "the first copy plays on"

# The snapshot's name taken by a folder: the next tap's save fails.
rm -f "$data/p"
mkdir "$data/p"
shot 03_before_failure
tap "${field_tap[@]}"
await_changed 04_notice 03_before_failure "the notice that progress cannot be saved" \
    "${notice[@]}" 30 12
[ "$(grep -c 'Cannot write save file' "$out/first.log")" -eq 1 ] ||
    fail "the failure is not logged exactly once"
ok "one log line: $(grep -m1 'Cannot write save file' "$out/first.log")"
sleep 3
tap "${field_tap[@]}"
sleep 1
expect_running "the game plays on after failed saves"

kill_app KILL
rmdir "$data/p"
launch relaunch
ok "after a SIGKILL the folder is free for the next copy"
