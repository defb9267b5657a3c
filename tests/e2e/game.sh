#!/usr/bin/env bash
# A game from the real popup menu: "Новая игра" scrambles the board and shows the clock
# window in the top-right corner, kept above the main window and out of the task bar;
# "Закончить игру", the same item renamed, puts the tiles back in order and hides the
# clock.
source "$(dirname "$0")/lib.sh"

setup_display
start_game

park_mouse_on_frame
wait_for_board_drawn
solved=$(cell_sigs "$LAST_SHOT")
solved_board=$(board_sig "$LAST_SHOT")

# The clock is the game's one viewable window besides the main window.
clock_shown() {
    local id
    for id in $(game_windows); do
        if [ "$id" != "$MAIN_WIN" ]; then
            CLOCK_WIN=$id
            return 0
        fi
    done
    return 1
}
no_clock() { ! clock_shown; }

# A scrambled board: settled, different from the solved one, and still made of the
# fifteen tiles and the empty cell, each standing on a cell.
PREVIOUS=""
board_scrambled() {
    local now
    now=$(cell_sigs "$(shot)")
    [ "$now" = "$PREVIOUS" ] || { PREVIOUS=$now; return 1; }
    [ "$now" != "$solved" ] || return 1
    [ "$(sort <<<"$now")" = "$(sort <<<"$solved")" ] || return 1
}

for round in 1 2; do
    note "round $round: \"Новая игра\" from the menu scrambles the board"
    no_clock || fail "the clock window is shown before a game"
    open_menu_at 130 30
    if [ "$round" = 1 ]; then click_menu_item 0; else choose_menu_item_by_keys 0; fi
    park_mouse_on_frame
    PREVIOUS=""
    wait_until 15 board_scrambled || fail "the board is not a scrambled arrangement of the tiles"

    note "round $round: the clock window stands in the top-right corner"
    wait_until 10 clock_shown || fail "no clock window after \"Новая игра\""
    clock_placed() { [ "$(win_geometry "$CLOCK_WIN")" = "$((SCREEN_W - 172)) 0 172 61" ]; }
    wait_until 5 clock_placed || true
    read -r x y w h < <(win_geometry "$CLOCK_WIN")
    expect_eq "$x,$y ${w}x$h" "$((SCREEN_W - 172)),0 172x61" "clock window's place and size"
    # The clock has no frame: its outer top-left is its client's.
    # No frame extents at all is no frame either (mutter, KWin).
    read -r left right top bottom < <(frame_extents "$CLOCK_WIN") || true
    expect_eq "${left:-0}${right:-0}${top:-0}${bottom:-0}" "0000" "clock window's frame"
    # A secondary window: above the main window and out of the task bar and the
    # switcher, at every showing (the window manager forgets states on hiding).
    states=$(xprop -id "$CLOCK_WIN" _NET_WM_STATE)
    for state in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER _NET_WM_STATE_ABOVE; do
        grep -q "$state" <<<"$states" || fail "the clock window lacks $state: $states"
    done
    owner=$(xprop -id "$CLOCK_WIN" WM_TRANSIENT_FOR | sed -n 's/.*window id # *//p')
    expect_eq "$((${owner:-0}))" "$((MAIN_WIN))" "the window the clock window is transient for"
    main_states=$(xprop -id "$MAIN_WIN" _NET_WM_STATE WM_TRANSIENT_FOR)
    if grep -q "SKIP_TASKBAR\|SKIP_PAGER\|window id" <<<"$main_states"; then
        fail "the main window is kept out of the task bar: $main_states"
    fi
    # The frame is black; the readouts are drawn in it.
    clock_drawn() { [ "$(colours_in "$(shot)" "$x" "$y" "$w" "$h")" -gt 2 ]; }
    wait_until 10 clock_drawn || fail "the clock window shows nothing"

    note "round $round: \"Закончить игру\" puts the tiles back and hides the clock"
    open_menu_at 130 30
    if [ "$round" = 1 ]; then click_menu_item 0; else choose_menu_item_by_keys 0; fi
    park_mouse_on_frame
    wait_for_cells "$solved" || fail "the tiles are not back in order after \"Закончить игру\""
    expect_eq "$(board_sig "$LAST_SHOT")" "$solved_board" "the board after \"Закончить игру\""
    wait_until 10 no_clock || fail "the clock window is still shown after \"Закончить игру\""
done
