# Shared helpers of the end-to-end tests: each test script sources this file with the
# path of the built sdvigunki as its first argument.
#
# A test gets its own Xvfb (1024 x 768 x 24) on a free display, openbox (or E2E_WM), and a fresh
# HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR in a temporary directory. Nothing of the
# caller's desktop session reaches what it starts: the session bus is a private one of the
# test's, and no display, Wayland socket, sound server or accessibility bus is the caller's
# (see tests/support/test-session.sh). Everything it starts is stopped when the script
# exits, whatever the reason.
#
# Positions come from xwininfo, pictures from `xwd -root` read by ImageMagick. Nothing
# waits a fixed time: every wait polls for its condition until a deadline.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/test-session.sh"

GAME=${1:?usage: $0 path/to/sdvigunki}
readonly GAME
readonly SCREEN_W=${E2E_SCREEN_W:-1024} SCREEN_H=${E2E_SCREEN_H:-768}
# The game speaks its player's language. The tests read its Russian texts, so the game
# runs in Russian whatever the machine's locale: LANGUAGE asks for it (no Russian locale
# need be generated), in C.UTF-8, where other programs keep their own texts and LANGUAGE is
# read (in the C locale it is not). E2E_LANGUAGE=C runs it in the C locale.
if [ "${E2E_LANGUAGE:-ru}" = ru ]; then
    unset LC_ALL LC_MESSAGES
    export LANG=C.UTF-8 LANGUAGE=ru
    readonly TITLE="Сдвигунки"
else
    unset LANGUAGE LC_MESSAGES
    export LC_ALL=C LANG=C
    readonly TITLE="Sdvigunki"
fi

E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/sdv-e2e.XXXXXX")
XVFB_PID="" WM_PID="" GAME_PID=""
MAIN_WIN="" CLIENT_X=0 CLIENT_Y=0

cleanup() {
    local status=$?
    local pid
    for pid in "$GAME_PID" "$WM_PID" "$XVFB_PID"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    stop_session_bus
    if [ "$status" -ne 0 ] && [ -n "${E2E_KEEP:-}" ]; then
        echo "kept $E2E_DIR" >&2
    else
        rm -rf "$E2E_DIR"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

enter_test_session "$E2E_DIR"
# The game picks its platform itself, as when a player starts it.
unset QT_QPA_PLATFORM

# Reports a failure with what the game printed; with E2E_SHOTS set, the screen at that
# moment is kept there as a PNG.
fail() {
    echo "FAIL: $*" >&2
    if [ -s "$E2E_DIR/game.log" ]; then
        echo "game output:" >&2
        sed 's/^/  /' "$E2E_DIR/game.log" >&2
    fi
    if [ -n "${E2E_SHOTS:-}" ] && [ -n "${DISPLAY:-}" ]; then
        mkdir -p "$E2E_SHOTS"
        local file
        file="$E2E_SHOTS/$(basename "$0" .sh)-failure-$(date +%H%M%S).png"
        xwd -root -silent | convert xwd:- "$file" 2>/dev/null && echo "screen: $file" >&2
    fi
    exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/waits.sh"

# ---------------------------------------------------------------- X server, window manager

start_x() {
    local fifo="$E2E_DIR/displayfd"
    mkfifo "$fifo"
    Xvfb -displayfd 9 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp -noreset \
        9>"$fifo" >"$E2E_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local number=""
    # Xvfb writes its display number once it accepts connections.
    read -r -t 20 number <"$fifo" || true
    [ -n "$number" ] || fail "Xvfb did not start: $(cat "$E2E_DIR/xvfb.log")"
    export DISPLAY=":$number"
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# E2E_WM picks the window manager: openbox (the default), or mutter or kwin (GNOME's and
# KDE's X11 managers, an optional local check; the set-up script does not install them).
start_wm() {
    local wm=${E2E_WM:-openbox}
    case $wm in
    openbox) openbox --sm-disable >"$E2E_DIR/wm.log" 2>&1 & ;;
    mutter) mutter --x11 --replace --sm-disable >"$E2E_DIR/wm.log" 2>&1 & ;;
    kwin) KWIN_COMPOSE=${KWIN_COMPOSE:-N} kwin_x11 --replace >"$E2E_DIR/wm.log" 2>&1 & ;;
    *) fail "unknown E2E_WM '$wm' (openbox, mutter or kwin)" ;;
    esac
    WM_PID=$!
    wait_until 40 wm_running || fail "$wm did not start: $(cat "$E2E_DIR/wm.log")"
}

