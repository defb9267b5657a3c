#!/usr/bin/env bash
# The game in a Wayland session: weston's headless back end with XWayland, in a session of
# the test's own (test-session.sh) whose private bus no screenshot portal answers on. Runs
# the test program given, a Qt program of the game's windows, on XWayland.
set -euo pipefail
source "$(dirname "$0")/../support/test-session.sh"
TEST=${1:?usage: $0 path/to/wayland_session_test}

dir=$(mktemp -d "${TMPDIR:-/tmp}/sdv-wayland.XXXXXX")
chmod 700 "$dir"
weston_pid=""
cleanup() {
    local status=$?
    [ -z "$weston_pid" ] || { kill "$weston_pid" 2>/dev/null || true; wait "$weston_pid" 2>/dev/null || true; }
    stop_session_bus
    [ "$status" -eq 0 ] && rm -rf "$dir"
    exit "$status"
}
trap cleanup EXIT

enter_test_session "$dir"
weston --backend=headless-backend.so --xwayland --socket=sdv-wayland --width=1024 --height=768 \
    --idle-time=0 >"$dir/weston.log" 2>&1 &
weston_pid=$!
display=""
for _ in $(seq 400); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$dir/weston.log")
    [ -n "$display" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
[ -n "$display" ] || { echo "FAIL: weston did not offer XWayland" >&2; cat "$dir/weston.log" >&2; exit 1; }

# The game asks for the xcb platform in a Wayland session, as here.
export DISPLAY="$display" WAYLAND_DISPLAY=sdv-wayland XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=xcb
export QT_QPA_FONTDIR=/usr/share/fonts/truetype
"$TEST" || { echo "weston's log:" >&2; sed 's/^/  /' "$dir/weston.log" >&2; exit 1; }
