#!/usr/bin/env bash
# Makes the README's and the metainfo's screenshots from the real game, in English, under
# an Xvfb of its own with openbox: the board in the standard style with the clock of a
# running game, a picture loaded, the desktop style, the settings dialog and the records
# window. Pictures come from Xvfb's framebuffer (-fbdir), which shows every window as
# drawn (`xwd -root` draws a window lying inside a larger one black).
#   scripts/screenshots.sh [GAME [SDVIGUNKI_REG [OUT_DIR]]]
# With SHOTS_REVIEW=1 it also takes the menus, the open dialog and the font dialog, the
# windows whose texts only a look shows.
# Defaults: the programs in build/, and data/screenshots. SHOTS_LANGUAGE=ru makes them in
# Russian, SHOTS_LANGUAGE=de in German, and so on for every finished catalogue in i18n/ (to
# look at the windows in each language; the README shows the English ones).
# Needs xvfb, openbox, xdotool, x11-utils, x11-xserver-utils and imagemagick
# (scripts/setup.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
GAME=$(realpath "${1:-build/src/sdvigunki}")
REG=$(realpath "${2:-build/src/tools/sdvigunki-reg/sdvigunki-reg}")
OUT=${3:-data/screenshots}
mkdir -p "$OUT"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/sdv-shots.XXXXXX")
XVFB_PID="" WM_PID="" GAME_PID=""
cleanup() {
    local pid
    for pid in "$GAME_PID" "$WM_PID" "$XVFB_PID"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "screenshots: $*" >&2; [ -s "$WORK/game.log" ] && sed 's/^/  /' "$WORK/game.log" >&2; exit 1; }
note() { echo "-- $*"; }
# wait_until SECONDS COMMAND...
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# translated CONTEXT TEXT: the text's translation in $CATALOGUE.
translated() {
    CONTEXT=$1 TEXT=$2 perl -0777 -CSD -MEncode -ne '
        my ($context, $text) = map { decode_utf8($ENV{$_}) } qw(CONTEXT TEXT);
        for my $c (/<context>(.*?)<\/context>/gs) {
            next unless $c =~ /<name>\Q$context\E<\/name>/;
            next unless $c =~ /<source>\Q$text\E<\/source>\s*<translation>(.*?)<\/translation>/s;
            my $t = $1;
            $t =~ s/&lt;/</g; $t =~ s/&gt;/>/g; $t =~ s/&quot;/"/g; $t =~ s/&apos;/\x27/g; $t =~ s/&amp;/&/g;
            print $t;
        }' "$CATALOGUE"
}
LANGUAGE_OF_SHOTS=${SHOTS_LANGUAGE:-en}
case $LANGUAGE_OF_SHOTS in
ru)
    # LANGUAGE is not read in the C locale.
    unset LC_ALL LC_MESSAGES
    export LANG=C.UTF-8 LANGUAGE=ru
    TITLE=Сдвигунки SETTINGS=Настройка RECORDS="Таблицы рекордов"
    ;;
en)
    unset LANGUAGE LC_MESSAGES LANG
    export LC_ALL=C.UTF-8
    TITLE=Sdvigunki SETTINGS=Settings RECORDS="High scores"
    ;;
*)
    # Any other language the game carries: its windows are found by their titles as its
    # catalogue gives them.
    CATALOGUE=i18n/sdvigunki_$LANGUAGE_OF_SHOTS.ts
    [ -f "$CATALOGUE" ] || { echo "screenshots: no catalogue $CATALOGUE" >&2; exit 1; }
    ! grep -qE '<translation type="unfinished"|<translation></translation>' "$CATALOGUE" \
        || { echo "screenshots: $CATALOGUE is unfinished, and the game does not carry it" >&2; exit 1; }
    unset LC_ALL LC_MESSAGES
    export LANG=C.UTF-8 LANGUAGE=$LANGUAGE_OF_SHOTS
    TITLE=$(translated Form1 Сдвигунки) SETTINGS=$(translated Settings Настройка)
    RECORDS=$(translated Chempions "Таблицы рекордов")
    ;;
