#!/usr/bin/env bash
# A whole game from the keyboard alone: F2 starts a game and ends it, Shift+F10 opens
# the popup menu on its first item and Enter starts one again, the arrow keys play the
# shuffled board to a win (the solver's moves, each an arrow), and the name typed into
# the name dialog enters the records, stored as for a win by mouse. After the flight,
# which only a click ends, the arrows play again.
# Arguments: the game, the solver (tests/e2e/solver), sdvigunki-reg.
source "$(dirname "$0")/lib.sh"
SOLVER=${2:?usage: $0 sdvigunki solve15 sdvigunki-reg}
REG=${3:?usage: $0 sdvigunki solve15 sdvigunki-reg}
# Latin letters: xdotool types a letter missing from the keyboard's layout by remapping a
# key for it, which mutter and KWin take up too late for a fast typist.
readonly PLAYER="Klava Klavishina"

setup_display
start_game
# The pointer stays off the board: no tile is hovered, and nothing but keys plays.
xdotool mousemove 0 0
board_focused() { [ "$(xdotool getwindowfocus)" = "$((MAIN_WIN))" ]; }
wait_until 10 board_focused || fail "the main window does not have the focus"
wait_for_board_drawn
SOLVED=$(cell_sigs "$LAST_SHOT")
mapfile -t solved_cell <<<"$SOLVED"

clock_shown() {
    local id
    for id in $(game_windows); do
        if [ "$(win_info "$id" | awk '{ print $3 "x" $4 }')" = 172x61 ]; then
            return 0
        fi
    done
    return 1
}
no_clock() { ! clock_shown; }

note "F2 starts a game; the clock shows and the board keeps the focus"
xdotool key F2
wait_until 15 board_scrambled || fail "F2 did not scramble the board"
wait_until 10 clock_shown || fail "no clock window after F2"
board_focused || fail "the focus left the board when the clock showed: $(xdotool getwindowfocus)"

note "F2 again ends it"
xdotool key F2
wait_for_cells "$SOLVED" || fail "the tiles are not back in order after the second F2"
wait_until 10 no_clock || fail "the clock is still shown after the game ended"

note "Shift+F10 opens the menu on \"Новая игра\", Enter chooses it"
before=$(override_redirect_windows)
xdotool key shift+F10
wait_until 10 new_override_redirect "$before" || fail "no popup menu after Shift+F10"
xdotool key Return
wait_until 10 win_gone "$MENU_WIN" || fail "the menu stayed open after Enter"
PREVIOUS=""
wait_until 15 board_scrambled || fail "Enter on the menu's first item did not start a game"
wait_until 10 clock_shown || fail "no clock window for the new game"

read_board
board=("${BOARD[@]}")
note "board read: ${board[*]}"
mapfile -t clicks < <("$SOLVER" <<<"${board[*]}") || fail "the solver found no solution"
[ "${#clicks[@]}" -gt 0 ] || fail "the solver found no solution"

# A click slides every tile between the clicked cell and the empty cell; an arrow
# slides one tile, the one on its far side: Left the tile to the right of the empty
# cell, Up the tile below it.
for ((empty = 0; empty < 16; empty++)); do [ "${board[empty]}" = 0 ] && break; done
keys=()
for cell in "${clicks[@]}"; do
    c=$((cell - 1))
    if [ $((c / 4)) -eq $((empty / 4)) ]; then
        if [ "$c" -gt "$empty" ]; then key=Left; else key=Right; fi
        steps=$(((c - empty) * (c > empty ? 1 : -1)))
    else
        if [ "$c" -gt "$empty" ]; then key=Up; else key=Down; fi
        steps=$(((c - empty) / 4 * (c > empty ? 1 : -1)))
    fi
    for ((i = 0; i < steps; i++)); do keys+=("$key"); done
    empty=$c
done
note "playing ${#clicks[@]} clicks as ${#keys[@]} arrow keys"
# Sent at once: each key waits in the queue while the slide before it runs.
xdotool key --delay 10 "${keys[@]}"

