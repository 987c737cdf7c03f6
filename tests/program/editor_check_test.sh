#!/usr/bin/env bash
# The check of the drawing shows in the bottom row while the player draws: a room won with
# one step is winnable (green), and Tab marks an endless floor past the finish both as a tile
# no win needs (a blue frame) and as a cell no win visits (an orange square); a room whose
# floor the block can never reach cannot be won (orange), the floor framed as the reason.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"

write_save "NAF5005"
GAME_ARGS=(--edit room.lvl)
start_and_wait
check "the editor shows" wait_until 10 editor_shown

xdotool type --delay 30 "$(editor_room)"
check "the room is winnable" wait_until 10 status_is green
# Row 2 again as "#Sox#": the level is won on the floor, the endless floor is never needed.
press Up Left Left Left Left
xdotool type --delay 30 '#Sox#'
# The endless floor's cell, column 3 of row 2, 32 pixels a cell.
framed_in_now() { framed_in "$(shot)" "$1"; }
framed_in() { at_least "$(colour_share "$1" 96 64 32 32 "$2")" 0.15; }
square_in() { at_least "$(colour_share "$1" 106 74 12 12 "$2")" 0.4; }
both_marks() { local s; s=$(shot); framed_in "$s" "70,160,255" && square_in "$s" "255,150,0"; }
check "the endless floor is not marked before Tab" ! both_marks
press Tab
check "Tab marks the endless floor with both marks" wait_until 10 both_marks
press Tab
# Row 2 again as "#S#o#": a wall between the start and the floor, every cell closed in.
press Left Left Left Left Left
xdotool type --delay 30 '#S#o#'
check "the walled-off floor cannot be won" wait_until 10 status_is orange
check "the floor out of reach is framed as the reason" wait_until 10 framed_in_now "255,0,220"
log "passed"
