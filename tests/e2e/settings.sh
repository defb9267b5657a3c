#!/usr/bin/env bash
# The settings dialog of the real game: opened from the menu, a lowered outer edge
# and no smooth movement confirmed with OK; the tiles show the new edge at once and
# again after a restart, and the store holds both settings.
source "$(dirname "$0")/lib.sh"
REG=${2:?usage: $0 path/to/sdvigunki path/to/sdvigunki-reg}

export_store() { "$REG" export "$E2E_DIR/store.reg" && iconv -f UTF-16LE -t UTF-8 "$E2E_DIR/store.reg" | tr -d '\r'; }

# Points of the dialog's client area.
click_dialog() { xdotool mousemove "$((DLG_X + $1))" "$((DLG_Y + $2))" click 1; }

# The top and bottom lines of tile 1's outer edge (it stands in cell 1 at the start).
edge_colours() {
    local file
    file=$(shot)
    echo "$(pixel "$file" $((CLIENT_X + 14)) $((CLIENT_Y + 4))) $(pixel "$file" $((CLIENT_X + 14)) $((CLIENT_Y + 53)))"
}

setup_display
start_game
park_mouse_on_frame
wait_for_board_drawn
read -r raised_top raised_bottom < <(edge_colours)
[ "$raised_top" != "$raised_bottom" ] || fail "tile 1 shows no raised edge: $raised_top"

note "\"Настройка\" opens the dialog, centred"
open_menu_at 100 100
click_menu_item 1
dialog_shown() {
    local ids
    ids=$(windows_titled "Настройка")
    [ "$(echo "$ids" | grep -c .)" -eq 1 ] || return 1
    DLG_WIN=$ids
}
wait_until 10 dialog_shown || fail "the settings dialog did not appear"
wait_until 10 has_frame "$DLG_WIN" || fail "the dialog got no frame"
read -r DLG_X DLG_Y w h < <(win_geometry "$DLG_WIN")
expect_eq "${w}x${h}" "398x330" "dialog client size"
expect_centred "$DLG_WIN" "the settings dialog"
read -r DLG_X DLG_Y _ _ < <(win_geometry "$DLG_WIN")
dialog_drawn() { [ "$(colours_in "$(shot)" "$DLG_X" "$DLG_Y" 398 330)" -gt 8 ]; }
wait_until 10 dialog_drawn || fail "the dialog was not drawn"

# Keys go to the window that has the focus, as the player's do.
active_window_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
wait_until 10 active_window_is "$DLG_WIN" || fail "the dialog did not take the focus"

note "an error box over the dialog gives the keyboard back to it: Esc then cancels"
click_dialog 170 167 # "Расстояние между краями"
xdotool key ctrl+a BackSpace
error_box_shown() {
    local id
    for id in $(windows_titled "$TITLE"); do
        [ "$id" != "$MAIN_WIN" ] && ERROR_WIN=$id && return 0
    done
    return 1
}
wait_until 10 error_box_shown || fail "no error box for the emptied edit"
wait_until 10 active_window_is "$ERROR_WIN" || fail "the error box did not take the focus"
xdotool key Return
wait_until 10 win_gone "$ERROR_WIN" || fail "Enter did not close the error box"
wait_until 10 active_window_is "$DLG_WIN" || fail "the focus did not come back to the dialog after the box"
xdotool type 2 # into the edit that had the focus: no new box
xdotool key Escape
wait_until 10 win_gone "$DLG_WIN" || fail "Esc did not close the dialog after the error box"
error_box_shown && fail "an error box came up again"

note "a click on the board while the dialog shows leaves it the keyboard"
open_menu_at 100 100
click_menu_item 1
wait_until 10 dialog_shown || fail "the settings dialog did not open again"
wait_until 10 active_window_is "$DLG_WIN" || fail "the dialog did not take the focus"
click_cell 15
wait_until 10 active_window_is "$DLG_WIN" || fail "the board kept the focus it was clicked into"
xdotool key Escape
wait_until 10 win_gone "$DLG_WIN" || fail "Esc did not close the dialog after a click on the board"

note "the font dialog gives the keyboard back to the dialog when it closes"
open_menu_at 100 100
click_menu_item 1
wait_until 10 dialog_shown || fail "the settings dialog did not open again"
wait_until 10 active_window_is "$DLG_WIN" || fail "the dialog did not take the focus"
click_dialog 287 201 # "Шрифт номеров"
font_dialog_shown() { FONT_WIN=$(xdotool getactivewindow 2>/dev/null) && [ "$FONT_WIN" != "$DLG_WIN" ]; }
wait_until 10 font_dialog_shown || fail "the font dialog did not open"
xdotool key Escape
wait_until 10 win_gone "$FONT_WIN" || fail "Esc did not close the font dialog"
wait_until 10 active_window_is "$DLG_WIN" || fail "the focus did not come back to the dialog after the font dialog"
xdotool key Escape
wait_until 10 win_gone "$DLG_WIN" || fail "Esc did not close the dialog after the font dialog"

note "the board's close box does nothing while the dialog shows"
open_menu_at 100 100
click_menu_item 1
wait_until 10 dialog_shown || fail "the settings dialog did not open again"
wmctrl -ic "$MAIN_WIN" # as the close box asks: through the window manager
! wait_until 2 game_ended || fail "the board's close box ended the game under the dialog"
win_viewable "$DLG_WIN" || fail "the board's close box closed the dialog"
xdotool key Escape
wait_until 10 win_gone "$DLG_WIN" || fail "Esc did not close the dialog after the board's close box"
open_menu_at 100 100
click_menu_item 1
wait_until 10 dialog_shown || fail "the settings dialog did not open again"
wait_until 10 dialog_drawn || fail "the dialog was not drawn"

note "\"Утопленный\" outer edge, smooth movement off, OK"
click_dialog 34 112  # the second item of "Внешний край"
click_dialog 24 256  # the box of "Плавное перемещение костяшек"
click_dialog 234 309 # OK
wait_until 10 win_gone "$DLG_WIN" || fail "OK did not close the dialog"

note "the tiles show the lowered edge at once"
park_mouse_on_frame
lowered() { [ "$(edge_colours)" = "$raised_bottom $raised_top" ]; }
wait_until 10 lowered || fail "tile 1's edge is not lowered: $(edge_colours), raised was $raised_top $raised_bottom"
store=$(export_store)
grep -qx '"sqouter"=dword:00000001' <<<"$store" || fail "sqouter is not stored as 1"
grep -qx '"slowly"=dword:00000000' <<<"$store" || fail "slowly is not stored as 0"

note "after a restart the look and the setting are still there"
open_menu_at 100 100
click_menu_item 3
wait_game_exit 20 || fail "the game did not end with status 0"
restart_game
park_mouse_on_frame
wait_until 10 lowered || fail "after the restart tile 1's edge is not lowered: $(edge_colours)"
store=$(export_store)
grep -qx '"sqouter"=dword:00000001' <<<"$store" || fail "sqouter is not 1 after the restart"
grep -qx '"slowly"=dword:00000000' <<<"$store" || fail "slowly is not 0 after the restart"