note "the last key wins: the name dialog asks for the name"
wait_until 120 inbox_shown || fail "no name dialog after the arrows played the board"
wait_until 5 inbox_focused || fail "the name dialog does not have the focus"

note "Tab to the name, type it, Enter"
xdotool key Tab ctrl+a
xdotool type --delay 20 "$PLAYER"
xdotool key Return
wait_until 10 eval '! inbox_shown' || fail "the name dialog stayed open after Enter"

wait_until 10 records_shown || fail "no records window after the name was given"

note "the store holds the game in both tables of level 1, under the typed name"
store=$("$REG" export "$E2E_DIR/store.reg" && iconv -f UTF-16LE -t UTF-8 "$E2E_DIR/store.reg" | tr -d '\r')
# The values of one key of the export, one a line (key names compare without case).
values_of() { awk -v key="[$1]" 'tolower($0) == tolower(key) { on = 1; next } /^\[/ { on = 0 } on && /=/' <<<"$store"; }
readonly TABLES='HKEY_LOCAL_MACHINE\Software\Vintrok\Сдвигунки\Чемпионы'
moves=$(values_of "$TABLES\\По количеству ходов\\chM11")
times=$(values_of "$TABLES\\По времени\\chT11")
grep -qx "\"Name\"=\"$PLAYER\"" <<<"$moves" || fail "the moves table's place 1 is not $PLAYER: $moves"
grep -qx "\"Name\"=\"$PLAYER\"" <<<"$times" || fail "the time table's place 1 is not $PLAYER: $times"
expect_eq "$(grep '^"Result"=' <<<"$moves")" "$(printf '"Result"=dword:%08x' "${#keys[@]}")" \
    "moves entered: one a key"
grep -q '^"DateTime"=' <<<"$moves" || fail "the moves entry has no date: $moves"
grep -q '^"Result"=' <<<"$times" && grep -q '^"DateTime"=' <<<"$times" || fail "the time entry is not whole: $times"
grep -qx "\"LastUser\"=\"$PLAYER\"" <<<"$store" && fail "the last player is stored before the exit"

note "after the flight, which a click ends, the arrows play again"
# The records window stands above the board: its OK hides it.
read -r rx ry rw rh < <(win_geometry "$RECORDS_WIN")
xdotool mousemove $((rx + rw / 2)) $((ry + 334 + 8 + 14)) click 1
wait_until 10 records_hidden || fail "the records window is still shown after OK"
flight_windows() {
    local id
    for id in $(game_windows); do
        [ "$(win_info "$id" | awk '{ print $3 "x" $4 }')" = 50x50 ] && echo "$id"
    done
}
mapfile -t flying < <(flight_windows)
[ "${#flying[@]}" -eq 15 ] || fail "${#flying[@]} flight windows instead of 15"
kill -STOP "$GAME_PID"
read -r wx wy ww wh < <(win_geometry "${flying[0]}")
xdotool mousemove $((wx + ww / 2)) $((wy + wh / 2)) click 1 mousemove 0 0
kill -CONT "$GAME_PID"
none_flying() { [ -z "$(flight_windows)" ]; }
wait_until 10 none_flying || fail "the flight windows are still shown after a click on one"
wait_until 10 board_focused || fail "the board did not get the focus back"
xdotool key Down
expected=$(printf '%s\n' "${solved_cell[@]:0:11}" "${solved_cell[15]}" "${solved_cell[@]:12:3}" "${solved_cell[11]}")
# Tile 12 shows in the highlight font now, as the tile an arrow would move: compare
# the cells around it only.
moved_down() {
    local now
    mapfile -t now < <(cell_sigs "$(shot)")
    [ "${now[11]}" = "${solved_cell[15]}" ] && [ "${now[15]}" != "${solved_cell[15]}" ] &&
        [ "${now[0]}" = "${solved_cell[0]}" ]
}
wait_until 10 moved_down || fail "Down did not slide tile 12 after the flight"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
