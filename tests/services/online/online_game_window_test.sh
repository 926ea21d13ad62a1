#!/usr/bin/env bash
# The real game with an online service (a stand-in on 127.0.0.1): at its first start it
# registers and fetches the first game's ticket; the title's leaderboard button shows the
# online board; the next start keeps the token; with the service gone the game plays on and its
# board says it is offline.
#
# usage: online_game_window_test.sh PLIMBO PLIMBO_SAVE OUTPUT_DIR
# Exits 77 (skipped) when the X tools are missing.
set -uo pipefail
plimbo="$1"
save_tool="$2"
out="$3"
here="$(dirname "$0")"
source "$here/../../window/window_steps.sh"

leaderboard_button=(-68 868)  # the bars: the second of the title's four round buttons

steps_init
calls="$out/calls.jsonl"
: >"$calls"
python3 "$here/fake_board_service.py" "$calls" >"$out/service.address" &
service=$!
# The service goes with the game and the virtual display.
trap 'kill "$service" 2>/dev/null; cleanup' EXIT
for _ in $(seq 50); do [ -s "$out/service.address" ] && break; sleep 0.1; done
address="$(cat "$out/service.address")"
[ -n "$address" ] || fail "the stand-in service did not start"

launch first PLIMBO_SERVICES_URL="$address"
clear_tutorial 01_title
grep -q '"POST", "path": "/v1/players"' "$calls" || fail "the game did not register"
grep -q '"path": "/v1/tickets", "bearer": true' "$calls" || fail "no ticket was fetched ahead"
[ -s "$data/online-player" ] || fail "the token is not kept in the data folder"
ok "registered once and fetched the first game's ticket: $(grep -c . "$calls") calls"

tap "${leaderboard_button[@]}"
await_gone 02_board "the leaderboard screen covers the play button" "${play_button[@]}" 10 "$orange"
sleep 1
shot 03_online_board
grep -q '/v1/leaderboards/all?limit=10' "$calls" || fail "the board was not asked for"
grep -q '/v1/leaderboards/all/around/w1?n=2' "$calls" || fail "the player's place was not asked for"
ok "the online board and the player's place were asked for"
press Escape
kill_app TERM

: >"$calls"
launch second PLIMBO_SERVICES_URL="$address"
sleep 2
grep -q '/v1/players' "$calls" && fail "the second start registered again"
grep -q '"path": "/v1/tickets", "bearer": true' "$calls" || fail "the second start fetched no ticket"
ok "the second start kept the token"
kill_app TERM

kill "$service"
wait "$service" 2>/dev/null
launch offline PLIMBO_SERVICES_URL="$address"
await_color 04_title "offline, the title" "${play_button[@]}" 10 "$orange"
tap "${leaderboard_button[@]}"
await_gone 05_board "offline, the leaderboard screen covers the play button" "${play_button[@]}" 10 \
    "$orange"
sleep 1
shot 06_offline_board
expect_running "offline, the game plays on"
kill_app TERM
ok "offline the game starts, plays on and shows its board"