# A fresh home for every run of the game: nothing left from an earlier test.
fresh_home() {
    local home
    home=$(mktemp -d "$E2E_DIR/home.XXXXXX")
    mkdir -p "$home/.config"
    export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
    use_runtime_dir "$home/runtime"
}

setup_display() {
    start_x
    fresh_home
    start_wm
}

# ---------------------------------------------------------------- windows

# Prints "x y width height map-state override-redirect" of a window's client area.
win_info() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        /Map State:/ { m = $NF }
        /Override Redirect State:/ { o = $NF }
        END { print x, y, w, h, m, o }'
}

win_geometry() { win_info "$1" | awk '{ print $1, $2, $3, $4 }'; }
win_viewable() { [ "$(win_info "$1" | awk '{ print $5 }')" = IsViewable ]; }
win_gone() { ! win_viewable "$1"; }

# The frame the window manager put around a window: "left right top bottom".
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *\([0-9, ]*\)$/\1/p' | tr -d ','
}

# The game's viewable windows that bypass the window manager, such as popup menus.
override_redirect_windows() {
    local id
    for id in $(game_windows); do
        if [ "$(win_info "$id" | awk '{ print $5, $6 }')" = "IsViewable yes" ]; then
            echo "$id"
        fi
    done
}

# Viewable client windows with the exact title, whatever frame they are in. A manager may
# give its frame windows their client's title (mutter 48 draws the frames in a client of
# its own): a client is a window the manager has marked with WM_STATE.
windows_titled() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
        if xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state'; then echo "$id"; fi
    done
}

# The records window, one on the screen: its id in RECORDS_WIN.
readonly RECORDS_TITLE="Таблицы рекордов"
records_shown() {
    local ids
    ids=$(windows_titled "$RECORDS_TITLE")
    [ "$(grep -c . <<<"$ids")" -eq 1 ] || return 1
    RECORDS_WIN=$ids
}
records_hidden() { [ -z "$(windows_titled "$RECORDS_TITLE")" ]; }

# Viewable windows that belong to the game's process.
game_windows() {
    xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null || true
}

# ---------------------------------------------------------------- the game

start_game() {
    fresh_home
    "$GAME" >"$E2E_DIR/game.log" 2>&1 &
    GAME_PID=$!
    wait_until 40 main_window_shown || fail "the main window did not appear"
    # The window manager gives the window its frame once it has managed it.
    wait_until 20 has_frame "$MAIN_WIN" || fail "the main window got no frame"
    wait_until 5 placed_for_good "$MAIN_WIN" || fail "the main window kept moving"
    read -r CLIENT_X CLIENT_Y _ _ < <(win_geometry "$MAIN_WIN")
    wait_for_board_drawn
}

# Starts the game again in the same home.
restart_game() {
    "$GAME" >"$E2E_DIR/game.log" 2>&1 &
    GAME_PID=$!
    wait_until 20 main_window_shown || fail "the main window did not appear"
    # The client area's place counts once the window manager has framed the window.
    wait_until 10 has_frame "$MAIN_WIN" || fail "the main window got no frame"
    wait_until 5 placed_for_good "$MAIN_WIN" || fail "the main window kept moving"
    read -r CLIENT_X CLIENT_Y _ _ < <(win_geometry "$MAIN_WIN")
    wait_for_board_drawn
}

# Whether a window stays where it is for a tenth of a second: a window manager that
# tells a window its frame only after mapping it (KWin) sees it moved once, just after.
placed_for_good() {
    local before
    before=$(win_geometry "$1")
    sleep 0.1
    [ "$(win_geometry "$1")" = "$before" ]
}

main_window_shown() {
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended at start-up: $(cat "$E2E_DIR/game.log")"
    local ids
    ids=$(windows_titled "$TITLE")
    [ "$(echo "$ids" | grep -c .)" -eq 1 ] || return 1
    MAIN_WIN=$ids
}

has_frame() { [ -n "$(frame_extents "$1")" ]; }

