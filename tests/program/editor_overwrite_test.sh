#!/usr/bin/env bash
# Two programs on one level file: when another wrote it after the editor read or saved it,
# Ctrl+S asks on screen; Escape keeps the other's file and the drawing unsaved, Return
# overwrites. The editor's own saves never ask.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"

write_save "NAF5005"
room_level 'name: Mine\n' >"$WORK/room.lvl"
GAME_ARGS=(--edit room.lvl)
start_and_wait
check "the editor shows" wait_until 10 editor_shown
xdotool type --delay 30 'x'
press ctrl+s
check "a save with no other writer goes at once" wait_until 5 grep -q '^x###' "$WORK/room.lvl"
check "and asks nothing" holds_for 1 eval '! asks'

xdotool type --delay 30 'x'
room_level 'name: Theirs\n; another program wrote this\n' >"$WORK/room.lvl"
cp "$WORK/room.lvl" "$WORK/theirs"
check "Ctrl+S asks before overwriting the other's write" press_until 10 ctrl+s asks
shot overwrite-question >/dev/null
check "nothing written while it asks" cmp -s "$WORK/room.lvl" "$WORK/theirs"
not_asking() { ! asks; }
check "Escape keeps the drawing unsaved" press_until 10 Escape not_asking
check "the other's file as it was" cmp -s "$WORK/room.lvl" "$WORK/theirs"
check "Ctrl+S asks again" press_until 10 ctrl+s asks
press Return
check "Return overwrites it" wait_until 5 grep -q '^xx##' "$WORK/room.lvl"
check "with the editor's name" grep -qx 'name: Mine' "$WORK/room.lvl"
close_game
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "nothing left unsaved beside it" [ ! -e "$WORK/room.lvl~" ]
log "passed"
