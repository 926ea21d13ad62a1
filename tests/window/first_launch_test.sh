#!/usr/bin/env bash
# A first launch on an empty data folder, played through as a new player would: the tutorial
# over the title, its seven pages, the title, a game with its pause and resume, the quit
# question answered no, a game over, a restart, a second game over and home to the title.
#
# usage: first_launch_test.sh PLIMBO PLIMBO_SAVE OUTPUT_DIR
# Exits 77 (skipped) when the X tools are missing.
set -uo pipefail

plimbo="$1"
save_tool="$2"
out="$3"
source "$(dirname "$0")/window_steps.sh"

# Layout points (units, origin at the centre, y up).
tutorial_frame=(-476 0)     # the left edge of the how-to-play panel
page_counter=(0 -669 70 24) # "n / 7" at its foot
last_page_star=(0 -159)
play_button_foot=(0 0)
boss_track=(0 0 640 60)
whole_screen=(0 0 640 960)
resume_button=(-230 176)
resume_tap=(0 176)
quit_frame=(-436 0)
quit_no_tap=(198 -84)
field_tap=(0 -300)
restart_disc=(90 -370) # above the icon
restart_tap=(90 -422)
home_disc=(-90 -370)
home_tap=(-90 -422)

steps_init
launch first_launch

# The tutorial covers the title, which stands prepared behind it, and nothing is cleared yet.
await_color 01_tutorial "the how-to-play panel opens by itself" "${tutorial_frame[@]}" 2 "$panel_white"
expect_no_file d2 "the tutorial is open"
expect_save p "r['_playStatus']" null "no game to continue"

for page in 2 3 4 5 6 7; do
    tap 0 0
    await_changed "02_page$page" "$([ $page = 2 ] && echo 01_tutorial || echo "02_page$((page - 1))")" \
        "page $page of the tutorial" "${page_counter[@]}"
done
await_color 02_page7 "the last page shows its star" "${last_page_star[@]}" 10 "$orange"
expect_no_file d2 "on the last page"

tap 0 0
await_color 03_title "the title after the tutorial: the play button" "${play_button[@]}" 10 "$orange"
await_save d2 "r['_tutorialPlayed']" true "the tutorial is cleared"
expect_save d2 "[r['_onSound'], r['_showRequestRating']]" "[true, true]" "the other settings keep their defaults"

tap "${play_tap[@]}"
await_gone 04_play "the play button is gone" "${play_button[@]}" 10 "$orange"
await_color 04_play "a game: its pause button" "${pause_bar[@]}" 2 "$panel_white"
await_color 04_play "the player's chain waits at the foot of the field" "${player_start[@]}" 6 "$player_blue"
await_color 04_play "the score display shows its two lines" "${score_lines[@]::2}" 50 "$panel_white" 60 0.05
motion 04_running "the boss runs along the centre" "${boss_track[@]}" moving

press Escape
await_color 05_pause "Escape in a game: the pause pop-up's RESUME" "${resume_button[@]}" 8 "$orange"
sleep 0.5 # the pop-up's own opening
motion 05_paused "the paused game stands still" "${whole_screen[@]}" still

tap "${resume_tap[@]}"
await_gone 06_resumed "RESUME closes the pop-up" "${resume_button[@]}" 8 "$orange"
motion 06_running "the game runs again" "${boss_track[@]}" moving

play_until_game_over 07_game_over
await_color 07_game_over "the home disc" "${home_disc[@]}" 6 "$orange"
await_save d1 "r['_score_Best'] >= 1" true "d1 holds the best score"
save_field d1 "r['_score_Best']"
best="$field"
expect_save p "r['_playStatus'] is not None" true "the snapshot stays until the screen is left"
expect_no_file PromoCondition "no play counted yet"

tap "${restart_tap[@]}"
await_gone 08_restart "restart leaves the game-over screen" "${restart_disc[@]}" 6 "$orange"
await_color 08_restart "a new game: the player's chain at the foot of the field" \
    "${player_start[@]}" 6 "$player_blue"
motion 08_running "the new game runs" "${boss_track[@]}" moving
await_save PromoCondition "r['_playCount']" 1 "restart counts one play"
expect_save p "r['_playStatus']" null "restart clears the old snapshot"
expect_save d1 "r['_score_Best']" "$best" "the best score stays"

play_until_game_over 09_game_over
tap "${home_tap[@]}"
await_color 10_home "home: the title's play button" "${play_button[@]}" 10 "$orange"
await_save PromoCondition "r['_playCount']" 2 "home counts one play"
expect_save p "r['_playStatus']" null "no game to continue"

# On the title, Escape asks whether to quit; no keeps the title and the game.
press Escape
await_color 11_quit "Escape on the title: the quit pop-up's frame" "${quit_frame[@]}" 2 "$panel_white"
await_gone 11_quit "its dimmer over the title's play button" "${play_button_foot[@]}" 8 "$orange"
tap "${quit_no_tap[@]}"
await_color 12_title_again "no: the title stays" "${play_button[@]}" 10 "$orange"
sleep 1
expect_running "no: the program keeps running"
expect_check "the save folder after a full session"
echo "PASS: first launch, tutorial, play, pause, game over, restart, home and the quit question"
