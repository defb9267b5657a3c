#!/usr/bin/env bash
# A scale of 2 (Xft.dpi 192 in the X resources) on a 1024 x 768 monitor: the windows keep
# their logical sizes and are centred by their outer frames in device pixels, and the
# desktop board's tiles show the screen's own device pixels, not a magnified quarter.
source "$(dirname "$0")/lib.sh"

start_x
xrdb -merge <<<"Xft.dpi: 192"
fresh_home
start_wm

readonly CELL_W=256 CELL_H=192 # device pixels of a desktop cell
PATTERN="$E2E_DIR/pattern.png"
block_pattern "$PATTERN" "$SCREEN_W" "$SCREEN_H"
show_on_screen "$PATTERN"

client_size_is() { [ "$(win_geometry "$1" | awk '{ print $3 "x" $4 }')" = "$2" ]; }
drawn() { [ "$(colours_in "$(shot)" $(win_geometry "$1"))" -gt 8 ]; }

# The game as start_game starts it, without its checks made for a scale of 1.
"$GAME" >"$E2E_DIR/game.log" 2>&1 &
GAME_PID=$!
wait_until 40 main_window_shown || fail "the main window did not appear"
wait_until 20 has_frame "$MAIN_WIN" || fail "the main window got no frame"
read -r CLIENT_X CLIENT_Y _ _ < <(win_geometry "$MAIN_WIN")

note "the board: 208 x 208 logical pixels, centred"
client_size_is "$MAIN_WIN" 416x416 || fail "the board's client area is $(win_geometry "$MAIN_WIN")"
expect_centred "$MAIN_WIN" "the board"
wait_until 20 drawn "$MAIN_WIN" || fail "the board was not drawn"

note "the settings dialog, centred by its outer frame"
open_menu_at 100 100
choose_menu_item_by_keys 1
dialog_shown() { DLG_WIN=$(windows_titled "Настройка" | head -1); [ -n "$DLG_WIN" ] && has_frame "$DLG_WIN"; }
wait_until 10 dialog_shown || fail "the settings dialog did not appear"
client_size_is "$DLG_WIN" 796x660 || fail "the dialog's client area is $(win_geometry "$DLG_WIN")"
expect_centred "$DLG_WIN" "the settings dialog"
xdotool key Escape
wait_until 10 win_gone "$DLG_WIN" || fail "Esc did not close the dialog"

note "Рабочий стол: the tiles show the screen's device pixels"
open_menu_at 100 100
choose_menu_item_by_keys 6
main_geometry_is() { [ "$(win_geometry "$MAIN_WIN")" = "$1" ]; }
wait_until 20 main_geometry_is "-8 -8 1040 784" || fail "the desktop board is at $(win_geometry "$MAIN_WIN")"
xdotool mousemove 0 0
# Each tile's picture starts one logical pixel, two device pixels, in from its cell.
wait_until 20 tiles_show "$PATTERN" "$CELL_W" "$CELL_H" 0 0 2 || fail "the tiles do not show the screen ($LAST)"
note "ok"
