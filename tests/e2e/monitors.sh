#!/usr/bin/env bash
# Two monitors, LEFT at +0+0 and the primary RIGHT at +1024+0: the board starts centred
# on the primary, "Рабочий стол" covers the primary with its own picture, and when the
# primary is unplugged the standard board comes back, centred on the new primary.
E2E_SCREEN_W=2048
source "$(dirname "$0")/lib.sh"

start_x
# The primary takes the server's output, so no monitor spans both.
xrandr --setmonitor '*RIGHT' 1024/270x768/203+1024+0 screen >/dev/null
xrandr --setmonitor LEFT 1024/270x768/203+0+0 none >/dev/null
fresh_home
start_wm

# The primary shows sixteen blocks with fine noise, the other monitor plain grey: a tile
# cut from the wrong monitor, or one pixel off, cannot match.
readonly CELL_W=256 CELL_H=192
PRIMARY="$E2E_DIR/primary.png"
block_pattern "$PRIMARY" 1024 768
convert -size 1024x768 xc:gray60 "$PRIMARY" +append -depth 8 "PNG24:$E2E_DIR/root.png"
show_on_screen "$E2E_DIR/root.png"

# centred_on WINDOW X WIDTH: the outer frame's centre within 2 pixels of the centre of
# the monitor at X of that width, 768 high.
centred_on() {
    local x y w h left right top bottom dx dy
    read -r x y w h < <(win_geometry "$1")
    read -r left right top bottom < <(frame_extents "$1")
    dx=$((2 * (x - left) + w + left + right - 2 * $2 - $3))
    dy=$((2 * (y - top) + h + top + bottom - 768))
    LAST="outer $((x - left)),$((y - top)) $((w + left + right))x$((h + top + bottom))"
    [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ]
}

start_game
note "the board starts centred on the primary"
LAST=""
wait_until 10 centred_on "$MAIN_WIN" 1024 1024 || fail "the board is not centred on the primary: $LAST"

note "Рабочий стол covers the primary with its picture"
open_menu_at 30 30
choose_menu_item_by_keys 6
main_geometry_is() { [ "$(win_geometry "$MAIN_WIN")" = "$1" ]; }
wait_until 20 main_geometry_is "1020 -4 1032 776" || fail "the desktop board is at $(win_geometry "$MAIN_WIN")"
xdotool mousemove 1030 5
wait_until 20 tiles_show "$PRIMARY" "$CELL_W" "$CELL_H" 1024 0 1 || fail "the tiles do not show the primary ($LAST)"
# The board reaches 4 pixels over the primary's edges, as over the screen's.
expect_eq "$(sig "$(shot)" 0 0 1020 768)" "$(convert "$E2E_DIR/root.png" -crop 1020x768+0+0 +repage -format '%#' info:)" \
    "the other monitor beside the desktop board"

note "the primary unplugged: the standard board, centred on the new primary"
xrandr --delmonitor RIGHT >/dev/null
# The server's own monitor of the whole screen may come back as the primary (mutter
# makes it so), else the one left is.
primary=$(xrandr --listmonitors | sed -n 's/^ *[0-9]*: [+]*\*.* \([0-9]*\)\/[0-9]*x[0-9]*\/[0-9]*+\([0-9]*\)+0 .*/\2 \1/p')
[ -n "$primary" ] || primary="0 1024"
standard_on_primary() {
    read -r CLIENT_X CLIENT_Y w h < <(win_geometry "$MAIN_WIN")
    [ "${w}x${h}" = 208x208 ] && has_frame "$MAIN_WIN" && win_viewable "$MAIN_WIN" && centred_on "$MAIN_WIN" $primary
}
wait_until 20 standard_on_primary || fail "after the unplugging the board is at $(win_geometry "$MAIN_WIN") ($LAST, primary at $primary)"
wait_for_board_drawn
note "ok"
