#!/bin/sh
# Runs the leaderboard-screen program under a virtual X server; skipped without one.
# Usage: leaderboard_overlay_window.sh PROGRAM OUTPUT_DIR
command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is not installed (package xvfb)"; exit 77; }
mkdir -p "$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s "-screen 0 1280x2048x24" "$1" "$data" "$2/leaderboard_overlay.png"
