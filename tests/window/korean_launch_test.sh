#!/usr/bin/env bash
# A second launch in Korean on the data folder of a first, English one: the tutorial stays
# cleared, and every caption of the title is drawn again in Korean, none of them left blank.
#
# usage: korean_launch_test.sh PLIMBO PLIMBO_SAVE OUTPUT_DIR
# Exits 77 (skipped) when the X tools are missing.
set -uo pipefail

plimbo="$1"
save_tool="$2"
out="$3"
source "$(dirname "$0")/window_steps.sh"

# Captions of the title: the region that changes with the language (centre x, y, half width,
# half height in units), then a square where its first letters stand and the color under them.
captions=(
    "play:0 58 150 30:0 58 28:$orange"
    "social page:90 -163 220 26:-100 -163 24:$background"
    "rating:90 -269 220 26:-100 -269 24:$background"
    "share:90 -374 220 26:-100 -374 24:$background"
)

english=(LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE=en)
korean=(LANG=ko_KR.UTF-8 LC_ALL=ko_KR.UTF-8 LANGUAGE=ko)

steps_init
launch english "${english[@]}"
clear_tutorial 01_title_en
sleep 0.5 # the fade-in of the title
shot 01_title_en
kill_app TERM

launch korean "${korean[@]}"
await_color 02_title_ko "the title again, the tutorial not reopened" "${play_button[@]}" 10 "$orange"
sleep 0.5
shot 02_title_ko
expect_save d2 "r['_tutorialPlayed']" true "the same data folder"
for entry in "${captions[@]}"; do
    IFS=: read -r name region letters under <<<"$entry"
    # shellcheck disable=SC2086
    seen="$(changed 01_title_en 02_title_ko $region 0.03)" ||
        fail "the $name caption is the same as in English: $seen"
    ok "the $name caption is drawn anew: $seen"
    # shellcheck disable=SC2086
    seen="$(python3 "$pixels" color "$last_shot" "$WIDTH" "$HEIGHT" $letters "$under" 12 0.97)" &&
        fail "the $name caption is blank in Korean: $seen"
    ok "the $name caption is not blank: $seen"
done
press Escape
await_color 03_quit_ko "Escape: the quit pop-up in Korean" -436 0 2 "$panel_white"
sleep 0.5
shot 03_quit_ko
grep -q '^\[error\]\|^\[exception\]' "$out/korean.log" && fail "the Korean launch logged an error"
ok "the Korean launch logged no error"
echo "PASS: a second launch in Korean shows its own texts on the same data folder"
