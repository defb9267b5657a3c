#!/usr/bin/env bash
# The picture style for real: a JPEG loaded through the open dialog by typing its
# path turns the board into the picture; "Просмотр" shows it whole for three seconds;
# a damaged file changes nothing.
source "$(dirname "$0")/lib.sh"

setup_display

# Sixteen solid cells of 160 x 120, each its own colour, so JPEG's loss cannot blur
# which part a tile shows.
PICTURES="$E2E_DIR/pictures"
mkdir -p "$PICTURES"
colours=(red green blue yellow magenta cyan orange purple white black gray brown pink navy olive teal)
args=()
for n in $(seq 0 15); do
    args+=(-fill "${colours[$n]}" -draw "rectangle $(((n % 4) * 160)),$(((n / 4) * 120)) $(((n % 4) * 160 + 159)),$(((n / 4) * 120 + 119))")
done
convert -size 640x480 xc:white "${args[@]}" -quality 95 "$PICTURES/cells.jpg"
head -c 3000 "$PICTURES/cells.jpg" >"$PICTURES/damaged.jpg"

start_game

# Opens the popup menu over the board and chooses the visible item of "Рисунок" at
# index $1 (Просмотр shows only in the picture style).
choose_in_picture_menu() {
    local downs=() i
    for ((i = 0; i < $1; i++)); do downs+=(Down); done
    open_menu_at 30 30
    xdotool key --delay 40 Down Down Down Down Down Down Right "${downs[@]}" Return
    wait_until 10 win_gone "$MENU_WIN" || fail "the menu stayed open"
}

dialog_shown() { DIALOG_WIN=$(windows_titled "Укажите файл, содержащий рисунок" | head -1); [ -n "$DIALOG_WIN" ]; }

load_through_dialog() {
    if [ "$(win_geometry "$MAIN_WIN" | awk '{ print $3 }')" = 208 ]; then
        choose_in_picture_menu 0
    else
        choose_in_picture_menu 1
    fi
    wait_until 20 dialog_shown || fail "the picture dialog did not open"
    # The file name box has the focus: type the whole path over whatever it holds.
    sleep 0.3
    xdotool key --delay 20 ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
    wait_until 20 win_gone "$DIALOG_WIN" || fail "the dialog stayed open"
}

main_size_is() { [ "$(win_geometry "$MAIN_WIN" | awk '{ print $3 "x" $4 }')" = "$1" ]; }
main_on_screen() { main_window_shown && win_viewable "$MAIN_WIN"; }

note "loading a JPEG through the dialog"
load_through_dialog "$PICTURES/cells.jpg"
wait_until 20 main_on_screen || fail "the board did not come back"
wait_until 20 main_size_is 648x488 || fail "the board is $(win_geometry "$MAIN_WIN"), expected a client of 648 x 488"
read -r CLIENT_X CLIENT_Y _ _ < <(win_geometry "$MAIN_WIN")
expected_x=$(((SCREEN_W - 648) / 2))
park_mouse_on_frame

# Tile n stands in its home cell at (4 + col*160, 4 + row*120); its picture part starts
# one pixel inside. Look at the middle of each tile, away from its number.
expected_rgb() { convert xc:"$1" -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:; }
tiles_show_their_cells() {
    local file n x y
    file=$(shot)
    for n in 1 6 11 15; do
        x=$((CLIENT_X + 4 + ((n - 1) % 4) * 160 + 20))
        y=$((CLIENT_Y + 4 + ((n - 1) / 4) * 120 + 10))
        near_rgb "$(mean_rgb "$file" "$x" "$y" 30 20)" "$(expected_rgb "${colours[$((n - 1))]}")" 40 || return 1
    done
}
wait_until 20 tiles_show_their_cells || fail "the tiles do not show their parts of the picture"
BEFORE_SHOT=$(shot)
board_before=$(sig "$BEFORE_SHOT" "$CLIENT_X" "$CLIENT_Y" 648 488)
position_before=$(win_geometry "$MAIN_WIN")
note "board at $position_before (centred x would be about $expected_x)"

note "Просмотр shows the whole picture for three seconds"
choose_in_picture_menu 0
preview_shown() { PREVIEW_WIN=$(windows_titled "Просмотр" | head -1); [ -n "$PREVIEW_WIN" ] && win_viewable "$PREVIEW_WIN"; }
wait_until 10 preview_shown || fail "the preview window did not appear"
started=$SECONDS
wait_until 10 win_gone "$MAIN_WIN" || fail "the board stayed on the screen during the preview"
read -r px py pw ph < <(win_geometry "$PREVIEW_WIN")
expect_eq "${pw}x${ph}" "640x480" "preview size"
wait_until 10 main_on_screen || fail "the board did not come back after the preview"
elapsed=$((SECONDS - started))
[ "$elapsed" -ge 2 ] || fail "the preview ended after ${elapsed}s, expected three"
wait_until 10 win_gone "$PREVIEW_WIN" || fail "the preview window stayed"
# Back as it was: the same picture in the same place, drawn (a compositing manager draws
# a window mapped again over a few hundred milliseconds).
board_as_before() { [ "$(sig "$(shot)" "$CLIENT_X" "$CLIENT_Y" 648 488)" = "$board_before" ]; }
wait_until 10 board_as_before || fail "the board came back from the preview changed"

note "a damaged file changes nothing"
load_through_dialog "$PICTURES/damaged.jpg"
wait_until 20 main_on_screen || fail "the board did not come back after a damaged file"
park_mouse_on_frame
# KWin may map a window shown again at the screen's corner before the game puts it back.
board_back() { [ "$(win_geometry "$MAIN_WIN")" = "$position_before" ]; }
wait_until 5 board_back ||
    fail "board place after a damaged file: got '$(win_geometry "$MAIN_WIN")', expected '$position_before'"
wait_until 10 board_as_before || fail "a damaged file changed the board"
note "ok"
