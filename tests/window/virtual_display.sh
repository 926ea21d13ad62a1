# Sourced by the tests that run a program under a virtual X server. It gives them skip(), the
# check for the X tools (exit 77, skipped, without them), start_virtual_display, which makes
# the scratch directory $work, starts Xvfb and exports DISPLAY, await_window and
# close_window_expecting_exit. On exit the program ($app_pid, set by the test), the server and
# $work go. The test defines fail().
#
# PLIMBO_TEST_WINDOW_MANAGER=openbox (or another window manager's command) runs the server with
# that window manager, as a desktop has one; unset, the bare server has none. Every window test
# must pass both ways, and with PLIMBO_TEST_NO_X_FONTS=1 too: a server without the X core fonts
# (package xfonts-base), where SDL cannot show a message box.

skip() { echo "SKIP: $*"; exit 77; }

require_virtual_display_tools() {
    command -v Xvfb >/dev/null || skip "Xvfb is not installed (package xvfb)"
    command -v xdotool >/dev/null || skip "xdotool is not installed (package xdotool)"
    command -v xwininfo >/dev/null || skip "xwininfo is not installed (package x11-utils)"
}

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}

start_virtual_display() {
    work="$(mktemp -d)"
    xvfb_pid=""
    app_pid=""
    trap cleanup EXIT
    # Xvfb picks a free display itself and writes its number to the descriptor.
    local fonts=()
    [ -n "${PLIMBO_TEST_NO_X_FONTS:-}" ] && fonts=(-fp built-ins)
    Xvfb -displayfd 3 "${fonts[@]}" -screen 0 1280x2048x24 -nolisten tcp 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not report its display"
    export DISPLAY=":$(head -n1 "$work/display")"
    start_window_manager
}

# The window manager of PLIMBO_TEST_WINDOW_MANAGER, if any, up and managing the screen: it has
# set its check window on the root window.
start_window_manager() {
    wm_pid=""
    local wm="${PLIMBO_TEST_WINDOW_MANAGER:-}"
    [ -n "$wm" ] || return 0
    command -v "$wm" >/dev/null || skip "the window manager $wm is not installed"
    command -v xprop >/dev/null || skip "xprop is not installed (package x11-utils)"
    "$wm" >"$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$wm_pid" 2>/dev/null || fail "$wm did not start: $(cat "$work/wm.log")"
        sleep 0.1
    done
    fail "$wm did not take the screen within 10 s"
}

# Waits for the window titled PLIMBO, lets the program run SETTLE seconds, fails when it (NAME
# in the message) has exited meanwhile, and sets $window and its $WIDTH, $HEIGHT, $X and $Y.
await_window() {
    local settle="$1" name="$2"
    window="$(timeout 20 xdotool search --sync --name '^PLIMBO$' | head -n1)"
    [ -n "$window" ] || fail "no window titled PLIMBO appeared"
    sleep "$settle"
    kill -0 "$app_pid" 2>/dev/null || fail "$name exited while it should be running"
    window_geometry "$window"
}

# window_geometry ID [PREFIX]: sets PREFIX(X, Y, WIDTH, HEIGHT) of the window ID, on the root
# window. xwininfo reads the position: xdotool adds a window manager's frame to it once more.
window_geometry() {
    local id="$1" prefix="${2:-}" info
    eval "$(xdotool getwindowgeometry --shell "$id" | sed "s/^/$prefix/")"
    if command -v xwininfo >/dev/null; then
        info="$(xwininfo -id "$id")" || return 0
        eval "${prefix}X=$(echo "$info" | awk '/Absolute upper-left X:/ { print $4 }')"
        eval "${prefix}Y=$(echo "$info" | awk '/Absolute upper-left Y:/ { print $4 }')"
    fi
}

# Asks the window to close as its close button would (WM_DELETE is the helper that sends the
# message), waits up to SECONDS for $app_pid to exit, and fails unless it exits 0. NAME names
# the program in the messages.
close_window_expecting_exit() {
    local wm_delete="$1" seconds="$2" name="$3" status
    "$wm_delete" "$window" || fail "could not ask the window to close"
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "$name did not quit within $seconds s of its window closing"
    wait "$app_pid"
    status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "$name exited with status $status"
}
