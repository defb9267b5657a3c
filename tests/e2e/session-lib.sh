# Shared by the scripts that run the game in a real Wayland session with the compositor's
# own screenshot portal (sway.sh, gnome-shell.sh). Each script runs twice: first as its
# caller, which lays out a session folder and starts the second run in it; then, with
# --inside, as the session's account, which starts the buses, the compositor and the test.
#
# The session is the test's alone: its own folder for HOME, XDG_RUNTIME_DIR and TMPDIR,
# a session bus and a system bus of its own whose only service folder is the test's (so
# only the portals named there are ever started, never what the machine has set up),
# and nothing of the caller's environment. As root it runs as an account made for the
# test: sway refuses to run as root. Every wait is bounded; whatever the session started
# is stopped by its process group when the script exits.

set -euo pipefail
# Beside this file in the source tree, and in the session's folder once copied there.
source "$(dirname "${BASH_SOURCE[0]}")/waits.sh"

readonly SESSION_USER=sdv-e2e
# Seconds a session may last at most, whatever becomes of the script that started it:
# timeout stops its whole process group then. Within the test's own bound in CMake;
# E2E_SESSION_LIMIT shortens it to see what a stopped session reports.
readonly SESSION_LIMIT=${E2E_SESSION_LIMIT:-200}

# ---------------------------------------------------------------- the caller's side

# session_outer SCRIPT TEST [WRAPPER...]: runs SCRIPT --inside in a new session folder as
# the session's account, the test program TEST copied there (the build tree need not be
# readable by that account), WRAPPER (such as unshare) around it. Failure pictures are
# copied to E2E_SHOTS. Exits with the inner run's status.
session_outer() {
    local script=$1 test=$2
    shift 2
    SESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/sdv-session.XXXXXX")
    chmod 755 "$SESSION_DIR"
    cp "$test" "$SESSION_DIR/test"
    local here
    here=$(dirname "$script")
    cp "$script" "$here/session-lib.sh" "$here/waits.sh" "$here/../support/test-session.sh" "$SESSION_DIR/"
    mkdir -p "$SESSION_DIR/shots"
    local as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        # Made once and kept: an account that cannot log in.
        id -u "$SESSION_USER" >/dev/null 2>&1 ||
            useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$SESSION_USER" ||
            id -u "$SESSION_USER" >/dev/null
        chown -R "$SESSION_USER:" "$SESSION_DIR"
        # The X servers' socket folder, as a booted system has it: the first server to
        # make it would otherwise make it its own.
        [ -d /tmp/.X11-unix ] || install -d -m 1777 /tmp/.X11-unix
        as_user=(setpriv --reuid="$SESSION_USER" --regid="$SESSION_USER" --init-groups)
    fi
    SESSION_PGID=""
    trap session_outer_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    # A process group of its own, so every process of the session, the portals the
    # bus starts among them, is stopped at the end (timeout makes it a group).
    setsid timeout --kill-after=5 "$SESSION_LIMIT" "$@" "${as_user[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
        ${E2E_KEEP:+E2E_KEEP=1} bash "$SESSION_DIR/$(basename "$script")" --inside "$SESSION_DIR" &
    SESSION_PGID=$!
    local status=0
    wait "$SESSION_PGID" || status=$?
    exit "$status"
}

