#!/bin/sh
# Runs the online board's screen program under a virtual X server, in English and Korean;
# skipped without one. Usage: online_board_window.sh PROGRAM OUTPUT_DIR
command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is not installed (package xvfb)"; exit 77; }
mkdir -p "$2"
for language in en ko; do
    data="$(mktemp -d)"
    xvfb-run -a -s "-screen 0 1280x2048x24" "$1" "$data" "$2" "$language" || { rm -rf "$data"; exit 1; }
    rm -rf "$data"
done
