#!/usr/bin/env bash
# The desktop style under GNOME Shell, headless on a virtual monitor, with XWayland and
# its real screenshot portal (xdg-desktop-portal with the GNOME back end). Runs the test
# program given, which drives the game through XWayland and reads the screen through
# GNOME Shell's own screenshot interface. See session-lib.sh for how the session is
# kept the test's own.
#
# GNOME Shell asks logind for a session when it finds systemd's run-time folder: where
# there is one, it runs in a mount namespace of its own where that folder is empty (as root
# plainly, else as root of a user namespace of its own). A root without systemd running,
# such as a chroot, has nothing to hide.
source "$(dirname "$0")/session-lib.sh"

if [ "${1:-}" != --inside ]; then
    test=${1:?usage: $0 path/to/portal_session_test}
    [ -d /run/systemd ] || session_outer "$0" "$test"
    hide='[ ! -d /run/systemd ] || mount -t tmpfs -o mode=755,size=1m none /run/systemd || exit 1; exec "$@"'
    if [ "$(id -u)" -eq 0 ]; then
        namespace=(unshare --mount)
    else
        namespace=(unshare --user --map-root-user --mount)
        if ! "${namespace[@]}" true 2>/dev/null; then
            echo "SKIP: no user namespaces here to hide logind from GNOME Shell" >&2
            exit 77
        fi
    fi
    session_outer "$0" "$test" "${namespace[@]}" -- sh -c "$hide" sh
fi

session_inside "$2" GNOME
readonly WAYLAND=sdv-wayland

# The back end draws its dialogs on the compositor, so the bus starts it with the
# compositor's Wayland display.
export WAYLAND_DISPLAY=$WAYLAND
start_buses org.freedesktop.impl.portal.desktop.gnome=xdg-desktop-portal-gnome \
    org.freedesktop.impl.portal.desktop.gtk=xdg-desktop-portal-gtk

note "gnome-shell"
# A session without the display manager warns once that the screen cannot lock: as it
# would have long ago, so no notice covers the screen.
mkdir -p "$XDG_DATA_HOME/gnome-shell"
touch "$XDG_DATA_HOME/gnome-shell/lock-warning-shown"
gnome-shell --headless --wayland --virtual-monitor 1024x768 --wayland-display="$WAYLAND" \
    >"$SESSION_DIR/logs/gnome-shell.log" 2>&1 &
SHELL_PID=$!

shell() {
    gdbus call --session --timeout 5 --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method "org.freedesktop.DBus.Properties.$1" org.gnome.Shell "${@:2}"
}
shell_up() {
    kill -0 "$SHELL_PID" 2>/dev/null || session_fail "gnome-shell ended"
    shell Get OverviewActive >/dev/null 2>&1
}
wait_until 60 shell_up || session_fail "gnome-shell did not start"

# GNOME Shell opens the overview once it has started, which hides every window: wait
# for it, then leave it.
overview_is() { [ "$(shell Get OverviewActive 2>/dev/null)" = "(<$1>,)" ]; }
leave_overview() { overview_is false || { shell Set OverviewActive '<false>' >/dev/null 2>&1; overview_is false; }; }
wait_until 30 overview_is true || session_fail "the overview never opened"
wait_until 20 leave_overview || session_fail "the overview stayed open"

# Mutter's XWayland: the display whose lock file holds GNOME Shell's process, and the
# authority file in the session's run-time folder.
xwayland_display() {
    local lock
    for lock in /tmp/.X*-lock; do
        [ -f "$lock" ] && [ "$(tr -d ' \n' <"$lock")" = "$SHELL_PID" ] || continue
        lock=${lock#/tmp/.X}
        DISPLAY=":${lock%-lock}"
        XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
        [ -n "$XAUTHORITY" ] || return 1
        export DISPLAY XAUTHORITY
        xdpyinfo >/dev/null 2>&1
        return
    done
    return 1
}
wait_until 30 xwayland_display || session_fail "XWayland did not start"
activation_environment DISPLAY XAUTHORITY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE

# The portal asks once whether programs may take screenshots; the player answered
# Allow long ago. The program has no application id, as every X client of XWayland.
gdbus call --session --timeout 10 --dest org.freedesktop.impl.portal.PermissionStore \
    --object-path /org/freedesktop/impl/portal/PermissionStore \
    --method org.freedesktop.impl.portal.PermissionStore.SetPermission screenshot true screenshot '' "['yes']" \
    >/dev/null || session_fail "the permission store took no permission"
start_portals org.freedesktop.impl.portal.desktop.gtk org.freedesktop.impl.portal.desktop.gnome

SDV_COMPOSITOR=gnome-shell run_test "$SESSION_DIR/test"
note "ok"
