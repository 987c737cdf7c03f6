#!/usr/bin/env bash
# The editor driven by the mouse at the smallest window: a click on the palette selects, a
# left drag paints, a right click rubs out; the file saved is the room drawn. A close
# request with unsaved edits keeps them beside the file as FILE~.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"

write_save "NAF1005"  # step 1: 480 x 320, half a pixel per scene unit
GAME_ARGS=(--edit room.lvl)
start_and_wait
# The scene is half size: a scene point (x, y) is the window's pixel (x / 2, y / 2). Each
# click, press and move is sent once the one before was read (lib.sh's click and point_at).
scene_click() { click "$1" $(($2 / 2)) $(($3 / 2)); }
cell() { echo $(($1 * 32 + 16)) $(($2 * 32 + 16)); }
palette() { echo $((4 + $1 * 25 + 11)) 15; }  # the palette's n-th picture
drag() {  # drag button from-column to-column row
    read -r x y < <(cell "$2" "$4")
    send_at_rest "button $1 down at column $2" 1 0 xdotool mousemove --window "$WINDOW" $((x / 2)) $((y / 2)) mousedown "$1"
    local column
    for column in $(seq $(($2 + 1)) "$3"); do
        read -r x y < <(cell "$column" "$4")
        send_at_rest "drag to column $column" 0 1 xdotool mousemove --window "$WINDOW" $((x / 2)) $((y / 2))
    done
    xdotool mouseup "$1"
}
saved_room() {
    grep -qx '####\.\{26\}' "$WORK/room.lvl" && grep -qx '#So#\.\{26\}' "$WORK/room.lvl" &&
        [ "$(grep -c '^####' "$WORK/room.lvl")" -eq 2 ]
}

shown_small() { palette_shown_small "$(shot)"; }
palette_shown_small() { at_least "$(yellow_share "$1" 0 0 480 16)" 0.003; }
check "the editor shows at 480 x 320" wait_until 10 shown_small

# The palette in legend order: 0 wall, 2 floor, 10 the start.
read -r x y < <(palette 0); scene_click 1 "$x" "$y"
drag 1 0 4 1   # walls on row 1, one too many
drag 1 0 3 3
read -r x y < <(cell 4 1); scene_click 3 "$x" "$y"  # rubbed out again
read -r x y < <(cell 0 2); scene_click 1 "$x" "$y"
read -r x y < <(cell 3 2); scene_click 1 "$x" "$y"
read -r x y < <(palette 10); scene_click 1 "$x" "$y"
read -r x y < <(cell 1 2); scene_click 1 "$x" "$y"
read -r x y < <(palette 2); scene_click 1 "$x" "$y"
read -r x y < <(cell 2 2); scene_click 1 "$x" "$y"
press ctrl+s
check "the room drawn with the mouse is saved" wait_until 5 saved_room

read -r x y < <(cell 10 10); scene_click 1 "$x" "$y"  # an unsaved floor
"$VELMORA_TEST_TOOLS/close_window" "$WINDOW" || fail "close request not sent"
wait_exit 15
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "the unsaved edit kept beside the file" grep -q '^\.\{10\}o' "$WORK/room.lvl~"
check "the file itself as saved" saved_room
log "passed"
