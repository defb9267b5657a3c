#!/usr/bin/env bash
# The recent pictures for real: two pictures loaded through the dialog are listed in
# the "Рисунок" submenu after an exit and a new start, newest first, each with its icon
# (the picture scaled into the icon box); choosing the second applies it, and no picture
# applied leaves its preview window on the screen.
source "$(dirname "$0")/lib.sh"

setup_display

PICTURES="$E2E_DIR/pictures"
mkdir -p "$PICTURES"
# Broad bands of plain colours, so JPEG's loss and the scaling leave them recognisable.
convert -size 640x120 xc:red xc:yellow xc:blue xc:lime -append -quality 95 "$PICTURES/wide.jpg"
convert -size 120x640 xc:magenta xc:cyan xc:black xc:white +append -quality 95 "$PICTURES/tall.jpg"
convert "$PICTURES/wide.jpg" -resize '32x24!' "$E2E_DIR/wide-icon.png"
convert "$PICTURES/tall.jpg" -resize '24x32!' "$E2E_DIR/tall-icon.png"

start_game

# Opens the popup menu and its "Рисунок" submenu; sets SUB_WIN and SUB_X, SUB_Y, SUB_W, SUB_H.
open_picture_submenu() {
    open_menu_at 30 30
    local before
    before=$(override_redirect_windows)
    xdotool key --delay 40 Down Down Down Down Down Down Right
    wait_until 10 new_override_redirect "$before" || fail "the submenu did not open"
    SUB_WIN=$MENU_WIN
    read -r SUB_X SUB_Y SUB_W SUB_H < <(win_geometry "$SUB_WIN")
}

dialog_shown() { DIALOG_WIN=$(windows_titled "Укажите файл, содержащий рисунок" | head -1); [ -n "$DIALOG_WIN" ]; }
main_size_is() { [ "$(win_geometry "$MAIN_WIN" | awk '{ print $3 "x" $4 }')" = "$1" ]; }
# The board takes a click once it is mapped again at its new size and the manager has
# done placing it; the size comes first.
board_back_as() { main_size_is "$1" && win_viewable "$MAIN_WIN" && placed_for_good "$MAIN_WIN"; }

# Loads a picture through "Загрузить" by typing its path; $2 is the board size it gives.
load_through_dialog() {
    open_picture_submenu
    # Загрузить is the first visible item in the standard style, the second after Просмотр.
    if main_size_is 208x208; then xdotool key Return; else xdotool key Down Return; fi
    wait_until 20 dialog_shown || fail "the picture dialog did not open"
    sleep 0.3
    xdotool key --delay 20 ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
    wait_until 20 win_gone "$DIALOG_WIN" || fail "the dialog stayed open"
    wait_until 20 board_back_as "$2" || fail "the board is $(win_geometry "$MAIN_WIN") after loading $1"
}

exit_game() {
    open_menu_at 100 100
    click_menu_item 3
    wait_game_exit 20 || fail "the game did not end with status 0"
}

# Where the best match of an icon lies in the submenu's picture column: "y rmse", the
# y in the submenu and the normalised root mean square error of the match.
find_icon() {
    local column="$E2E_DIR/column.png"
    convert "xwd:$1" -crop "80x${SUB_H}+${SUB_X}+${SUB_Y}" +repage "$column"
    local found
    found=$(compare -metric RMSE -subimage-search "$column" "$2" null: 2>&1 || true)
    sed -E 's/.*\(([0-9.e-]+)\) @ [0-9]+,([0-9]+).*/\2 \1/' <<<"$found"
}

note "loading two pictures"
load_through_dialog "$PICTURES/wide.jpg" 648x488
load_through_dialog "$PICTURES/tall.jpg" 488x648
exit_game
ICONS="$HOME/.cache/vintrok/picicons.bmp"
[ -f "$ICONS" ] || fail "no icon file at $ICONS"
expect_eq "$(identify -format '%wx%h' "$ICONS")" 320x32 "icon file size"
expect_eq "$(stat -c %a "$HOME/.cache/vintrok")" 700 "icon folder mode"

note "the next start lists both, newest first, with their icons"
restart_game
[ -f "$ICONS" ] && fail "the icon file is still there after the start"
open_picture_submenu
sleep 0.3
SUB_SHOT=$(shot)
read -r tall_y tall_err < <(find_icon "$SUB_SHOT" "$E2E_DIR/tall-icon.png")
read -r wide_y wide_err < <(find_icon "$SUB_SHOT" "$E2E_DIR/wide-icon.png")
note "tall icon at y=$tall_y (error $tall_err), wide icon at y=$wide_y (error $wide_err)"
awk -v a="$tall_err" -v b="$wide_err" 'BEGIN { exit !(a < 0.08 && b < 0.08) }' ||
    fail "the icons in the menu do not show the pictures"
# The wide picture's box starts 4 pixels lower in its icon; its entry is the next item.
expect_eq "$((wide_y - tall_y))" "$((38 + 4))" "distance of the two icons (newest first)"

note "choosing the second entry applies it"
xdotool key --delay 40 Down Down Return
wait_until 10 win_gone "$SUB_WIN" || fail "the menu stayed open"
wait_until 20 board_back_as 648x488 || fail "the board is $(win_geometry "$MAIN_WIN") after choosing the wide picture"

note "a picture applied leaves no preview window on the screen"
# The preview shows the picture while it is cut into the tiles; a window manager that maps
# it late must not keep it once the game has hidden it. Each round takes the second entry,
# which alternates between the two pictures; "Просмотр" now stands above "Загрузить".
preview_shown() { [ -n "$(windows_titled "Просмотр")" ]; }
sizes=(648x488 488x648)
for round in 1 2 3 4 5 6; do
    open_picture_submenu
    xdotool key --delay 40 Down Down Down Return
    wait_until 10 win_gone "$SUB_WIN" || fail "the menu stayed open"
    wait_until 20 board_back_as "${sizes[round % 2]}" || fail "the board is $(win_geometry "$MAIN_WIN") in round $round"
    sleep 0.8
    preview_shown && fail "the preview window stayed on the screen in round $round"
done
exit_game
note "ok"
