#!/usr/bin/env bash
# The real window played for a long time, as a steady player would: taps on the field while a
# game runs, restart on the game-over screen, the back key when a request pop-up stands in the
# way. The resident memory of the game is sampled once a minute into $out/rss.tsv, so a leak
# shows as a rising column.
#
# usage: window_soak.sh PLIMBO PLIMBO_SAVE OUTPUT_DIR SECONDS
# Exits 77 (skipped) when the X tools are missing.
set -uo pipefail

plimbo="$1"
save_tool="$2"
out="$3"
duration="${4:-3600}"
source "$(dirname "$0")/../window/window_steps.sh"

field_tap=(0 -300)
restart_disc=(90 -370)

# shown UX UY HALF RGB: does the current window show that color there?
shown() {
    shot soak
    python3 "$pixels" color "$last_shot" "$WIDTH" "$HEIGHT" "$1" "$2" "$3" "$4" 40 0.8 >/dev/null
}

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status"; }

steps_init
launch soak
clear_tutorial 01_title
start_game 02_game

start=$SECONDS
next_sample=$start
games=1
taps=0
stuck=0
printf 'minute\trss_kb\tgames\ttaps\n' >"$out/rss.tsv"
while [ $((SECONDS - start)) -lt "$duration" ]; do
    expect_running "minute $(((SECONDS - start) / 60))" >/dev/null
    if [ "$SECONDS" -ge "$next_sample" ]; then
        printf '%d\t%s\t%d\t%d\n' $(((SECONDS - start) / 60)) "$(rss_kb)" "$games" "$taps" |
            tee -a "$out/rss.tsv"
        next_sample=$((next_sample + 60))
    fi
    if shown "${pause_bar[@]}" 2 "$panel_white"; then
        tap "${field_tap[@]}"
        taps=$((taps + 1))
        stuck=0
    elif shown "${restart_disc[@]}" 6 "$orange"; then
        tap "${restart_disc[@]}"
        games=$((games + 1))
        stuck=0
    elif shown "${play_button[@]}" 10 "$orange"; then
        tap "${play_tap[@]}"
        stuck=0
    else
        # A request pop-up or the game-over sequence still running: give it time, then close
        # whatever is open with the back key.
        stuck=$((stuck + 1))
        if [ "$stuck" -ge 20 ]; then
            press Escape
            stuck=0
        fi
    fi
    sleep 0.3
done
printf '%d\t%s\t%d\t%d\n' $(((SECONDS - start) / 60)) "$(rss_kb)" "$games" "$taps" |
    tee -a "$out/rss.tsv"
expect_check "the save folder after the soak"
ok "soak of $duration s: $games games, $taps taps"
