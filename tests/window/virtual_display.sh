# Sourced by the tests that run a program under a virtual X server. It gives them skip(), the
# check for the X tools (exit 77, skipped, without them), start_virtual_display, which makes
# the scratch directory $work, starts Xvfb and exports DISPLAY, await_window and
# close_window_expecting_exit. On exit the program ($app_pid, set by the test), the server and
# $work go. The test defines fail().

skip() { echo "SKIP: $*"; exit 77; }

require_virtual_display_tools() {
    command -v Xvfb >/dev/null || skip "Xvfb is not installed (package xvfb)"
    command -v xdotool >/dev/null || skip "xdotool is not installed (package xdotool)"
}

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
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
    Xvfb -displayfd 3 -screen 0 1280x2048x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not report its display"
    export DISPLAY=":$(head -n1 "$work/display")"
}

# Waits for the window titled PLIMBO, lets the program run SETTLE seconds, fails when it (NAME
# in the message) has exited meanwhile, and sets $window and its $WIDTH, $HEIGHT, $X and $Y.
await_window() {
    local settle="$1" name="$2"
    window="$(timeout 20 xdotool search --sync --name '^PLIMBO$' | head -n1)"
    [ -n "$window" ] || fail "no window titled PLIMBO appeared"
    sleep "$settle"
    kill -0 "$app_pid" 2>/dev/null || fail "$name exited while it should be running"
    eval "$(xdotool getwindowgeometry --shell "$window")"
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