esac

# ---------------------------------------------------------------- the display
mkfifo "$WORK/displayfd"
Xvfb -displayfd 9 -screen 0 1024x768x24 -fbdir "$WORK" -noreset -nolisten tcp \
    9>"$WORK/displayfd" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
number=""
read -r -t 20 number <"$WORK/displayfd" || true # Xvfb writes it once it accepts connections
[ -n "$number" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=":$number"

mkdir -p "$WORK/home/.config" "$WORK/home/.cache" "$WORK/home/runtime"
chmod 700 "$WORK/home/runtime"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_CACHE_HOME="$WORK/home/.cache" \
    XDG_RUNTIME_DIR="$WORK/home/runtime"

# A wallpaper, so the desktop style has something to cut.
convert -size 1024x768 gradient:'#16425b'-'#81c3d7' \
    -fill '#f4a259' -draw 'circle 780,220 860,220' \
    -fill '#2f6690' -draw 'polygon 0,768 300,430 560,768' -draw 'polygon 380,768 700,380 1024,768' \
    -fill '#d9dcd6' -draw 'polygon 640,470 700,380 760,470 730,450 700,470 670,450' \
    "$WORK/wallpaper.png"
display -window root "$WORK/wallpaper.png" 2>/dev/null || true

openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 20 wm_running || fail "openbox did not start"

# ---------------------------------------------------------------- the player's store
# Some records, so the records window shows its grid at work; the picture to load.
ole_now() { perl -e 'printf "%.6f", time() / 86400 + 25569 - $ARGV[0]' "$1"; }
double_hex() { perl -e 'print join ",", map { sprintf "%02x", $_ } unpack "C*", pack "d<", $ARGV[0]' "$1"; }
records=$WORK/records.reg
{
    printf 'Windows Registry Editor Version 5.00\r\n'
    key='HKEY_LOCAL_MACHINE\Software\Vintrok\Сдвигунки\Чемпионы'
    place=1
    for entry in "Alice 84 3.2" "Boris 97 2.4" "Chen 131 1.3" "Dana 156 0.1"; do
        read -r name seconds days <<<"$entry"
        printf '\r\n[%s\\По времени\\chT%d1]\r\n"Name"="%s"\r\n' "$key" "$place" "$name"
        printf '"Result"=hex:%s\r\n' "$(double_hex "$(perl -e "print $seconds / 86400")")"
        printf '"DateTime"=hex:%s\r\n' "$(double_hex "$(ole_now "$days")")"
        place=$((place + 1))
    done
} | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$records"
"$REG" import "$records" || fail "the records did not import"
convert logo: -resize 480x360 "$WORK/picture.jpg"

# ---------------------------------------------------------------- the game
win_info() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}
# A title as a regular expression of itself: a translation may hold ( or ?.
titled() { xdotool search --onlyvisible --name "^$(sed 's/[][\.^$*+?(){}|]/\\&/g' <<<"$1")\$" 2>/dev/null | head -1; }
shown() { WIN=$(titled "$1"); [ -n "$WIN" ] && [ -n "$(frame "$WIN")" ]; }
gone() { [ -z "$(titled "$1")" ]; }
frame() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *\([0-9, ]*\)$/\1/p' | tr -d ','; }