# The outer frame (client area and the frame the window manager reports) of a window
# centred on the screen, its centre within 2 pixels of the screen's: a manager may round
# a frame, and one that tells the frame only after mapping sees the window put right
# a moment later. expect_centred WINDOW WHAT
expect_centred() {
    wait_until 3 outer_centred "$1" || fail "$2 is not centred on the screen: $LAST_OUTER"
}
outer_centred() {
    local x y w h left right top bottom dx dy
    read -r x y w h < <(win_geometry "$1")
    read -r left right top bottom < <(frame_extents "$1")
    dx=$(((2 * (x - left) + w + left + right) - SCREEN_W))
    dy=$(((2 * (y - top) + h + top + bottom) - SCREEN_H))
    LAST_OUTER="outer $((x - left)),$((y - top)) $((w + left + right))x$((h + top + bottom))"
    [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ]
}

# Waits for the game to end by itself and returns its exit status.
wait_game_exit() {
    local limit=$1
    wait_until "$limit" game_ended || fail "the game is still running after ${limit}s"
    local status=0
    wait "$GAME_PID" || status=$?
    GAME_PID=""
    return "$status"
}

game_ended() { ! kill -0 "$GAME_PID" 2>/dev/null || zombie "$GAME_PID"; }
zombie() { [ "$(ps -o stat= -p "$1" 2>/dev/null | cut -c1)" = Z ]; }

# ---------------------------------------------------------------- mouse and keyboard

# Points in the main window's client area.
click_client() { xdotool mousemove "$((CLIENT_X + $1))" "$((CLIENT_Y + $2))" click "${3:-1}"; }
move_client() { xdotool mousemove "$((CLIENT_X + $1))" "$((CLIENT_Y + $2))"; }

# The board's frame: hovering it clears the highlight of a hovered tile.
park_mouse_on_frame() {
    move_client 3 3
    move_client 2 2
}

# Cell n (1..16) of the board, in reading order: "x y" of its top-left corner in the
# client area.
cell_origin() { echo "$(((($1 - 1) % 4) * 50 + 4)) $(((($1 - 1) / 4) * 50 + 4))"; }

click_cell() {
    local x y
    read -r x y < <(cell_origin "$1")
    click_client "$((x + 25))" "$((y + 25))" "${2:-1}"
}

# Opens the popup menu with a right click at a client point; sets MENU_WIN and MENU_X,
# MENU_Y, MENU_W, MENU_H.
open_menu_at() {
    local before
    # A compositing manager draws a window mapped anew over a few hundred milliseconds, and
    # a click on a part not drawn yet lands on nothing (mutter 48 takes it through its own
    # grab and drops it). A player clicks what is drawn: the board is let stand still
    # first, though not for ever (the victory flight never does).
    wait_until 3 client_still || true
    before=$(override_redirect_windows)
    click_client "$1" "$2" 3
    wait_until 10 new_override_redirect "$before" || fail "no popup menu after a right click"
    read -r MENU_X MENU_Y MENU_W MENU_H < <(win_geometry "$MENU_WIN")
}

# Two pictures of the main window's client area in a row are the same.
client_still() {
    local w h a b
    read -r _ _ w h < <(win_geometry "$MAIN_WIN")
    a=$(sig "$(shot)" "$CLIENT_X" "$CLIENT_Y" "$w" "$h")
    b=$(sig "$(shot)" "$CLIENT_X" "$CLIENT_Y" "$w" "$h")
    [ "$a" = "$b" ]
}

new_override_redirect() {
    local id
    for id in $(override_redirect_windows); do
        if ! grep -qx "$id" <<<"$1"; then
            MENU_WIN=$id
            return 0
        fi
    done
    return 1
}

# The menu's items are 38 pixels high, separators 8; index counts items above the
# first separator.
readonly MENU_ITEM_H=38
click_menu_item() {
    xdotool mousemove "$((MENU_X + 60))" "$((MENU_Y + $1 * MENU_ITEM_H + MENU_ITEM_H / 2))"
    xdotool click 1
    wait_until 10 win_gone "$MENU_WIN" || fail "the menu stayed open after choosing item $1"
}

# Chooses the item of the top part of the menu by the keyboard: Down (index+1) times,
# then Enter.
choose_menu_item_by_keys() {
    local downs=() i
    for ((i = 0; i <= $1; i++)); do downs+=(Down); done
    xdotool key --delay 30 "${downs[@]}" Return
    wait_until 10 win_gone "$MENU_WIN" || fail "the menu stayed open after Enter"
}

# ---------------------------------------------------------------- screenshots

