#!/usr/bin/env bash
# The desktop style under sway, headless, with XWayland and its real screenshot portal
# (xdg-desktop-portal with the wlr back end, the GTK back end for the access dialogs the
# portal insists on having, and the PipeWire daemon the wlr back end wants). Runs the
# test program given, which drives the game through XWayland and reads the screen with
# grim. See session-lib.sh for how the session is kept the test's own.
source "$(dirname "$0")/session-lib.sh"

if [ "${1:-}" != --inside ]; then
    session_outer "$0" "${1:?usage: $0 path/to/portal_session_test}"
fi

session_inside "$2" sway

# The wlr back end saves every screenshot as /tmp/out.png: one another account left
# there cannot be replaced, and the test could not tell the game removed ours.
if [ -e /tmp/out.png ] && [ ! -O /tmp/out.png ]; then
    echo "SKIP: /tmp/out.png belongs to another account, so the wlr portal cannot save the screen" >&2
    exit 77
fi

start_buses org.freedesktop.impl.portal.desktop.wlr=xdg-desktop-portal-wlr \
    org.freedesktop.impl.portal.desktop.gtk=xdg-desktop-portal-gtk

note "pipewire"
pipewire >"$SESSION_DIR/logs/pipewire.log" 2>&1 &
wait_until 20 test -S "$XDG_RUNTIME_DIR/pipewire-0" || session_fail "pipewire did not start"

note "sway"
# Floating windows, the board among them, get a title bar and may be as large as they
# like (the desktop board is larger than the screen). The test's pattern window gets no
# title bar, whose colour would change with the focus between two screenshots. The exec
# line tells this script the displays sway made.
cat >"$SESSION_DIR/sway.conf" <<EOF
output * mode 1024x768 position 0 0
default_border none
default_floating_border normal 2
floating_maximum_size -1 x -1
focus_on_window_activation focus
xwayland force
exec sh -c 'echo "\$DISPLAY \$WAYLAND_DISPLAY \$SWAYSOCK" >"$SESSION_DIR/displays.tmp" && mv "$SESSION_DIR/displays.tmp" "$SESSION_DIR/displays"'
EOF
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway --config "$SESSION_DIR/sway.conf" >"$SESSION_DIR/logs/sway.log" 2>&1 &
wait_until 30 test -s "$SESSION_DIR/displays" || session_fail "sway did not start"
read -r DISPLAY WAYLAND_DISPLAY SWAYSOCK <"$SESSION_DIR/displays"
export DISPLAY WAYLAND_DISPLAY SWAYSOCK
x_ready() { xdpyinfo >/dev/null 2>&1; }
wait_until 30 x_ready || session_fail "XWayland did not start on $DISPLAY"
activation_environment DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE
start_portals org.freedesktop.impl.portal.desktop.gtk org.freedesktop.impl.portal.desktop.wlr

SDV_COMPOSITOR=sway run_test "$SESSION_DIR/test"
note "ok"
