#!/usr/bin/env bash
# The shortest solution of a real won game: the shuffled board is read from a screenshot
# and solved by the test's own solver, and the solution played by mouse. Once the tiles
# are home, and not before, the shortest-solution window shows itself in the top right
# corner, leaving the focus with the board; its "Показать" sets the board to the shuffled
# start and plays the game's shortest solution on it back to the tiles in order, with no
# clock, name dialog or records window coming up. Then the game quits at once, though the
# pattern table is still being built in the background.
# Arguments: the game, then the solver (tests/e2e/solver).
source "$(dirname "$0")/lib.sh"
SOLVER=${2:?usage: $0 sdvigunki solve15}
readonly SHORTEST_TITLE="Кратчайшее решение"

setup_display
start_game
park_mouse_on_frame
wait_for_board_drawn
SOLVED=$(cell_sigs "$LAST_SHOT")

note "\"Новая игра\" scrambles the board, and its start is searched from now on"
open_menu_at 130 30
click_menu_item 0
park_mouse_on_frame
wait_until 15 board_scrambled || fail "the board is not a scrambled arrangement of the tiles"
START=$PREVIOUS
read_board
mapfile -t clicks < <("$SOLVER" <<<"${BOARD[*]}") || fail "the solver found no solution"
[ "${#clicks[@]}" -gt 0 ] || fail "the solver found no solution"
note "playing ${#clicks[@]} clicks"
for cell in "${clicks[@]}"; do
    click_cell "$cell"
done
park_mouse_on_frame

flight_windows() {
    local id
    for id in $(game_windows); do
        [ "$(win_info "$id" | awk '{ print $3 "x" $4 }')" = 50x50 ] && echo "$id"
    done
    return 0
}
fifteen_flying() { [ "$(flight_windows | grep -c .)" -eq 15 ]; }
none_flying() { [ "$(flight_windows | grep -c .)" -eq 0 ]; }
shortest_shown() {
    local ids
    ids=$(windows_titled "$SHORTEST_TITLE")
    [ "$(grep -c . <<<"$ids")" -eq 1 ] || return 1
    SHORTEST_WIN=$ids
}
# The clock: the game's borderless 172 x 61 window.
clock_shown() {
    local id
    for id in $(game_windows); do
        [ "$(win_info "$id" | awk '{ print $3 "x" $4 }')" = 172x61 ] && return 0
    done
    return 1
}

note "the win: the tiles fly, the name is asked, the records window comes"
wait_until 60 fifteen_flying || fail "no fifteen flight windows after the last move"
wait_until 10 inbox_shown || fail "no name dialog after a first win"
shortest_shown && fail "the shortest-solution window came up while the tiles fly"
xdotool key Return
wait_until 10 records_shown || fail "no records window after the name was given"
read -r rx ry rw rh < <(win_geometry "$RECORDS_WIN")
xdotool mousemove $((rx + rw / 2)) $((ry + 334 + 8 + 14)) click 1
wait_until 10 records_hidden || fail "the records window is still shown after OK"
shortest_shown && fail "the shortest-solution window came up before the tiles were home"

note "a click on a flying tile brings the tiles home; then the window shows itself"
mapfile -t flying < <(flight_windows)
kill -STOP "$GAME_PID"
read -r wx wy ww wh < <(win_geometry "${flying[0]}")
xdotool mousemove $((wx + ww / 2)) $((wy + wh / 2)) click 1
kill -CONT "$GAME_PID"
wait_until 10 none_flying || fail "the flight windows are still shown after a click on one"
park_mouse_on_frame
wait_for_cells "$SOLVED" || fail "the board is not whole with the tiles in order after the return"
wait_until 10 shortest_shown || fail "no shortest-solution window once the tiles were home"
wait_until 5 placed_for_good "$SHORTEST_WIN" || fail "the shortest-solution window kept moving"
read -r sx sy sw sh < <(win_geometry "$SHORTEST_WIN")
read -r left right top bottom < <(frame_extents "$SHORTEST_WIN") || true
expect_eq "$sw x $sh" "340 x 129" "the shortest-solution window's size"
# The top right corner, where the clock stood.
expect_eq "$((sx + sw + ${right:-0})) $((sy - ${top:-0}))" "$SCREEN_W 0" "the window's outer top right corner"
expect_eq "$(xdotool getwindowfocus)" "$((MAIN_WIN))" "the window with the focus"

note "\"Показать\" sets the board to the start and plays the shortest solution home"
# The button is pressed as soon as the search has a solution: until then it is disabled
# and a click does nothing. The search takes a second or two of a free core, but runs
# only on a core nothing else wants: on a machine busy with other tests that may take
# minutes.
started_replay() {
    xdotool mousemove $((sx + 71 + 48)) $((sy + 88 + 2 + 8 + 12)) click 1
    wait_until 1 eval '! cells_are "$SOLVED"'
}
wait_until 360 started_replay || fail "\"Показать\" played nothing within 360 s of the win"
shot_during=$LAST_SHOT
[ "$(cell_sigs "$shot_during")" = "$START" ] && note "the board shows the game's start"
clock_shown && fail "the clock came up for the replay"
wait_for_cells "$SOLVED" 120 || fail "the replay did not end with the tiles in order"
inbox_shown && fail "the replay's last move asked a name"
records_shown && fail "the replay's last move showed the records"
fifteen_flying && fail "the replay's last move started a victory flight"
clock_shown && fail "the clock came up after the replay"

note "the game quits at once, its background threads with it"
open_menu_at 130 30
click_menu_item 3
wait_game_exit 10 || fail "the game did not end well: status $?"
if grep -qiE 'terminate|abort|segmentation' "$E2E_DIR/game.log"; then
    fail "the game's end printed: $(cat "$E2E_DIR/game.log")"
fi
