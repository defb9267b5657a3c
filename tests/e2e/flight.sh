#!/usr/bin/env bash
# A real won game and its victory flight: the shuffled board is read from a screenshot
# and solved, the solution is played by mouse, and then fifteen windows of their own,
# off the taskbar and without the focus, start on the tiles' own places and fly about
# the screen behind the name dialog; a click on one of them brings the tiles home and
# the board is whole again with the tiles in order.
# Arguments: the game, then the solver (tests/e2e/solver).
source "$(dirname "$0")/lib.sh"
SOLVER=${2:?usage: $0 sdvigunki solve15}

setup_display
# Every window placed on the screen, as the window manager frames and maps it.
# Line-buffered, so that the log holds every event by the time it is read.
stdbuf -oL xev -root -event substructure >"$E2E_DIR/xev.log" 2>&1 &
XEV_PID=$!
start_game
park_mouse_on_frame
wait_for_board_drawn
SOLVED=$(cell_sigs "$LAST_SHOT")
mapfile -t solved_cell <<<"$SOLVED"
read -r FRAME_L FRAME_R FRAME_T FRAME_B < <(frame_extents "$MAIN_WIN")
note "openbox frames the main window with left $FRAME_L, right $FRAME_R, top $FRAME_T, bottom $FRAME_B:" \
    "a tile's screen place is the outer corner + ($((FRAME_L + 2)), $((FRAME_T + 2))) + its place on the board"

note "\"Новая игра\" scrambles the board"
open_menu_at 130 30
click_menu_item 0
park_mouse_on_frame
wait_until 15 board_scrambled || fail "the board is not a scrambled arrangement of the tiles"

read_board
board=("${BOARD[@]}")
note "board read: ${board[*]}"
mapfile -t clicks < <("$SOLVER" <<<"${board[*]}") || fail "the solver found no solution"
[ "${#clicks[@]}" -gt 0 ] || fail "the solver found no solution"
note "playing ${#clicks[@]} clicks"

# The flight windows: the game's viewable 50 x 50 windows.
flight_windows() {
    local id
    for id in $(game_windows); do
        [ "$(win_info "$id" | awk '{ print $3 "x" $4 }')" = 50x50 ] && echo "$id"
    done
}
fifteen_flying() { [ "$(flight_windows | grep -c .)" -eq 15 ]; }
none_flying() { [ "$(flight_windows | grep -c .)" -eq 0 ]; }
none_flying || fail "flight windows before the win"

for cell in "${clicks[@]}"; do
    click_cell "$cell"
done
park_mouse_on_frame

note "the win: fifteen windows fly"
wait_until 30 fifteen_flying || fail "no fifteen flight windows after the last move"
mapfile -t flying < <(flight_windows)

