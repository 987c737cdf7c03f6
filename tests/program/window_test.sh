#!/usr/bin/env bash
# The window a player first sees: titled Velmora, 480 x 320 at (100, 100), with the menu
# drawn over the twinkling board; a close request ends the game with status 0 and saves.
source "$(dirname "$0")/lib.sh"

start_and_wait

check "titled Velmora" xwininfo -name Velmora >/dev/null
check "window at (100, 100), got $(window_place)" [ "$(window_place)" = "100 100" ]
check "window 480 x 320, got $(window_size)" [ "$(window_size)" = "480 320" ]

close_game
check "exit status 0 after a close, got $STATUS" [ "$STATUS" -eq 0 ]
check "save file written" [ -f "$SAVE" ]
check "first-run save holds the defaults, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "NAF100-1" ]
log "passed"
