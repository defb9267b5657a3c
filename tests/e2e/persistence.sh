#!/usr/bin/env bash
# What the game keeps survives its exit: the defaults written at the first start are
# in the store at the next start, and SIGTERM saves what the exit through the menu
# saves. The store is read back through sdvigunki-reg.
source "$(dirname "$0")/lib.sh"
REG=${2:?usage: $0 path/to/sdvigunki path/to/sdvigunki-reg}

export_store() { "$REG" export "$E2E_DIR/store.reg" && iconv -f UTF-16LE -t UTF-8 "$E2E_DIR/store.reg" | tr -d '\r'; }

setup_display
start_game

note "the first start writes the defaults, but no recent pictures yet"
store=$(export_store)
grep -qx '"slowly"=dword:00000001' <<<"$store" || fail "no default for slowly: $store"
grep -qx '"Color"=dword:00ff0000' <<<"$store" || fail "no default colour of the highlight font"
grep -q '^"pict' <<<"$store" && fail "recent pictures written at start-up"

note "\"Выход\" saves the recent pictures"
open_menu_at 100 100
click_menu_item 3
wait_game_exit 20 || fail "the game did not end with status 0"
store=$(export_store)
expect_eq "$(grep -cE '^"pict[0-9]+"=""$' <<<"$store")" 10 "empty recent-picture values after the exit"

note "the next start reads the store and leaves it as it was"
restart_game
expect_eq "$(export_store)" "$store" "store after the second start"

note "SIGTERM saves what the exit saves"
# Take away what only an exit writes, while the game runs.
{
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Сдвигунки\\Рисунки]\r\n'
    for k in $(seq 10); do printf '"pict%d"=-\r\n' "$k"; done
    printf '\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Сдвигунки\\Настройка]\r\n"LastUser"=-\r\n'
} >"$E2E_DIR/forget.reg"
"$REG" import "$E2E_DIR/forget.reg" || fail "the store did not take the removal"
grep -q '^"pict1"=' <<<"$(export_store)" && fail "pict1 is still in the store"
kill -TERM "$GAME_PID"
wait_game_exit 20 || fail "the game did not end with status 0 after SIGTERM"
expect_eq "$(export_store)" "$store" "store after SIGTERM"
