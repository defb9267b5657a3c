#!/usr/bin/env bash
# The records window from the real popup menu: "Чемпионы" opens "Таблицы рекордов" with
# its tabs and grid, and its OK button hides it again.
source "$(dirname "$0")/lib.sh"


setup_display
start_game
park_mouse_on_frame


records_hidden || fail "the records window is shown at start"

for round in 1 2; do
    note "round $round: \"Чемпионы\" opens the records window"
    open_menu_at 60 160
    if [ "$round" = 1 ]; then choose_menu_item_by_keys 2; else click_menu_item 2; fi
    wait_until 10 records_shown || fail "no \"$RECORDS_TITLE\" window after \"Чемпионы\""
    read -r x y w h < <(win_geometry "$RECORDS_WIN")
    expect_eq "${w}x$h" "394x375" "records window's client size"
    if [ "$round" = 1 ]; then
        wait_until 10 has_frame "$RECORDS_WIN" || fail "the records window got no frame"
        expect_centred "$RECORDS_WIN" "the records window"
    fi

    # Drawn: two settled screenshots agree, and the tabs, the grid lines and the
    # button make many colours.
    PREVIOUS=""
    records_drawn() {
        local s now
        s=$(shot)
        now=$(sig "$s" "$x" "$y" "$w" "$h")
        [ "$now" = "$PREVIOUS" ] || { PREVIOUS=$now; return 1; }
        [ "$(colours_in "$s" "$x" "$y" "$w" "$h")" -gt 8 ]
    }
    wait_until 10 records_drawn || fail "the records window was not drawn"
    # The grid's header row stands under the two rows of tabs: its cells differ from
    # the empty rows below them.
    s=$(shot)
    [ "$(sig "$s" "$x" $((y + 50)) 394 80)" != "$(sig "$s" "$x" $((y + 200)) 394 80)" ] ||
        fail "the top of the records window looks like its empty rows"

    note "round $round: OK hides the records window"
    # OK is 89 x 25, centred in the panel along the bottom edge, 8 pixels from its top.
    xdotool mousemove $((x + w / 2)) $((y + 334 + 8 + 14)) click 1
    wait_until 10 records_hidden || fail "the records window is still shown after OK"
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended with the records window"
done
