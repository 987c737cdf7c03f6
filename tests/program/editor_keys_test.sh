#!/usr/bin/env bash
# The editor driven by keys: --edit on a new file, a room typed in the legend, its name
# typed in a prompt, Ctrl+S, Escape to the menu; then the saved file played with --play,
# won, its end after it, and Return there quits.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"

write_save "NAF5005"  # step 5: one pixel per scene unit
GAME_ARGS=(--edit room.lvl)
start_and_wait
check "the editor shows, its palette in the top row" wait_until 10 editor_shown
check "nothing written before a save" [ ! -e "$WORK/room.lvl" ]

xdotool type --delay 30 "$(editor_room)"
press F2
xdotool type --delay 30 "Salle"
press Return ctrl+s
check "Ctrl+S writes the file" wait_until 5 test -s "$WORK/room.lvl"
check "the name typed in the prompt is saved" grep -qx 'name: Salle' "$WORK/room.lvl"
check "the rows typed are saved" grep -qx '#So#\.\{26\}' "$WORK/room.lvl"
check "20 grid lines" [ "$(grep -c '^[^:]*$' "$WORK/room.lvl")" -eq 20 ]

menu_shown() { at_least "$(white_share "$(shot)" 80 50 420 60)" 0.05; }
check "Escape with nothing unsaved goes to the menu" press_until 10 Escape menu_shown
close_game
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "no FILE~ after a saved session" [ ! -e "$WORK/room.lvl~" ]

GAME_ARGS=(--play room.lvl)
start_and_wait
check "the saved level plays" wait_until 10 in_play
check "the block on the typed start" wait_until 10 block_on 1 2
PRESS_SETTLE_MS=3000
# The level's end: a panel over the empty board, its edge left of the board's middle; Return
# there ends a game the command line started on the level.
end_shown() { pixel_near "$(pixel_now 149 260)" 166 166 170 30; }
check "one step right wins it and its end follows" press_until 10 Right end_shown
press_until 10 Return game_stopped || fail "Return at the level's end did not quit"
wait_exit 5
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
