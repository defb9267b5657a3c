#!/usr/bin/env bash
# Runs a command on an Xvfb of its own (320 x 240, 24 bits), for tests that need a real
# X server but no window manager, in a session of its own (test-session.sh):
#     with-xvfb.sh COMMAND [ARGS...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/test-session.sh"
dir=$(mktemp -d)
xvfb=""
trap 'stop_session_bus; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true; rm -rf "$dir"' EXIT
enter_test_session "$dir"
mkfifo "$dir/displayfd"
Xvfb -displayfd 9 -screen 0 320x240x24 -nolisten tcp 9>"$dir/displayfd" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
number=""
# Xvfb writes its display number once it accepts connections.
read -r -t 20 number <"$dir/displayfd" || true
[ -n "$number" ] || { echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2; exit 1; }
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@"
