#!/usr/bin/env bash
# The game's windows on the desktop: each carries the application id as its X class,
# which the desktop entry's StartupWMClass names, and the application icon, also the
# clock window and the records window; the clock, which has no caption, is named
# after the game in the task bar.
#   identity.sh path/to/sdvigunki APP_ID
source "$(dirname "$0")/lib.sh"
APP_ID=${2:?usage: $0 path/to/sdvigunki APP_ID}

setup_display
start_game

# Checks one window's class, title and icon.
check_window() {
    local id=$1 what=$2 title=$3
    expect_eq "$(xprop -id "$id" WM_CLASS | sed 's/^[^=]*= *//')" "\"sdvigunki\", \"$APP_ID\"" "$what's WM_CLASS"
    expect_eq "$(xprop -id "$id" _NET_WM_NAME | sed 's/^[^=]*= *//')" "\"$title\"" "$what's title"
    local icons
    icons=$(xprop -id "$id" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    for size in 16 32 48; do
        grep -q "Icon ($size x $size)" <<<"$icons" || fail "$what has no ${size}x$size icon (has: ${icons:-none})"
    done
}

note "the main window"
check_window "$MAIN_WIN" "the main window" "$TITLE"

note "the clock window of a new game"
open_menu_at 130 30
click_menu_item 0
clock_shown() {
    local id
    for id in $(game_windows); do
        [ "$id" = "$MAIN_WIN" ] || { CLOCK_WIN=$id; return 0; }
    done
    return 1
}
wait_until 10 clock_shown || fail "no clock window after \"Новая игра\""
check_window "$CLOCK_WIN" "the clock window" "$TITLE"

note "the records window"
open_menu_at 130 30
click_menu_item 2
records_shown() { RECORDS_WIN=$(windows_titled "Таблицы рекордов"); [ -n "$RECORDS_WIN" ]; }
wait_until 10 records_shown || fail "no records window after \"Чемпионы\""
check_window "$RECORDS_WIN" "the records window" "Таблицы рекордов"
note "passed"