# Puts a picture of the whole screen on it, as the root window's background; under a
# compositing manager that paints a background of its own (mutter), as a window over the
# whole screen beneath the game, its frame taken off through the Motif hints.
# show_on_screen FILE
show_on_screen() {
    local file=$1 id
    # ImageMagick sets the background and then reports failure: the check is what counts.
    display -window root "$file" || true
    picture_on_screen "$file" && return 0
    display -geometry +0+0 -title sdv-pattern "$file" >/dev/null 2>&1 &
    picture_window() { PICTURE_WIN=$(windows_titled sdv-pattern | head -1); [ -n "$PICTURE_WIN" ]; }
    wait_until 20 picture_window || fail "the picture window did not appear"
    xprop -id "$PICTURE_WIN" -f _MOTIF_WM_HINTS 32c -set _MOTIF_WM_HINTS "2, 0, 0, 0, 0"
    picture_placed() { xdotool windowmove "$PICTURE_WIN" 0 0 && picture_on_screen "$file"; }
    wait_until 20 picture_placed || true
    # ImageMagick's small pan window for a picture it thinks larger than its window.
    for id in $(xdotool search --name '^Pan Icon' 2>/dev/null || true); do xdotool windowunmap "$id"; done
    picture_on_screen "$file" || fail "the picture is not on the screen"
}

# Writes FILE, a picture W x H of sixteen blocks of a quarter of each side, each its own
# colour, with fine noise over them: a tile cut from the wrong place, even one pixel off,
# cannot match it. block_pattern FILE W H
block_pattern() {
    local file=$1 w=$2 h=$3 n args=()
    local colours=(red green blue yellow magenta cyan orange purple gold black gray brown pink navy olive teal)
    for n in $(seq 0 15); do
        args+=(-fill "${colours[$n]}" -draw "rectangle $(((n % 4) * w / 4)),$(((n / 4) * h / 4)) $(((n % 4 + 1) * w / 4 - 1)),$(((n / 4 + 1) * h / 4 - 1))")
    done
    convert -size "${w}x$h" xc:white "${args[@]}" \
        \( -size "${w}x$h" xc:gray50 -seed 7 +noise Random -colorspace gray \) \
        -compose blend -define compose:args=15 -composite -depth 8 "PNG24:$file"
}

# Whether each tile of the desktop board shows its home cell of the picture PATTERN pixel
# for pixel, along a strip of its top above its number: tiles_show PATTERN CELL_W CELL_H
# X Y INSET, the cells' device size, where the picture's corner is on the screen and how
# far in from its cell's corner a tile's picture starts. The first difference is in LAST.
tiles_show() {
    local pattern=$1 cw=$2 ch=$3 ox=$4 oy=$5 inset=$6 file n x y diff
    file=$(shot)
    for n in $(seq 15); do
        x=$((((n - 1) % 4) * cw))
        y=$((((n - 1) / 4) * ch))
        convert "xwd:$file" -crop "$((cw - 2 * inset))x40+$((ox + x + inset))+$((oy + y + inset))" +repage "$E2E_DIR/shown.png"
        convert "$pattern" -crop "$((cw - 2 * inset))x40+$x+$y" +repage "$E2E_DIR/home.png"
        diff=$(compare -metric AE "$E2E_DIR/shown.png" "$E2E_DIR/home.png" null: 2>&1 || true)
        [ "$diff" = 0 ] || { LAST="tile $n: $diff pixels differ"; return 1; }
    done
}

# Whether the top of the screen shows the top of the picture FILE.
picture_on_screen() {
    convert "xwd:$(shot)" -crop "${SCREEN_W}x100+0+0" +repage "$E2E_DIR/top.png"
    convert "$1" -crop "${SCREEN_W}x100+0+0" +repage "$E2E_DIR/picture-top.png"
    [ "$(compare -metric AE "$E2E_DIR/top.png" "$E2E_DIR/picture-top.png" null: 2>&1 || true)" = 0 ]
}

# Takes a screenshot of the whole screen and prints its file name.
shot() {
    # A file of its own: the caller usually runs this in a subshell, where a counter
    # would not advance, so two shots in a row would share one file.
    local file
    file=$(mktemp "$E2E_DIR/shot-XXXXXX.xwd")
    xwd -root -silent >"$file"
    # Only the latest few are ever looked at again.
    ls -t "$E2E_DIR"/shot-*.xwd | tail -n +9 | xargs -r rm -f
    echo "$file"
}

# Signature (a hash of the pixels) of a rectangle of a screenshot: sig FILE X Y W H.
sig() {
    convert "xwd:$1" -crop "${4}x${5}+${2}+${3}" +repage -format '%#' info:
}

