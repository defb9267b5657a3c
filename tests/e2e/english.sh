#!/usr/bin/env bash
# The game in the C locale speaks English: the window titles of the main window, the
# settings and the records are English, and none is Russian.
E2E_LANGUAGE=C
source "$(dirname "$0")/lib.sh"

setup_display
start_game
park_mouse_on_frame
[ "$(xprop -id "$MAIN_WIN" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p')" = Sdvigunki ] ||
    fail "the main window's title is not English: $(xprop -id "$MAIN_WIN" _NET_WM_NAME)"

# shown_titled TITLE: one viewable window with the title; sets SHOWN_WIN.
shown_titled() {
    SHOWN_WIN=$(windows_titled "$1")
    [ "$(grep -c . <<<"$SHOWN_WIN")" -eq 1 ]
}
no_russian_titles() {
    local id
    for id in $(game_windows); do
        if LC_ALL=C.UTF-8 xprop -id "$id" _NET_WM_NAME 2>/dev/null | LC_ALL=C.UTF-8 grep -qP '\p{Cyrillic}'; then
            fail "a window is titled in Russian: $(xprop -id "$id" _NET_WM_NAME)"
        fi
    done
}

note "\"Settings\" opens the settings dialog, Esc closes it"
open_menu_at 60 160
choose_menu_item_by_keys 1
wait_until 10 shown_titled Settings || fail "no \"Settings\" window after the menu's second item"
no_russian_titles
xdotool key Escape
wait_until 10 win_gone "$SHOWN_WIN" || fail "the settings dialog stayed after Esc"

note "\"Champions\" opens the records window titled \"High scores\""
open_menu_at 60 160
choose_menu_item_by_keys 2
wait_until 10 shown_titled "High scores" || fail "no \"High scores\" window after the menu's third item"
no_russian_titles
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
note "English in the C locale"
