# Sourced by the benchmark scripts: an Xvfb of their own with a window manager, as the
# game runs under one, and a scratch HOME in $tmp. start_xserver WxH [openbox|mutter]
# starts one (openbox by default) and exports DISPLAY; set_scale N gives it a scale of N
# for the Qt programs started after; stop_xserver stops it; both are stopped when the
# script exits.
tmp=$(mktemp -d)
xvfb="" wm=""

stop_xserver() {
    local pid
    for pid in $wm $xvfb; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    xvfb="" wm=""
}
trap 'stop_xserver; rm -rf "$tmp"' EXIT

start_xserver() {
    rm -f "$tmp/displayfd"
    mkfifo "$tmp/displayfd"
    Xvfb -displayfd 9 -screen 0 "${1}x24" -nolisten tcp 9>"$tmp/displayfd" >"$tmp/xvfb.log" 2>&1 &
    xvfb=$!
    local number=""
    read -r -t 20 number <"$tmp/displayfd" || true
    [ -n "$number" ] || { echo "Xvfb did not start: $(cat "$tmp/xvfb.log")" >&2; exit 1; }
    export DISPLAY=":$number"
    local manager=${2:-openbox}
    if command -v "$manager" >/dev/null; then
        case $manager in
        openbox) HOME="$tmp" openbox --sm-disable >"$tmp/wm.log" 2>&1 & ;;
        mutter) HOME="$tmp" mutter --x11 --replace --sm-disable >"$tmp/wm.log" 2>&1 & ;;
        esac
        wm=$!
        for _ in $(seq 600); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
            sleep 0.05
        done
        echo "$manager did not start: $(cat "$tmp/wm.log")" >&2
        exit 1
    fi
}

# Qt takes its scale from the X resources' dpi, read when a program starts.
set_scale() {
    [ "$1" = 1 ] || xrdb -merge <<<"Xft.dpi: $((96 * $1))"
}