# Signatures of the sixteen board cells of a screenshot, one a line, in reading order.
cell_sigs() {
    local args=() n x y
    for n in $(seq 16); do
        read -r x y < <(cell_origin "$n")
        args+=(\( +clone -crop "50x50+$((CLIENT_X + x))+$((CLIENT_Y + y))" +repage -write "info:" +delete \))
    done
    convert "xwd:$1" -format '%#\n' "${args[@]}" null: 2>/dev/null
}

board_sig() { sig "$1" "$CLIENT_X" "$CLIENT_Y" 208 208; }

# Colour of one pixel of a screenshot as hex RGB: pixel FILE X Y.
pixel() {
    convert "xwd:$1" -crop "1x1+${2}+${3}" +repage -format '%[hex:p{0,0}]' info:
}

# Number of distinct colours in a rectangle of a screenshot.
colours_in() {
    convert "xwd:$1" -crop "${4}x${5}+${2}+${3}" +repage -unique-colors -format '%w' info:
}

# The board is drawn once two screenshots in a row agree and its cells are not all
# alike (a window not yet exposed is one flat colour).
wait_for_board_drawn() {
    wait_until 30 board_settled || fail "the board was never drawn"
}

LAST_SHOT=""
board_settled() {
    local a b
    a=$(shot)
    b=$(shot)
    [ "$(board_sig "$a")" = "$(board_sig "$b")" ] || return 1
    [ "$(cell_sigs "$b" | sort -u | wc -l)" -eq 16 ] || return 1
    LAST_SHOT=$b
}

# Waits until the sixteen cells show what EXPECTED (one signature a line) says.
wait_for_cells() {
    local expected=$1 limit=${2:-10}
    wait_until "$limit" cells_are "$expected"
}

cells_are() {
    LAST_SHOT=$(shot)
    [ "$(cell_sigs "$LAST_SHOT")" = "$1" ]
}

# With SOLVED the cell signatures of the solved board: whether the board shows a new
# arrangement of its tiles, the same in two screenshots in a row; PREVIOUS holds it.
PREVIOUS=""
board_scrambled() {
    local now
    now=$(cell_sigs "$(shot)")
    [ "$now" = "$PREVIOUS" ] || { PREVIOUS=$now; return 1; }
    [ "$now" != "$SOLVED" ] || return 1
    [ "$(sort <<<"$now")" = "$(sort <<<"$SOLVED")" ]
}

# The arrangement PREVIOUS shows as the array BOARD, in reading order: each cell holds the
# tile whose home showed the same picture, 0 for the empty cell (the sixteenth home).
read_board() {
    local solved_cell s n
    mapfile -t solved_cell <<<"$SOLVED"
    BOARD=()
    while read -r s; do
        for n in $(seq 16); do
            if [ "${solved_cell[n - 1]}" = "$s" ]; then
                BOARD+=($((n % 16)))
                continue 2
            fi
        done
        fail "a cell of the scrambled board shows no tile of the solved one"
    done <<<"$PREVIOUS"
}

# Mean colour of a rectangle of a screenshot (xwd, or a PNG) as "r g b", 0..255:
# mean_rgb FILE X Y W H.
mean_rgb() {
    local image=$1
    [[ $image == *.png ]] || image="xwd:$image"
    convert "$image" -crop "${4}x${5}+${2}+${3}" +repage -resize 1x1\! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# near_rgb "R G B" "R G B" TOLERANCE: every channel within the tolerance.
near_rgb() {
    local a=($1) b=($2) i
    for i in 0 1 2; do
        local d=$((a[i] - b[i]))
        [ "${d#-}" -le "$3" ] || return 1
    done
}

# expect_eq ACTUAL EXPECTED MESSAGE
expect_eq() {
    [ "$1" = "$2" ] || fail "$3: got '$1', expected '$2'"
}

# ---------------------------------------------------------------- the name dialog

# The name dialog of a win is known by its size; sets INBOX_WIN.
readonly INBOX_W=331 INBOX_H=98
inbox_shown() {
    local id
    for id in $(game_windows); do
        if [ "$(win_info "$id" | awk '{ print $3 "x" $4 }')" = "${INBOX_W}x$INBOX_H" ]; then
            INBOX_WIN=$id
            return 0
        fi
    done
    return 1
}
inbox_focused() { [ "$(xdotool getwindowfocus)" = "$((INBOX_WIN))" ]; }