# The framebuffer as a PNG once two readings a moment apart agree (the clock ticks
# every second).
screen() {
    local previous="" now
    for _ in $(seq 100); do
        sleep 0.2
        cp "$WORK/Xvfb_screen0" "$WORK/screen.xwd"
        now=$(md5sum <"$WORK/screen.xwd")
        if [ "$now" = "$previous" ]; then
            convert "xwd:$WORK/screen.xwd" "$WORK/screen.png"
            return 0
        fi
        previous=$now
    done
    fail "the screen never settled"
}
# shot NAME [WINDOW]: the whole screen, or one window with its frame and a margin.
shot() {
    xdotool mousemove 1023 767 # the pointer out of the way
    screen
    if [ -n "${2:-}" ]; then
        local x y w h l r t b m=12
        read -r x y w h < <(win_info "$2")
        read -r l r t b < <(frame "$2")
        convert "$WORK/screen.png" -crop "$((w + l + r + 2 * m))x$((h + t + b + 2 * m))+$((x - l - m))+$((y - t - m))" \
            +repage "$OUT/$1.png"
    else
        cp "$WORK/screen.png" "$OUT/$1.png"
    fi
    note "$OUT/$1.png"
}

# menu INDEX: the popup menu from a right click on the board, item INDEX of its top
# part (the items below the separator count on: 4 is the standard style).
menu() {
    local x y w h
    read -r x y w h < <(win_info "$MAIN")
    xdotool mousemove "$((x + w / 2))" "$((y + h / 2))" click 3
    sleep 0.5
    local downs=() i
    for ((i = 0; i <= $1; i++)); do downs+=(Down); done
    xdotool key --delay 60 "${downs[@]}" Return
    sleep 0.3
}

"$GAME" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
wait_until 40 shown "$TITLE" || fail "the main window did not appear"
MAIN=$WIN

note "the board in the standard style, a game running"
menu 0
sleep 2.2 # the clock counts a second or two
shot board

note "the settings dialog"
menu 1
wait_until 10 shown "$SETTINGS" || fail "no settings dialog"
shot settings "$WIN"
xdotool key ctrl+Tab # the page of the hints
shot settings-hints "$WIN"
if [ -n "${SHOTS_REVIEW:-}" ]; then
    xdotool key ctrl+Tab
    read -r x y w h < <(win_info "$WIN")
    xdotool mousemove "$((x + 286))" "$((y + 220))" click 1 # the number font
    sleep 2
    shot review-font
    xdotool key Escape
    sleep 0.5
fi
xdotool key Escape
wait_until 10 gone "$SETTINGS" || fail "the settings dialog stayed"

note "the records window"
menu 2
wait_until 10 shown "$RECORDS" || fail "no records window"
shot records "$WIN"
read -r x y w h < <(win_info "$WIN")
xdotool mousemove "$((x + w / 2))" "$((y + h - 20))" click 1 # OK
wait_until 10 gone "$RECORDS" || fail "the records window stayed"

note "a picture loaded"
if [ -n "${SHOTS_REVIEW:-}" ]; then
    read -r x y w h < <(win_info "$MAIN")
    xdotool mousemove "$((x + 20))" "$((y + 20))" click 3
    sleep 0.5
    xdotool key Down Down Down Down Down Down Right
    sleep 0.5
    shot review-menu
    xdotool key Escape Escape
    sleep 0.3
fi
xdotool key ctrl+o
sleep 2
[ -z "${SHOTS_REVIEW:-}" ] || shot review-open
xdotool type --delay 20 "$WORK/picture.jpg"
xdotool key Return
loaded() { [ "$(win_info "$MAIN" | awk '{ print $3 }')" != 208 ]; }
wait_until 20 loaded || fail "the picture did not load"
menu 0 # "End game": loading hid the clock
menu 0 # a new game, with its clock
sleep 2.2
shot picture
if [ -n "${SHOTS_REVIEW:-}" ]; then
    xdotool key F3 # the preview, for three seconds
    sleep 1
    shot review-preview
    sleep 3
fi

note "the desktop style"
menu 6
covered() { [ "$(win_info "$MAIN" | awk '{ print ($1 <= 0 && $2 <= 0 && $3 >= 1024 && $4 >= 768) }')" = 1 ]; }
wait_until 20 covered || fail "the board does not cover the screen"
sleep 1
shot desktop
