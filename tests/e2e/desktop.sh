#!/usr/bin/env bash
# The desktop style for real: with a known picture on the root window, "Рабочий стол"
# turns the board into that picture over the whole screen, borderless at (-4, -4); a new
# game's clock stands over the empty cell; chosen again in that game, the switch shows the
# screen beneath the board, not the board; "Стандартный стиль" brings back the small
# board with every tile in its cell. The second time a panel stands on the screen, and the
# board covers it too.
source "$(dirname "$0")/lib.sh"
DOCK=${2:?usage: $0 path/to/sdvigunki path/to/dock}

setup_display

readonly CELL_W=256 CELL_H=192
PATTERN="$E2E_DIR/pattern.png"
block_pattern "$PATTERN" "$SCREEN_W" "$SCREEN_H"
show_on_screen "$PATTERN"

start_game

main_geometry_is() { [ "$(win_geometry "$MAIN_WIN")" = "$1" ]; }
main_on_screen() { win_viewable "$MAIN_WIN"; }

choose_desktop() {
    open_menu_at "$1" "$2"
    choose_menu_item_by_keys 6
}

# Which home cell (1..16) the tile standing in each cell shows, one a line in reading
# order, read from the colour of a strip near its top-left corner (away from its number);
# 0 where no block colour is seen.
cell_colours() {
    local file=$1 n c x y rgb found
    for n in $(seq 0 15); do
        x=$(((n % 4) * CELL_W + 20))
        y=$(((n / 4) * CELL_H + 10))
        rgb=$(mean_rgb "$file" "$x" "$y" 60 30)
        found=0
        for c in $(seq 0 15); do
            if near_rgb "$rgb" "${BLOCK_RGB[$c]}" 25; then found=$((c + 1)); break; fi
        done
        echo "$found"
    done
}

# Pixels of tile n's picture part that differ from the pattern: the part shows the home
# cell without its last two columns and rows, one pixel inside the tile's frame.
differing_pixels() {
    local file=$1 n=$2 x y
    x=$((((n - 1) % 4) * CELL_W))
    y=$((((n - 1) / 4) * CELL_H))
    convert "xwd:$file" -crop "$((CELL_W - 2))x$((CELL_H - 2))+$((x + 1))+$((y + 1))" +repage "$E2E_DIR/shown.png"
    convert "$PATTERN" -crop "$((CELL_W - 2))x$((CELL_H - 2))+$x+$y" +repage "$E2E_DIR/home.png"
    compare -metric AE "$E2E_DIR/shown.png" "$E2E_DIR/home.png" null: 2>&1 || true
}

BLOCK_RGB=()
for c in $(seq 0 15); do BLOCK_RGB[$c]=$(mean_rgb "$PATTERN" $(((c % 4) * CELL_W + 20)) $(((c / 4) * CELL_H + 10)) 60 30); done


note "Рабочий стол"
choose_desktop 30 30
wait_until 20 main_geometry_is "-4 -4 1032 776" || fail "the board is at $(win_geometry "$MAIN_WIN"), expected -4 -4 1032 776"
wait_until 20 main_on_screen || fail "the board did not come back"
# Mutter and KWin put no frame extents at all on a window without a frame.
[ "$(frame_extents "$MAIN_WIN")" = "0 0 0 0" ] || { [ "${E2E_WM:-openbox}" != openbox ] && [ -z "$(frame_extents "$MAIN_WIN")" ]; } ||
    fail "frame of the borderless board: $(frame_extents "$MAIN_WIN")"
CLIENT_X=-4 CLIENT_Y=-4
# Away from every tile: the pointer on a tile would highlight its number.
xdotool mousemove 0 0

# Each tile shows its part of the screen; only its number may differ (the hint modes
# show the numbers), a few per cent of the part.
tiles_show_the_screen() {
    local file n diff
    file=$(shot)
    for n in $(seq 15); do
        diff=$(differing_pixels "$file" "$n")
        [ "$diff" -lt 4000 ] || { LAST_DIFF="tile $n: $diff pixels"; return 1; }
    done
}
LAST_DIFF=""
wait_until 20 tiles_show_the_screen || fail "the tiles do not show the screen ($LAST_DIFF)"
SHOT=$(shot)
expect_eq "$(cell_colours "$SHOT" | tr '\n' ' ')" "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 0 " "tiles of the solved board"

