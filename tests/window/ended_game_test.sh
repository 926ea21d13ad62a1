#!/usr/bin/env bash
# A game that ended stays ended: the window closed on the game-over screen keeps the last
# snapshot, as the screen is not left, and the board has taken the game's score; the next
# launch goes to the title, clears that snapshot and counts the game once.
#
# usage: ended_game_test.sh PLIMBO PLIMBO_SAVE WM_DELETE OUTPUT_DIR
# Exits 77 (skipped) when the X tools are missing.
set -uo pipefail

plimbo="$1"
save_tool="$2"
wm_delete="$3"
out="$4"
source "$(dirname "$0")/window_steps.sh"

[ -x "$wm_delete" ] || skip "no wm_delete helper (the X11 development files were missing)"

steps_init
launch first_run
clear_tutorial 01_title
start_game 02_game
play_until_game_over 03_game_over
expect_save p "r['_playStatus'] is not None" true "the game-over screen keeps the last snapshot"
[ "$(grep -cE '^[0-9]+( |$)' "$data/leaderboard")" -eq 1 ] ||
    fail "the board does not hold the game once: $(cat "$data/leaderboard")"
ok "the board holds the game: $(tail -n1 "$data/leaderboard")"
close_window_expecting_exit "$wm_delete" 10 "the game"

launch relaunch
await_color 04_relaunch "the relaunch shows the title: its play button" "${play_button[@]}" 10 "$orange"
python3 "$pixels" color "$last_shot" "$WIDTH" "$HEIGHT" "${pause_bar[@]}" 2 "$panel_white" 40 0.8 \
    >/dev/null && fail "the ended game was continued: its pause button shows"
ok "no game continued"
await_save p "r['_playStatus']" null "the ended game's snapshot is cleared"
grep -q "reached its game over" "$out/relaunch.log" || fail "the relaunch did not say why"
[ "$(grep -cE '^[0-9]+( |$)' "$data/leaderboard")" -eq 1 ] || fail "the board changed"
ok "the board still holds the game once"
expect_check "the save folder after the relaunch"
echo "PASS: a game closed on its game-over screen is not continued"
