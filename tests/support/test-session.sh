#!/usr/bin/env bash
# A session of the test's own for whatever a test runs: the game, a window manager, a
# compositor, a test program. Nothing of the caller's desktop reaches it: not its display or
# Wayland socket, session bus, accessibility bus, sound server, session manager, input
# method or desktop settings. The session bus it gets is private: its configuration is the
# test's, and its only service folder is the test's own (empty unless the test puts a
# service file there), so nothing installed on the machine is ever started on it.
#
# Run a command in such a session, with a runtime folder and a private bus in a temporary
# folder that goes with them; the exit status is the command's:
#
#     tests/support/test-session.sh COMMAND [ARGS...]
#
# Or, from a bash script that starts its own display or compositor, source it and call:
#
#     enter_test_session DIR    all of the below at once, with a home in DIR/home, the
#                               runtime folder in DIR/runtime and the bus in DIR/bus
#     stop_session_bus          in the script's clean-up
#
# or the steps one by one:
#
#     leave_caller_session      first: drops the caller's session variables
#     use_runtime_dir DIR       makes DIR (mode 0700) XDG_RUNTIME_DIR and the only place a
#                               sound client looks for a server; it starts none itself
#     start_session_bus DIR     starts a private bus with its files in DIR and exports
#                               DBUS_SESSION_BUS_ADDRESS; a service file the test wants on it
#                               goes in DIR/services beforehand
#     stop_session_bus          in the script's clean-up
#
# An end-to-end script that sources tests/e2e/lib.sh is in such a session already: lib.sh
# enters it in the test's temporary folder, and each fresh home gets its own runtime folder.
# DISPLAY and WAYLAND_DISPLAY stay unset until the test sets them to a server it made (a
# compositor of the test's is started after entering, and its socket exported then).
# QT_QPA_PLATFORM is left as it is, since ctest gives the widget tests theirs: a script
# that starts the game itself unsets it, so the game picks its platform as for a player.

# The caller's session, by variable name.
leave_caller_session() {
    local name
    for name in $(compgen -e); do
        case $name in
        DISPLAY | XAUTHORITY | WAYLAND_DISPLAY | WAYLAND_SOCKET | XDG_RUNTIME_DIR | \
            XDG_SESSION_* | XDG_CURRENT_DESKTOP | XDG_SEAT* | XDG_VTNR | XDG_ACTIVATION_TOKEN | \
            DESKTOP_SESSION | DESKTOP_STARTUP_ID | SESSION_MANAGER | \
            DBUS_SESSION_BUS_* | DBUS_STARTER_* | AT_SPI_* | NO_AT_BRIDGE | \
            QT_ACCESSIBILITY | QT_LINUX_ACCESSIBILITY_ALWAYS_ON | \
            PULSE_* | PIPEWIRE_* | JACK_* | ALSA_* | AUDIODRIVER | SDL_AUDIODRIVER | \
            GNOME_* | KDE_* | PLASMA_* | MATE_* | XFCE_* | SWAYSOCK | I3SOCK | HYPRLAND_* | \
            GTK_MODULES | GTK_IM_MODULE | GTK_THEME | GDK_* | QT_IM_MODULE | XMODIFIERS | CLUTTER_IM_MODULE | \
            QT_QPA_PLATFORMTHEME | QT_STYLE_OVERRIDE | QT_WAYLAND_* | QT_XCB_* | QT_*SCALE* | \
            QT_FONT_DPI | QT_USE_PHYSICAL_DPI | QT_ENABLE_HIGHDPI_SCALING | \
            GIO_LAUNCHED_* | SSH_AUTH_SOCK | GPG_AGENT_INFO)
            unset "$name"
            ;;
        esac
    done
}

use_runtime_dir() {
    local dir=$1
    mkdir -p "$dir"
    chmod 700 "$dir"
    export XDG_RUNTIME_DIR=$dir
    # PulseAudio and PipeWire clients look for their server in the runtime folder; a
    # PulseAudio client would otherwise start the machine's own daemon.
    printf 'autospawn = no\n' >"$dir/pulse-client.conf"
    export PULSE_RUNTIME_PATH=$dir/pulse PULSE_CLIENTCONFIG=$dir/pulse-client.conf PIPEWIRE_RUNTIME_DIR=$dir
}

SESSION_BUS_PID=""

start_session_bus() {
    local dir=$1 address=""
    mkdir -p "$dir/services"
    # No <standard_session_servicedirs/> and no <includedir>: the test's folder is the only
    # place a service can come from.
    cat >"$dir/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$dir</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$dir/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    mkfifo "$dir/address"
    dbus-daemon --config-file="$dir/bus.conf" --nofork --nopidfile --print-address=9 \
        9>"$dir/address" </dev/null >"$dir/bus.log" 2>&1 &
    SESSION_BUS_PID=$!
    # The daemon writes its address once it accepts connections.
    read -r -t 20 address <"$dir/address" || true
    if [ -z "$address" ]; then
        echo "the test's session bus did not start: $(cat "$dir/bus.log")" >&2
        return 1
    fi
    export DBUS_SESSION_BUS_ADDRESS=$address
}

stop_session_bus() {
    [ -n "$SESSION_BUS_PID" ] || return 0
    kill "$SESSION_BUS_PID" 2>/dev/null || true
    wait "$SESSION_BUS_PID" 2>/dev/null || true
    SESSION_BUS_PID=""
}

# The whole session in DIR, a home of its own included: nothing the caller keeps in theirs
# (fonts, settings) changes what a test sees.
enter_test_session() {
    local dir=$1
    leave_caller_session
    unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
    mkdir -p "$dir/home"
    export HOME=$dir/home
    use_runtime_dir "$dir/runtime"
    start_session_bus "$dir/bus"
}

# Run as a command: COMMAND in a session of its own.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    [ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }
    session_dir=$(mktemp -d "${TMPDIR:-/tmp}/sdv-session.XXXXXX")
    trap 'stop_session_bus; rm -rf "$session_dir"' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    enter_test_session "$session_dir"
    status=0
    "$@" || status=$?
    exit "$status"
fi