note "a new game: the clock over the empty cell"
open_menu_at 300 300
choose_menu_item_by_keys 0
clock_window() {
    local id
    for id in $(game_windows); do
        [ "$id" = "$MAIN_WIN" ] && continue
        [ "$(win_info "$id" | awk '{ print $6 }')" = no ] || continue
        CLOCK_WIN=$id
        return 0
    done
    return 1
}
wait_until 20 clock_window || fail "no clock window after a new game"
xdotool mousemove 500 400 mousemove 510 410
clock_over_empty_cell() {
    local cx cy cw ch col row file
    read -r cx cy cw ch < <(win_geometry "$CLOCK_WIN")
    col=$(((cx + cw / 2) / CELL_W))
    row=$(((cy + ch / 2) / CELL_H))
    # Centred in its cell, give or take the rounding.
    [ $(((cx + cw / 2) - (col * CELL_W + CELL_W / 2))) -ge -1 ] && [ $(((cx + cw / 2) - (col * CELL_W + CELL_W / 2))) -le 1 ] || return 1
    [ $(((cy + ch / 2) - (row * CELL_H + CELL_H / 2))) -ge -1 ] && [ $(((cy + ch / 2) - (row * CELL_H + CELL_H / 2))) -le 1 ] || return 1
    file=$(shot)
    EMPTY_CELL=$((row * 4 + col + 1))
    [ "$(cell_colours "$file" | sed -n "${EMPTY_CELL}p")" = 0 ]
}
wait_until 20 clock_over_empty_cell || fail "the clock is at $(win_geometry "$CLOCK_WIN"), not over the empty cell"
xdotool mousemove 0 0
sleep 0.3
ARRANGED=$(cell_colours "$(shot)")
note "empty cell $EMPTY_CELL, tiles $(echo $ARRANGED)"

note "Рабочий стол again in the running game: a picture of the screen, not of the board"
choose_desktop 30 30
clock_hidden() { ! win_viewable "$CLOCK_WIN"; }
wait_until 20 clock_hidden || fail "the clock stayed on the screen"
wait_until 20 main_geometry_is "-4 -4 1032 776" || fail "the board is at $(win_geometry "$MAIN_WIN")"
xdotool mousemove 0 0
same_arrangement() { [ "$(cell_colours "$(shot)")" = "$ARRANGED" ]; }
wait_until 20 same_arrangement || fail "the tiles show other parts: $(cell_colours "$(shot)" | tr '\n' ' ')"

note "Стандартный стиль"
open_menu_at 30 30
choose_menu_item_by_keys 4
standard_board() { read -r CLIENT_X CLIENT_Y w h < <(win_geometry "$MAIN_WIN"); [ "${w}x${h}" = 208x208 ] && has_frame "$MAIN_WIN"; }
wait_until 20 standard_board || fail "the standard board is $(win_geometry "$MAIN_WIN")"
wait_until 20 main_on_screen || fail "the standard board is not on the screen"
expect_centred "$MAIN_WIN" "the standard board after the desktop style"
# Framed and movable again: no full-screen state left over from covering the screen.
not_full_screen() { ! xprop -id "$MAIN_WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
wait_until 3 not_full_screen || fail "the standard board is still full-screen: $(xprop -id "$MAIN_WIN" _NET_WM_STATE)"
[ "$(frame_extents "$MAIN_WIN")" != "0 0 0 0" ] || fail "the standard board has no frame"
read -r CLIENT_X CLIENT_Y _ _ < <(win_geometry "$MAIN_WIN")
wait_for_board_drawn

note "a panel along the top of the screen"
"$DOCK" "$SCREEN_W" 8 &
dock_shown() { DOCK_WIN=$(windows_titled sdv-dock | head -1); [ -n "$DOCK_WIN" ] && win_viewable "$DOCK_WIN"; }
wait_until 20 dock_shown || fail "the panel did not appear"

note "Рабочий стол again: the same tiles in the same cells, over the panel"
choose_desktop 12 12
wait_until 20 main_geometry_is "-4 -4 1032 776" || fail "the board is at $(win_geometry "$MAIN_WIN") the second time"
# Above the panel in the manager's stacking order.
board_above_dock() {
    local stack
    stack=$(for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*# //; s/,//g'); do printf '%d\n' "$id"; done)
    [ "$(grep -n -x "$MAIN_WIN" <<<"$stack" | cut -d: -f1)" -gt "$(grep -n -x "$DOCK_WIN" <<<"$stack" | cut -d: -f1)" ]
}
wait_until 10 board_above_dock || fail "the board $MAIN_WIN is not above the panel $DOCK_WIN: $(xprop -root _NET_CLIENT_LIST_STACKING)"
CLIENT_X=-4 CLIENT_Y=-4
xdotool mousemove 0 0
wait_until 20 same_arrangement || fail "the tiles moved: $(cell_colours "$(shot)" | tr '\n' ' ')"
note "ok"
