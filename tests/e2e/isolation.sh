#!/usr/bin/env bash
# Nothing of the caller's desktop session reaches a test. The tests are run here from a
# stand-in for a terminal of a Wayland desktop: a Wayland socket, a session bus that also
# serves as the accessibility bus, a sound server, a session manager and desktop settings.
# Every service of that bus leaves a mark when it is started, and a monitor on it sees
# every connection. The game under test and its window manager must see none of it; they
# talk to a private bus of the test's on which nothing installed on the machine can be
# started; and the desktop style takes the screen from the test's X server. The same holds
# for a test program run through tests/support/test-session.sh.
#   isolation.sh path/to/sdvigunki
set -euo pipefail
here=$(dirname "$0")

if [ "${1:-}" != --inside ]; then
    # ------------------------------------------------ the caller's session
    source "$here/../support/test-session.sh"
    caller=$(mktemp -d "${TMPDIR:-/tmp}/sdv-caller.XXXXXX")
    monitor=""
    trap '[ -z "$monitor" ] || kill "$monitor" 2>/dev/null || true; stop_session_bus; rm -rf "$caller"' EXIT
    mkdir "$caller/services"
    printf '#!/bin/sh\necho "$1" >>"%s/started"\n' "$caller" >"$caller/mark.sh"
    chmod +x "$caller/mark.sh"
    for name in org.freedesktop.portal.Desktop org.freedesktop.impl.portal.PermissionStore org.a11y.Bus \
        org.freedesktop.Notifications org.freedesktop.ScreenSaver org.gnome.SessionManager org.gnome.Shell \
        org.kde.kglobalaccel org.kde.KWin ca.desrt.dconf org.gtk.vfs.Daemon; do
        printf '[D-BUS Service]\nName=%s\nExec=%s %s\n' "$name" "$caller/mark.sh" "$name" >"$caller/services/$name.service"
    done
    start_session_bus "$caller"
    dbus-monitor --address "$DBUS_SESSION_BUS_ADDRESS" >"$caller/monitor.log" 2>&1 &
    monitor=$!
    for _ in $(seq 200); do [ -s "$caller/monitor.log" ] && break; sleep 0.05; done
    [ -s "$caller/monitor.log" ] || { echo "FAIL: the caller's bus monitor did not start" >&2; exit 1; }

    # Every value names the caller, so a leak shows whatever the variable it went by.
    export WAYLAND_DISPLAY=sdv-caller-wayland XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sdv-caller-desktop \
        XDG_RUNTIME_DIR=$caller AT_SPI_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS \
        PULSE_SERVER=unix:$caller/pulse/native PIPEWIRE_REMOTE=$caller/pipewire-0 \
        SESSION_MANAGER=local/sdv-caller:@$caller/ice QT_QPA_PLATFORM=wayland QT_QPA_PLATFORMTHEME=sdv-caller-theme \
        QT_IM_MODULE=sdv-caller-im XMODIFIERS=@im=sdv-caller-im DISPLAY=:sdv-caller

    status=0
    "$0" --inside "$@" || status=$?

    echo "-- a test program run through test-session.sh"
    session="$here/../support/test-session.sh"
    seen=$("$session" env)
    if grep -e "$caller" -e sdv-caller -e '^XDG_SESSION_TYPE=' <<<"$seen"; then
        echo "FAIL: the caller's session reached a test program (above)" >&2
        status=1
    fi
    names=$("$session" dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListActivatableNames | grep -o '"[^"]*"' | tr '\n' ' ')
    if [ "$names" != '"org.freedesktop.DBus" ' ]; then
        echo "FAIL: services can be started on a test program's bus: $names" >&2
        status=1
    fi

    # A start or a connection would be logged by now: each is over before its caller goes on.
    if [ -e "$caller/started" ]; then
        echo "FAIL: services of the caller's bus were started: $(tr '\n' ' ' <"$caller/started")" >&2
        status=1
    fi
    if grep -q 'member=Hello' "$caller/monitor.log"; then
        echo "FAIL: something connected to the caller's bus:" >&2
        grep -A1 'member=Hello' "$caller/monitor.log" >&2
        status=1
    fi
    exit "$status"
fi

# ------------------------------------------------ the test, started from that session
shift
source "$here/lib.sh"
setup_display
start_game

# What the game and the window manager were started with.
expect_own_session() {
    local pid=$1 what=$2 seen leaked runtime
    seen=$(tr '\0' '\n' <"/proc/$pid/environ")
    leaked=$(grep -e sdv-caller -e '^XDG_SESSION_TYPE=' -e '^WAYLAND_DISPLAY=' <<<"$seen" | tr '\n' ' ' || true)
    [ -z "$leaked" ] || fail "$what got the caller's session: $leaked"
    runtime=$(sed -n 's/^XDG_RUNTIME_DIR=//p' <<<"$seen")
    [[ $runtime == "$E2E_DIR"/* ]] && [ "$(stat -c %a "$runtime")" = 700 ] || fail "$what's runtime folder: '$runtime'"
    grep -q "^DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_DIR/" <<<"$seen" ||
        fail "$what's session bus: $(grep '^DBUS_SESSION_BUS_ADDRESS=' <<<"$seen" || echo none)"
}
note "the game's and the window manager's session"
expect_own_session "$GAME_PID" "the game"
expect_own_session "$WM_PID" "the window manager"

note "nothing can be started on the test's bus"
names=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListActivatableNames | grep -o '"[^"]*"' | tr '\n' ' ')
expect_eq "$names" '"org.freedesktop.DBus" ' "the names that can be started on the test's bus"

note "Рабочий стол: the screen of the test's X server"
open_menu_at 30 30
choose_menu_item_by_keys 6
# Where the manager puts it is the desktop test's to check; its size shows the screen was taken.
covers_screen() { [ "$(win_geometry "$MAIN_WIN" | awk '{ print $3, $4 }')" = "1032 776" ]; }
wait_until 20 covers_screen || fail "the board is at $(win_geometry "$MAIN_WIN"), not over the screen"
