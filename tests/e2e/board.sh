#!/usr/bin/env bash
# The main window and the board of the real game: title, size and place of the window,
# slides after clicks, an illegal click that changes nothing, the popup menu on a right
# click, and the exit through the menu.
source "$(dirname "$0")/lib.sh"

setup_display
start_game

note "title, client size and centred outer frame"
expect_eq "$(xprop -id "$MAIN_WIN" _NET_WM_NAME | sed 's/^[^=]*= //')" "\"$TITLE\"" "window title"
read -r x y w h < <(win_geometry "$MAIN_WIN")
expect_eq "${w}x${h}" "208x208" "client size"
read -r left right top bottom < <(frame_extents "$MAIN_WIN")
[ $((left + right + top + bottom)) -gt 0 ] || fail "openbox gave the window no frame"
expect_centred "$MAIN_WIN" "the board"

note "the board at start: fifteen different tiles and the empty cell"
park_mouse_on_frame
wait_for_board_drawn
start=$(cell_sigs "$LAST_SHOT")
mapfile -t cell <<<"$start"
# The empty cell is flat; a tile has its bevel and number.
[ "$(colours_in "$LAST_SHOT" $((CLIENT_X + 154)) $((CLIENT_Y + 154)) 50 50)" -eq 1 ] ||
    fail "the bottom-right cell is not empty"
[ "$(colours_in "$LAST_SHOT" $((CLIENT_X + 104)) $((CLIENT_Y + 154)) 50 50)" -gt 2 ] ||
    fail "tile 15 is not drawn"

# expected_after MAPPING...: the start signatures with cell c showing what cell s showed,
# for each "c=s" given.
expected_after() {
    local -a now=("${cell[@]}")
    local pair
    for pair in "$@"; do now[${pair%=*} - 1]=${cell[${pair#*=} - 1]}; done
    printf '%s\n' "${now[@]}"
}

note "an illegal click on tile 1, then tile 15 slides right into the empty cell"
# Clicks are handled in order: once the second one has shown its slide, the first
# one has long been handled, so the board proves it changed nothing.
click_cell 1
click_cell 15
park_mouse_on_frame
wait_for_cells "$(expected_after 16=15 15=16)" ||
    fail "after clicks on tiles 1 and 15 the board is not the start board with 15 moved right"

note "tile 3 slides down with 7 and 11 into the empty cell below them"
click_cell 3
park_mouse_on_frame
wait_for_cells "$(expected_after 16=15 15=11 11=7 7=3 3=16)" ||
    fail "tiles 3, 7 and 11 did not slide down one cell together"

note "illegal clicks on tiles 15 and 5, then tile 4 slides left"
click_cell 16
click_cell 5
click_cell 4
park_mouse_on_frame
wait_for_cells "$(expected_after 16=15 15=11 11=7 7=3 3=4 4=16)" ||
    fail "after clicks on tiles 15, 5 and 4 the board is not the one with only tile 4 moved"

note "a right click on a tile opens the popup menu under the mouse"
board_before_menu=$(board_sig "$(shot)")
open_menu_at 79 79
expect_eq "$MENU_X,$MENU_Y" "$((CLIENT_X + 79)),$((CLIENT_Y + 79))" "menu's top-left corner"
# Eight visible items of 38 pixels, one separator of 8 above the styles and one below
# them, above "Кратчайшее решение".
expect_eq "$MENU_H" "$((8 * MENU_ITEM_H + 2 * 8))" "menu height"
menu_drawn() { [ "$(colours_in "$(shot)" "$MENU_X" "$MENU_Y" "$MENU_W" "$MENU_H")" -gt 8 ]; }
wait_until 10 menu_drawn || fail "the menu was not drawn"

note "Escape closes the menu and leaves the board as it was"
xdotool key Escape
wait_until 10 win_gone "$MENU_WIN" || fail "Escape did not close the menu"
park_mouse_on_frame
board_unchanged() { [ "$(board_sig "$(shot)")" = "$board_before_menu" ]; }
wait_until 10 board_unchanged || fail "the board changed after the menu closed"

note "\"Выход\" ends the program with status 0"
open_menu_at 100 100
click_menu_item 3
status=0
wait_game_exit 20 || status=$?
expect_eq "$status" 0 "exit status after \"Выход\""
