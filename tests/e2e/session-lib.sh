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

readonly SESSION_USER=sdv-e2e
# Seconds a session may last at most, whatever becomes of the script that started it:
# timeout stops its whole process group then. Within the test's own bound in CMake.
readonly SESSION_LIMIT=200

note() { echo "-- [${SECONDS}s] $*"; }

# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds; fails after SECONDS.
wait_until() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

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
    cp "$script" "$(dirname "$script")/session-lib.sh" "$SESSION_DIR/"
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
    mkdir -p home/.config home/.local/share home/.cache run tmp services logs
    chmod 700 run
    export HOME="$SESSION_DIR/home" XDG_CONFIG_HOME="$SESSION_DIR/home/.config" \
        XDG_DATA_HOME="$SESSION_DIR/home/.local/share" XDG_CACHE_HOME="$SESSION_DIR/home/.cache" \
        XDG_RUNTIME_DIR="$SESSION_DIR/run" TMPDIR="$SESSION_DIR/tmp" \
        XDG_CURRENT_DESKTOP=$2 XDG_SESSION_TYPE=wayland SDV_SHOTS="$SESSION_DIR/shots"
}

# Prints LOG files of the session, indented, each under its name.
show_logs() {
    local log
    for log in "$@"; do
        [ -s "$log" ] || continue
        echo "$(basename "$log"):" >&2
        tail -n 60 "$log" | sed 's/^/  /' >&2
    done
}

session_fail() {
    echo "FAIL: $*" >&2
    show_logs "$SESSION_DIR"/logs/*.log
    exit 1
}

# bus_config TYPE SOCKET SERVICE_DIR: a bus configuration that lets everything through
# (the bus is the test's alone) and activates only the services of SERVICE_DIR.
bus_config() {
    cat <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>$1</type>
  <listen>unix:path=$2</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$3</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
}

# service NAME PROGRAM: a D-Bus service of the session bus, started from /usr/libexec.
service() {
    printf '[D-BUS Service]\nName=%s\nExec=/usr/libexec/%s\n' "$1" "$2" >"$SESSION_DIR/services/$1.service"
}

# Starts the system bus and the session bus, the portal and the back ends given as
# NAME=PROGRAM on the session bus.
start_buses() {
    local entry
    service org.freedesktop.portal.Desktop xdg-desktop-portal
    service org.freedesktop.impl.portal.PermissionStore xdg-permission-store
    for entry in "$@"; do service "${entry%%=*}" "${entry#*=}"; done
    mkdir -p "$SESSION_DIR/system-services"
    bus_config system "$SESSION_DIR/run/system_bus_socket" "$SESSION_DIR/system-services" >"$SESSION_DIR/system.conf"
    bus_config session "$SESSION_DIR/run/bus" "$SESSION_DIR/services" >"$SESSION_DIR/session.conf"
    export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$SESSION_DIR/run/system_bus_socket"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$SESSION_DIR/run/bus"
    dbus-daemon --config-file="$SESSION_DIR/system.conf" --nofork >"$SESSION_DIR/logs/system-bus.log" 2>&1 &
    # The portals the session bus starts write here.
    dbus-daemon --config-file="$SESSION_DIR/session.conf" --nofork >"$SESSION_DIR/logs/session-bus.log" 2>&1 &
    buses_up() { [ -S "$SESSION_DIR/run/bus" ] && [ -S "$SESSION_DIR/run/system_bus_socket" ]; }
    wait_until 20 buses_up || session_fail "the buses did not start"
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