note "each flight window started on the place of one tile"
# The last place the window manager gave each window before mapping it, for the
# windows mapped after the start of the game.
# Mutter, busy compositing, may map a window only after the first ticks have moved it:
# there the place the game gave the window as it first showed it counts.
started=$(awk -v framesEveryWindow="$([ "${E2E_WM:-openbox}" = kwin ] && echo 1)" \
    -v atCreation="$([ "${E2E_WM:-openbox}" = mutter ] && echo 1)" '
    /^[A-Za-z]+ event/ { kind = $1; next }
    { line = $0; gsub(/[(),]/, " ", line); n = split(line, f, " "); id = "" }
    (kind == "CreateNotify" || kind == "ConfigureNotify") && / width / {
        for (i = 1; i <= n; i++) {
            if (f[i] == "window") { id = f[i + 1]; x = f[i + 2]; y = f[i + 3] }
            if (f[i] == "width") w = f[i + 1]
            if (f[i] == "height") h = f[i + 1]
        }
        place[id] = x " " y " " w " " h
        if (kind == "CreateNotify") created[id] = place[id]
        kind = ""
    }
    kind == "MapNotify" {
        for (i = 1; i <= n; i++) if (f[i] == "window") id = f[i + 1]
        if (atCreation && id in created && !(id in seen)) { seen[id] = 1; print created[id] }
        if (id in place && !(id in seen)) { seen[id] = 1; print place[id] }
        kind = ""
    }
    # KWin frames even a borderless window: the client is mapped inside the frame, out of
    # the root window'"'"'s sight, at the place it had when the frame took it.
    kind == "ReparentNotify" && framesEveryWindow {
        for (i = 1; i <= n; i++) if (f[i] == "window") id = f[i + 1]
        if (id in place && !(id in taken)) taken[id] = place[id]
        kind = ""
    }
    END { for (id in taken) if (!(id in seen)) print taken[id] }' "$E2E_DIR/xev.log" | awk '$3 == 50 && $4 == 50 { print $1, $2 }' | sort)
expected=$(for n in $(seq 15); do
    read -r x y < <(cell_origin "$n")
    echo "$((CLIENT_X + x)) $((CLIENT_Y + y))"
done | sort)
expect_eq "$started" "$expected" "the places where the fifteen windows were first shown"

note "the flight windows are off the taskbar, above the others, and take no focus"
for id in "${flying[@]}"; do
    state=$(xprop -id "$id" _NET_WM_STATE)
    for want in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER _NET_WM_STATE_ABOVE; do
        grep -q "$want" <<<"$state" || fail "flight window $id lacks $want: $state"
    done
    xprop -id "$id" WM_HINTS | grep -q 'accepts input.*: False' || fail "flight window $id accepts the focus"
    read -r left right top bottom < <(frame_extents "$id") || true
    expect_eq "${left:-0}${right:-0}${top:-0}${bottom:-0}" "0000" "frame of flight window $id"
done

note "the name dialog has the focus while the tiles fly behind it"
wait_until 10 inbox_shown || fail "no name dialog after a first win"
wait_until 5 inbox_focused || fail "the name dialog does not have the focus: $(xdotool getwindowfocus)"
# The dialog came up above every flight window: the tiles fly behind it.
above_all_flight_windows() {
    local stack
    stack=$(xprop -root _NET_CLIENT_LIST_STACKING | cut -d'#' -f2 | tr -d ',' | tr ' ' '\n' | grep .)
    local top_at at id
    top_at=$(grep -nx "$(printf '0x%x' "$1")" <<<"$stack" | cut -d: -f1)
    [ -n "$top_at" ] || return 1
    for id in "${flying[@]}"; do
        at=$(grep -nx "$(printf '0x%x' "$id")" <<<"$stack" | cut -d: -f1)
        [ -n "$at" ] && [ "$at" -lt "$top_at" ] || return 1
    done
}
above_all_flight_windows "$INBOX_WIN" || fail "a flight window stands above the name dialog"

positions() { for id in "${flying[@]}"; do win_geometry "$id"; done; }
started_ms=$(date +%s%3N)
before=$(positions)
first=$(shot)
sleep 0.5
after=$(positions)
second=$(shot)
# A window steps at most 20 pixels each way per tick of 100 ms: none jumps.
ticks=$((($(date +%s%3N) - started_ms) / 100 + 1))
jumps=$(paste -d' ' <(echo "$before") <(echo "$after") |
    awk -v most=$((20 * ticks)) '{ dx = $5 - $1; dy = $6 - $2 } dx > most || -dx > most || dy > most || -dy > most')
[ -z "$jumps" ] || fail "flight windows jumped more than $((20 * ticks)) pixels in $ticks ticks: $jumps"
moved=$(paste -d' ' <(echo "$before") <(echo "$after") | awk '$1 != $5 || $2 != $6' | wc -l)
# A window whose random step is (0, 0) stays put: one in 1681.
[ "$moved" -ge 14 ] || fail "only $moved of the fifteen flight windows moved in half a second"
[ "$(sig "$first" 0 0 "$SCREEN_W" "$SCREEN_H")" != "$(sig "$second" 0 0 "$SCREEN_W" "$SCREEN_H")" ] ||
    fail "the screen did not change while the tiles fly"
note "$moved windows moved in half a second"

note "Enter in the name dialog enters the record"
xdotool key Return
wait_until 10 eval '! inbox_shown' || fail "the name dialog stayed open after Enter"

wait_until 10 records_shown || fail "no records window after the name was given"
read -r rx ry rw rh < <(win_geometry "$RECORDS_WIN")
note "OK of the records window, which came up above the flying tiles"
above_all_flight_windows "$RECORDS_WIN" || fail "a flight window stands above the records window"
xdotool mousemove $((rx + rw / 2)) $((ry + 334 + 8 + 14)) click 1
wait_until 10 records_hidden || fail "the records window is still shown after OK"

note "a click on a flying tile brings the tiles home"
kill -STOP "$GAME_PID"
read -r wx wy ww wh < <(win_geometry "${flying[0]}")
xdotool mousemove $((wx + ww / 2)) $((wy + wh / 2)) click 1
kill -CONT "$GAME_PID"
wait_until 10 none_flying || fail "the flight windows are still shown after a click on one"
park_mouse_on_frame
wait_for_cells "$SOLVED" || fail "the board is not whole with the tiles in order after the return"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"

note "the board plays again: tile 12 slides down into the empty cell"
click_cell 12
park_mouse_on_frame
expected=$(printf '%s\n' "${solved_cell[@]:0:11}" "${solved_cell[15]}" "${solved_cell[@]:12:3}" "${solved_cell[11]}")
wait_for_cells "$expected" || fail "tile 12 did not slide after the return"
kill "$XEV_PID" 2>/dev/null || true
