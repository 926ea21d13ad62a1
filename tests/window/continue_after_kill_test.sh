#!/usr/bin/env bash
# The game killed (SIGKILL, no chance to save) in the middle of a move, then started again on
# the same data folder. The snapshot "p" is written as a move starts and as it ends, so the
# kill leaves the one written at the start; the relaunch must show that very game under the
# pause pop-up and, once RESUME is pressed, finish the interrupted move by itself.
#
# usage: continue_after_kill_test.sh PLIMBO PLIMBO_SAVE OUTPUT_DIR
# Exits 77 (skipped) when the X tools are missing.
set -uo pipefail

plimbo="$1"
save_tool="$2"
out="$3"
source "$(dirname "$0")/window_steps.sh"

field_tap=(0 -300)
whole_screen=(0 0 640 960)
record_caption=(-500 880)
record_green="53,180,53"
restart_disc=(90 -370)
resume_button=(-230 176)
resume_tap=(0 176)

# await_new_snapshot BEFORE: polls until p differs from the copy BEFORE (tight: the kill must
# land while the chain travels).
await_new_snapshot() {
    local deadline=$((SECONDS + default_timeout))
    while cmp -s "$data/p" "$1"; do
        [ "$SECONDS" -ge "$deadline" ] && fail "p did not change within $default_timeout s"
        sleep 0.01
    done
}

steps_init
launch first_run
clear_tutorial 01_title
start_game 02_game

# One whole move, so the snapshot is of a game under way.
cp "$data/p" "$work/p_title"
tap "${field_tap[@]}"
await_save p "r['_playStatus']['_onMove']" true "a tap: p is written as the move starts"
await_save p "r['_playStatus']['_onMove']" false "p is written again as the move ends"
shot 03_between_moves

# The second move, killed as soon as its snapshot is on disk.
cp "$data/p" "$out/p_after_first_move"
tap "${field_tap[@]}"
await_new_snapshot "$out/p_after_first_move"
kill_app KILL
ok "SIGKILL right after the second move's snapshot"
cp "$data/p" "$out/p_after_kill"
expect_save p "r['_playStatus']['_onMove']" true "the kill came mid-move: p is the move's first snapshot"
expect_save p "r['_playStatus']['_moveState']" '"ON_MOVE"' "the snapshot holds a travelling chain"
save_field p "r['_playStatus']['_playerData']['_moveDir']"
direction="$field"
save_field p "r['_playStatus']"
killed="$field"
expect_check "nothing half-written after the kill"

launch relaunch
# The continued game waits under the pause pop-up until the player has looked.
await_color 04_relaunch "the relaunch continues the game under the pause pop-up's RESUME" \
    "${resume_button[@]}" 8 "$orange"
sleep 0.5 # the pop-up's own opening
motion 04_waiting "the continued game stands still until RESUME" "${whole_screen[@]}" still
cmp -s "$data/p" "$out/p_after_kill" || fail "p changed under the pause pop-up"
tap "${resume_tap[@]}"
await_gone 04_relaunch "RESUME closes the pop-up" "${resume_button[@]}" 8 "$orange"
await_color 04_relaunch "the game runs on: its pause button" "${pause_bar[@]}" 2 "$panel_white"
# A continued score at least the best is shown as a record: the record line turns green.
await_color 04_relaunch "the stored score is shown, as a record" "${record_caption[@]}" 20 \
    "$record_green" 40 0.1
python3 "$pixels" color "$last_shot" "$WIDTH" "$HEIGHT" -476 0 2 "$panel_white" 40 0.8 >/dev/null &&
    fail "the how-to-play opened again"
ok "no how-to-play: it was cleared before the kill"

# After RESUME the game finishes the travel by itself. Resuming is not a turn of this run, so it
# writes nothing; the snapshot stays the killed one until the next tap starts a move.
sleep 2
cmp -s "$data/p" "$out/p_after_kill" || fail "p changed before any tap of the relaunched game"
ok "no tap yet: p is still the killed snapshot"
case "$direction" in
'"UP"') next='"DOWN"' rest='"STAY_DOWN"' ;;
'"DOWN"') next='"UP"' rest='"STAY_UP"' ;;
*) fail "the killed snapshot's chain has no direction: $direction" ;;
esac
# game_over_shown NAME: is the game-over screen's restart disc in a fresh screenshot?
game_over_shown() {
    shot "$1"
    python3 "$pixels" color "$last_shot" "$WIDTH" "$HEIGHT" "${restart_disc[@]}" 6 "$orange" 40 0.8 \
        >/dev/null
}

# Taps while the resumed travel runs are ignored; the first one after it starts the next move,
# unless the resumed travel ran into a bigger ball.
deadline=$((SECONDS + default_timeout))
while cmp -s "$data/p" "$out/p_after_kill"; do
    if game_over_shown 05_resumed_move; then
        ok "the resumed move ended in a game over"
        cmp -s "$data/p" "$out/p_after_kill" || fail "p changed at the game over"
        ok "the game over keeps the killed snapshot, as any game over keeps the last one"
        expect_check "the save folder after the relaunch"
        echo "PASS: a game killed mid-move continues from its snapshot and finishes the move"
        exit 0
    fi
    [ "$SECONDS" -ge "$deadline" ] && fail "no tap started a move within $default_timeout s"
    tap "${field_tap[@]}"
    sleep 0.3
done
expect_save p "r['_playStatus']['_playerData']['_moveDir']" "$next" \
    "the resumed $direction move ended where it should: the next one goes $next"
save_field p "r['_playStatus']"
python3 -c '
import json, sys
killed, now = json.loads(sys.argv[1]), json.loads(sys.argv[2])
assert now["_currentLevel"] >= killed["_currentLevel"], "the level fell"
assert now["_score"]["value"] >= killed["_score"]["value"], "the score fell"
assert now["_createCount"] >= killed["_createCount"], "the creation counter fell"
' "$killed" "$field" || fail "the continued game is not the killed one carried on: $field"
ok "the continued game carries on the killed one: level, score and creation counter kept or risen"
# That move ends at the far edge, which saves, or in the chain's death, which does not.
deadline=$((SECONDS + default_timeout))
while true; do
    save_field p "r['_playStatus']['_moveState']"
    if [ "$field" = "$rest" ]; then
        ok "that move's end is saved: the chain rests, $rest"
        motion 07_running "the continued game runs" "${whole_screen[@]}" moving
        break
    fi
    game_over_shown 06_after_move && ok "that move ended in a game over, which saves nothing" && break
    [ "$SECONDS" -ge "$deadline" ] && fail "the move did not end within $default_timeout s: $field"
    sleep 0.2
done
expect_check "the save folder after the relaunch"
echo "PASS: a game killed mid-move continues from its snapshot, finishes the move and plays on"
