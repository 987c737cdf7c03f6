#!/usr/bin/env bash
# F5 plays the drawing as a level; Escape comes back to the editor with the drawing as it
# was, and so does winning it, which the bottom row tells with the moves and the par. A
# drawing that cannot be played does not start.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"

write_save "NAF5005"
GAME_ARGS=(--edit room.lvl)
start_and_wait
check "the editor shows" wait_until 10 editor_shown

xdotool type --delay 30 '####'
check "a drawing without a start says why in red" wait_until 5 status_is red
press F5
check "F5 does not play a drawing with problems" holds_for 1 editor_shown

xdotool type --delay 30 "$(editor_room | cut -c 5-)"
playing() { in_play && ! editor_shown; }
check "F5 plays the drawing" press_until 10 F5 playing
check "the block on the drawing's start" wait_until 10 block_on 1 2
check "Escape comes back to the editor" press_until 10 Escape editor_shown
check "the drawing is kept: still unsaved, no file" [ ! -e "$WORK/room.lvl" ]
check "F5 again" press_until 10 F5 playing
PRESS_SETTLE_MS=3000
check "winning it comes back to the editor" press_until 10 Right editor_shown
# Width of the bottom row's green text (the status line), to compare with the font's.
green_width() {
    convert "$1" -crop "960x32+$WIN_X+$((WIN_Y + 608))" +repage -fuzz 6% -fill black +opaque "rgb(120,235,120)" \
        -fill white -opaque "rgb(120,235,120)" -trim -format '%w' info:
}
won_told() { near "$(green_width "$(shot won)")" "$(font_width 16 "Gagné en 1 coup (par 1)")" 12; }
check "the bottom row says it was won, in how many moves, against the par" wait_until 5 won_told
press Escape
check "the editor asks before leaving unsaved edits" holds_for 1 editor_shown
close_game
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "the drawing kept beside the file" grep -qx '#So#\.\{26\}' "$WORK/room.lvl~"
log "passed"
