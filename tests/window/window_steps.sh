# Sourced by the end-to-end window tests: the real game under a virtual X server, played with
# xdotool as a player would, each step checked on the screen or in the save files.
#
# Every point and region is given in the interface's layout units (1280 x 1920, origin at the
# centre, y up); pixels.py maps them onto the window. Each check prints one line beginning
# "ok -", so a test's log reads as a report; a failed check prints a FAIL line with what it saw,
# the screenshot it looked at, and the game's log. Screenshots stay in $out for a human.
#
# The test sets, before steps_init: plimbo, save_tool (the plimbo-save program), out.

source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
pixels="$(dirname "${BASH_SOURCE[0]}")/pixels.py"

# Colors the game draws, as the screenshots show them.
orange="247,132,17"      # the title's play button, RESUME, the game-over discs
panel_white="247,247,247" # frames of the panels, the field's edges, captions
player_blue="122,156,255"
background="16,16,16"

# Generous: CI runs these beside every other test on a loaded machine.
default_timeout=20

fail() {
    echo "FAIL: $*"
    # What the window showed when the step gave up.
    if [ -n "${app_pid:-}" ] && [ -n "${WIDTH:-}" ] && kill -0 "$app_pid" 2>/dev/null; then
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/failure.png" &&
            echo "  the window at the failure: $out/failure.png"
    fi
    [ -n "${last_shot:-}" ] && echo "  screenshot: $last_shot"
    for log in "$out"/*.log; do
        [ -f "$log" ] && sed "s|^|  $(basename "$log" .log): |" "$log"
    done
    exit 1
}

ok() { echo "ok - $*"; }

steps_init() {
    require_virtual_display_tools
    command -v import >/dev/null && command -v convert >/dev/null ||
        skip "ImageMagick is not installed (package imagemagick)"
    command -v python3 >/dev/null || skip "python3 is not installed"
    [ -x "$plimbo" ] || fail "no game program at $plimbo"
    [ -x "$save_tool" ] || fail "no plimbo-save program at $save_tool"
    mkdir -p "$out"
    rm -f "$out"/*.png "$out"/*.log "$out"/*.json
    start_virtual_display
    data="$work/data"
    mkdir -p "$data"
}

# launch NAME [VAR=VALUE ...]: starts the game on $data with the given environment, its log in
# $out/NAME.log, and waits for its window.
launch() {
    local name="$1"
    shift
    env PLIMBO_DATA_DIR="$data" "$@" "$plimbo" >"$out/$name.log" 2>&1 &
    app_pid=$!
    await_window 0 "the game ($name)"
    ok "$name: the window is up (${WIDTH}x${HEIGHT})"
}

# kill_app SIGNAL: ends the running game and waits until it is gone.
kill_app() {
    kill "-$1" "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=""
}

point() {
    read -r px py <<<"$(python3 "$pixels" point "$WIDTH" "$HEIGHT" "$1" "$2")"
    echo "$((X + px)) $((Y + py))"
}

# tap UX UY: one click of the left button at a layout point.
tap() {
    # shellcheck disable=SC2046
    xdotool mousemove $(point "$1" "$2") click 1
}

press() { xdotool key "$1"; }

# shot NAME: a screenshot of the window alone, $out/NAME.png.
shot() {
    last_shot="$out/$1.png"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$last_shot" ||
        fail "no screenshot $1"
}

# await_color NAME WHAT UX UY HALF RGB [TOL] [FRAC] [TIMEOUT]: screenshots into $out/NAME.png
# until at least FRAC of the square of half side HALF units around the point is within TOL of
# RGB; WHAT says what that shows.
await_color() {
    local name="$1" what="$2" ux="$3" uy="$4" half="$5" rgb="$6"
    local tol="${7:-40}" frac="${8:-0.8}" limit="${9:-$default_timeout}"
    local deadline=$((SECONDS + limit)) seen
    while true; do
        shot "$name"
        if seen="$(python3 "$pixels" color "$last_shot" "$WIDTH" "$HEIGHT" "$ux" "$uy" "$half" \
            "$rgb" "$tol" "$frac")"; then
            ok "$what: $seen"
            return 0
        fi
        [ "$SECONDS" -ge "$deadline" ] && fail "$what: not within ${limit} s: $seen"
        kill -0 "$app_pid" 2>/dev/null || fail "$what: the game has exited"
        sleep 0.2
    done
}

# await_gone NAME WHAT UX UY HALF RGB [TIMEOUT]: until that color has left the region (less
# than a tenth of it).
await_gone() {
    local name="$1" what="$2" ux="$3" uy="$4" half="$5" rgb="$6" limit="${7:-$default_timeout}"
    local deadline=$((SECONDS + limit)) seen
    while true; do
        shot "$name"
        seen="$(python3 "$pixels" color "$last_shot" "$WIDTH" "$HEIGHT" "$ux" "$uy" "$half" \
            "$rgb" 40 0.1)" || {
            ok "$what: $seen"
            return 0
        }
        [ "$SECONDS" -ge "$deadline" ] && fail "$what: not within ${limit} s: $seen"
        sleep 0.2
    done
}

# changed FIRST SECOND UX UY HALF_W HALF_H FRAC: do FRAC of the region's pixels differ between
# two screenshots of $out? Prints what it saw.
changed() {
    python3 "$pixels" changed "$out/$1.png" "$out/$2.png" "$WIDTH" "$HEIGHT" "$3" "$4" "$5" "$6" \
        24 "$7"
}

# await_changed NAME BEFORE WHAT UX UY HALF_W HALF_H: screenshots into $out/NAME.png until the
# region differs from the one in $out/BEFORE.png.
await_changed() {
    local name="$1" before="$2" what="$3" deadline=$((SECONDS + default_timeout)) seen
    while true; do
        shot "$name"
        if seen="$(changed "$before" "$name" "$4" "$5" "$6" "$7" 0.02)"; then
            ok "$what: $seen"
            return 0
        fi
        [ "$SECONDS" -ge "$deadline" ] && fail "$what: not within $default_timeout s: $seen"
        sleep 0.2
    done
}

# motion NAME WHAT UX UY HALF_W HALF_H moving|still: two screenshots 0.6 s apart show the
# region changing (the game runs) or not changing (it is frozen).
motion() {
    local name="$1" what="$2" ux="$3" uy="$4" hw="$5" hh="$6" want="$7" seen
    shot "${name}_a"
    sleep 0.6
    shot "${name}_b"
    if seen="$(changed "${name}_a" "${name}_b" "$ux" "$uy" "$hw" "$hh" 0.002)"; then
        [ "$want" = moving ] || fail "$what: the region moved: $seen"
    else
        [ "$want" = still ] || fail "$what: the region stood still: $seen"
    fi
    ok "$what: $seen"
}

# save_field FILE EXPR: sets $field to EXPR (python, over the record `r` of the save file
# $data/FILE as plimbo-save dump decodes it), as JSON; "no file" when FILE does not exist.
save_field() {
    field="no file"
    [ -e "$data/$1" ] || return 0
    "$save_tool" dump "$data/$1" >"$work/dump.json" 2>&1 ||
        fail "plimbo-save cannot dump $1: $(head -c 400 "$work/dump.json")"
    field="$(python3 -c '
import json, sys
r = json.load(open(sys.argv[1]))["game"]["record"]
print(json.dumps(eval(sys.argv[2])))' "$work/dump.json" "$2")" || fail "cannot evaluate $2 on $1"
}

# expect_save FILE EXPR EXPECTED WHAT: the save file holds what it should.
expect_save() {
    save_field "$1" "$2"
    [ "$field" = "$3" ] || fail "$4: $1 gives $2 = $field, expected $3"
    ok "$4: $1 gives $2 = $field"
}

# await_save FILE EXPR EXPECTED WHAT [TIMEOUT]: polls until the save file holds it.
await_save() {
    local deadline=$((SECONDS + ${5:-$default_timeout}))
    while true; do
        save_field "$1" "$2"
        if [ "$field" = "$3" ]; then
            ok "$4: $1 gives $2 = $field"
            return 0
        fi
        [ "$SECONDS" -ge "$deadline" ] && fail "$4: $1 gives $2 = $field, expected $3"
        sleep 0.05
    done
}

# expect_no_file FILE WHAT: the game has not written FILE.
expect_no_file() {
    [ -e "$data/$1" ] && fail "$2: $1 exists"
    ok "$2: no $1"
}

# expect_check WHAT: plimbo-save loads the five files as the game would, each one sound.
expect_check() {
    local report
    report="$("$save_tool" check "$data" 2>&1)" || fail "$1: plimbo-save check: $report"
    ok "$1: plimbo-save check: $(echo "$report" | tr '\n' ' ')"
}

# expect_running WHAT: the game is still there.
expect_running() {
    kill -0 "$app_pid" 2>/dev/null || fail "$1: the game has exited"
    ok "$1: the game is running"
}

# Layout points shared by the tests (units, origin at the centre, y up).
play_button=(-190 58)   # on the title's play pill, clear of its caption
play_tap=(0 58)
field_tap=(0 -300)
restart_disc=(90 -370) # the game-over screen's restart button, above its icon
pause_bar=(528 868)     # a bar of the pause button, shown only in a game
player_start=(-30 -583) # the player's ball at the foot of the field, beside its number
score_lines=(-440 850 160 50)

# clear_tutorial NAME: pages through the seven pages of the how-to-play, onto the title.
clear_tutorial() {
    local page
    await_color "$1" "the how-to-play opens" -476 0 2 "$panel_white"
    for page in 1 2 3 4 5 6 7; do
        tap 0 0
        sleep 0.3
    done
    await_color "$1" "seven clicks later, the title" "${play_button[@]}" 10 "$orange"
    await_save d2 "r['_tutorialPlayed']" true "the tutorial is cleared"
}

# start_game NAME: the title's play button, into a game.
start_game() {
    tap "${play_tap[@]}"
    await_color "$1" "play: the pause button of a game" "${pause_bar[@]}" 2 "$panel_white"
    await_color "$1" "the player's chain waits at the foot of the field" "${player_start[@]}" 6 \
        "$player_blue"
}

# play_until_game_over NAME: taps the field until the game-over screen's restart disc shows.
# Each tap sends the chain across; taps during a crossing are ignored, as on a phone.
play_until_game_over() {
    local started=$SECONDS taps=0 seen
    while [ $((SECONDS - started)) -lt 90 ]; do
        tap "${field_tap[@]}"
        taps=$((taps + 1))
        shot "$1"
        if seen="$(python3 "$pixels" color "$last_shot" "$WIDTH" "$HEIGHT" "${restart_disc[@]}" 6 \
            "$orange" 40 0.8)"; then
            ok "$1: the game-over screen after $taps taps, $((SECONDS - started)) s: restart disc $seen"
            return 0
        fi
        kill -0 "$app_pid" 2>/dev/null || fail "$1: the game has exited"
        sleep 0.15
    done
    fail "$1: no game over within 90 s of tapping ($taps taps): $seen"
}

# message_box_window: the id of a window titled PLIMBO other than the game's ($window), if any.
# SDL names its message boxes in UTF-8 only, which xdotool's search does not read.
message_box_window() {
    local id
    for id in $(xwininfo -root -tree 2>/dev/null | awk '$2 == "\"PLIMBO\":" { print $1 }'); do
        [ "$((id))" = "${window:-}" ] || { echo "$((id))"; return 0; }
    done
}

# answer_message_box SECONDS PID TEXT: waits up to SECONDS for the message box of the program
# PID, checks that it shows TEXT (read with tesseract; punctuation aside) and clicks its button
# as a player would. Returns 1 when the program exits without showing one.
answer_message_box() {
    local limit="$1" pid="$2" text="$3" deadline=$(($1 + SECONDS)) box="" read want
    while true; do
        box="$(message_box_window)"
        [ -n "$box" ] && break
        kill -0 "$pid" 2>/dev/null || return 1
        [ "$SECONDS" -ge "$deadline" ] && fail "no message box within $limit s"
        sleep 0.1
    done
    sleep 0.5 # drawn
    window_geometry "$box" BOX_
    import -window root -crop "${BOX_WIDTH}x${BOX_HEIGHT}+${BOX_X}+${BOX_Y}" +repage \
        "$out/message_box.png" || fail "no screenshot of the message box"
    ok "a message box ${BOX_WIDTH}x${BOX_HEIGHT}: $out/message_box.png"
    if command -v tesseract >/dev/null; then
        convert "$out/message_box.png" -resize 300% -colorspace Gray "$work/box_large.png"
        read="$(OMP_THREAD_LIMIT=1 tesseract "$work/box_large.png" - 2>/dev/null | tr -cs 'A-Za-z' ' ')"
        want="$(echo "$text" | tr -cs 'A-Za-z' ' ')"
        [[ " $read " == *" ${want% } "* ]] || fail "the box reads \"$read\", not \"$text\""
        ok "the box reads: $read"
    else
        echo "note: tesseract is not installed (package tesseract-ocr); the box's text is not read"
    fi
    read -r bx by <<<"$(python3 "$pixels" button "$out/message_box.png" "$BOX_WIDTH" "$BOX_HEIGHT")" ||
        fail "no button on the message box"
    xdotool mousemove $((BOX_X + bx)) $((BOX_Y + by)) click 1
    ok "OK pressed on the message box"
}
