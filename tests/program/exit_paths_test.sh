#!/usr/bin/env bash
# The other ways out: the menu's Quit ends the game like a close (status 0, saved) without
# the workers holding the process; a tile sheet that vanishes during play ends it with
# status 255 and leaves the save file as it was.
source "$(dirname "$0")/lib.sh"

start_display

# Quit: without progress the highlight starts on New game; Up wraps to Quit.
write_save "NQE100-1"
start_game
wait_for_window
press Up Return
wait_exit 15
check "Quit ends with status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "Quit saves the settings, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "NQE100-1" ]
log "Quit: status 0, saved"

# The sheet disappears in the middle of a level played in the alternative colours: the
# normal sheet is not needed then, the alternative one is.
fresh_ressources
write_save "AAF500-1"
start_game
wait_for_window
start_new_game
rm "$RES/tileset.png"
sleep 0.5  # still running: the game would have ended on the missing sheet by then
check "still running on the alternative sheet" game_running
rm "$RES/tilesetAlt.png"
wait_exit 15
check "a vanished tile sheet ends with status 255, got $STATUS" [ "$STATUS" -eq 255 ]
check "nothing saved, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "AAF500-1" ]
log "vanished tile sheet: status 255, nothing saved"
log "passed"