session_outer_cleanup() {
    local status=$?
    if [ -n "$SESSION_PGID" ]; then
        kill -TERM -- "-$SESSION_PGID" 2>/dev/null || true
        wait_until 5 session_ended || kill -KILL -- "-$SESSION_PGID" 2>/dev/null || true
    fi
    # Stopped by timeout, the session could say nothing itself.
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        echo "FAIL: the session ran past ${SESSION_LIMIT}s" >&2
        show_logs "$SESSION_DIR"/logs/*.log "$SESSION_DIR"/*bus/bus.log
    fi
    if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && [ -n "${E2E_SHOTS:-}" ] && compgen -G "$SESSION_DIR/shots/*.png" >/dev/null; then
        mkdir -p "$E2E_SHOTS"
        local file
        for file in "$SESSION_DIR"/shots/*.png; do
            cp "$file" "$E2E_SHOTS/$(basename "$0" .sh)-$(basename "$file")"
            echo "screen: $E2E_SHOTS/$(basename "$0" .sh)-$(basename "$file")" >&2
        done
    fi
    if [ "$status" -ne 0 ] && [ -n "${E2E_KEEP:-}" ]; then
        echo "kept $SESSION_DIR" >&2
    else
        rm -rf "$SESSION_DIR"
    fi
    exit "$status"
}

session_ended() { ! kill -0 -- "-$SESSION_PGID" 2>/dev/null; }

# ---------------------------------------------------------------- the session's side

# session_inside DIR DESKTOP: the environment of the session in DIR, for a desktop named
# DESKTOP (XDG_CURRENT_DESKTOP picks the portal's back ends).
session_inside() {
    SESSION_DIR=$1
    cd "$SESSION_DIR"
    source ./test-session.sh
    leave_caller_session
    mkdir -p home/.config home/.local/share home/.cache tmp logs bus/services system-bus/services
    export HOME="$SESSION_DIR/home" XDG_CONFIG_HOME="$SESSION_DIR/home/.config" \
        XDG_DATA_HOME="$SESSION_DIR/home/.local/share" XDG_CACHE_HOME="$SESSION_DIR/home/.cache" \
        TMPDIR="$SESSION_DIR/tmp" XDG_CURRENT_DESKTOP=$2 XDG_SESSION_TYPE=wayland SDV_SHOTS="$SESSION_DIR/shots"
    use_runtime_dir "$SESSION_DIR/run"
}

# Prints LOG files of the session, indented, each under its name.
show_logs() {
    local log
    for log in "$@"; do
        [ -s "$log" ] || continue
        echo "${log#"$SESSION_DIR"/}:" >&2
        tail -n 60 "$log" | sed 's/^/  /' >&2
    done
}

session_fail() {
    echo "FAIL: $*" >&2
    show_logs "$SESSION_DIR"/logs/*.log "$SESSION_DIR"/*bus/bus.log
    exit 1
}

# service NAME PROGRAM: a D-Bus service of the session bus, started from /usr/libexec.
service() {
    printf '[D-BUS Service]\nName=%s\nExec=/usr/libexec/%s\n' "$1" "$2" >"$SESSION_DIR/bus/services/$1.service"
}

# Starts the session bus (test-session.sh's private one) with the portal and the back
# ends given as NAME=PROGRAM, and a system bus of the same private kind: nothing on it
# but what the session's programs offer there. The portals the bus starts write to its log.
start_buses() {
    local entry address=""
    service org.freedesktop.portal.Desktop xdg-desktop-portal
    service org.freedesktop.impl.portal.PermissionStore xdg-permission-store
    for entry in "$@"; do service "${entry%%=*}" "${entry#*=}"; done
    start_session_bus "$SESSION_DIR/bus" || session_fail "the session bus did not start"
    sed -e 's|<type>session</type>|<type>system</type>|' -e "s|$SESSION_DIR/bus|$SESSION_DIR/system-bus|g" \
        "$SESSION_DIR/bus/bus.conf" >"$SESSION_DIR/system-bus/bus.conf"
    mkfifo "$SESSION_DIR/system-bus/address"
    dbus-daemon --config-file="$SESSION_DIR/system-bus/bus.conf" --nofork --nopidfile --print-address=9 \
        9>"$SESSION_DIR/system-bus/address" </dev/null >"$SESSION_DIR/system-bus/bus.log" 2>&1 &
    read -r -t 20 address <"$SESSION_DIR/system-bus/address" || true
    [ -n "$address" ] || session_fail "the system bus did not start"
    export DBUS_SYSTEM_BUS_ADDRESS=$address
}

# Tells the session bus the variables the portals it starts need: the displays.
activation_environment() {
    dbus-update-activation-environment "$@" || session_fail "the session bus took no environment"
}

# Whether a service of the session bus answers, started if need be.
answers() {
    gdbus call --session --timeout 30 --dest "$1" --object-path / --method org.freedesktop.DBus.Peer.Ping \
        >/dev/null 2>&1
}

screenshots_offered() {
    gdbus call --session --timeout 30 --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop \
        --method org.freedesktop.DBus.Properties.Get org.freedesktop.portal.Screenshot version >/dev/null 2>&1
}

# Starts the back ends named, one after the other, and then the portal, and waits until
# it offers screenshots. Started by the portal all at once, a back end still setting
# itself up while the portal waits on it can hold the portal past the bus's bound.
start_portals() {
    local name
    for name in org.freedesktop.impl.portal.PermissionStore "$@"; do
        wait_until 60 answers "$name" || session_fail "$name did not start"
    done
    wait_until 60 screenshots_offered || session_fail "the portal offers no screenshots"
}

# run_test TEST: the test program on XWayland, as the game runs in a Wayland session.
run_test() {
    note "the test program"
    QT_QPA_PLATFORM=xcb QT_QPA_FONTDIR=/usr/share/fonts/truetype "$1" || session_fail "the test failed"
}
