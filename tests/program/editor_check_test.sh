#!/usr/bin/env bash
# The check of the drawing shows in the bottom row while the player draws: a room won with
# one step is winnable (green), a room whose floor the block can never reach cannot be won
# (orange).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"

write_save "NAF5005"
GAME_ARGS=(--edit room.lvl)
start_and_wait
check "the editor shows" wait_until 10 editor_shown

xdotool type --delay 30 "$(editor_room)"
check "the room is winnable" wait_until 10 status_is green
# Row 2 again as "#S#o#": a wall between the start and the floor, every cell closed in.
press Up Left Left Left Left
xdotool type --delay 30 '#S#o#'
check "the walled-off floor cannot be won" wait_until 10 status_is orange
log "passed"
