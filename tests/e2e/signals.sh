#!/usr/bin/env bash
# The end of a session: SIGTERM, SIGINT and SIGHUP close the game as "Выход" does, and
# it ends with status 0, also in the middle of a game or with its menu open.
source "$(dirname "$0")/lib.sh"

setup_display

expect_clean_exit() {
    local status=0
    wait_game_exit 20 || status=$?
    expect_eq "$status" 0 "exit status after SIG$1"
    [ -z "$(windows_titled "$TITLE")" ] || fail "a window of the game is still shown after SIG$1"
}

note "SIGTERM during a game, with the clock window shown"
start_game
open_menu_at 130 30
click_menu_item 0
clock_shown() { [ "$(game_windows | grep -c .)" -ge 2 ]; }
wait_until 10 clock_shown || fail "no clock window after \"Новая игра\""
kill -TERM "$GAME_PID"
expect_clean_exit TERM

note "SIGINT with the popup menu open"
start_game
open_menu_at 100 100
kill -INT "$GAME_PID"
expect_clean_exit INT

note "SIGHUP with the records window open"
start_game
open_menu_at 100 100
choose_menu_item_by_keys 2
records_shown() { [ -n "$(windows_titled "Таблицы рекордов")" ]; }
wait_until 10 records_shown || fail "no records window after \"Чемпионы\""
kill -HUP "$GAME_PID"
expect_clean_exit HUP
