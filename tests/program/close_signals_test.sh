#!/usr/bin/env bash
# A logout (SIGHUP, SIGTERM) or a Ctrl+C (SIGINT) closes the game like its close button:
# what was played is saved and the status is 0.
source "$(dirname "$0")/lib.sh"

start_display
for signal in TERM HUP INT; do
    fresh_ressources
    write_save "NAF500-1"
    start_game
    wait_for_window
    start_new_game
    press_through_fade k 10 || fail "SIG$signal: no completion fade after K"
    kill -s "$signal" "$GAME_PID"
    wait_exit 10
    check "SIG$signal: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
    check "SIG$signal: the level reached is saved, got '$(cat "$SAVE")'" saved_progress NAF5
    log "SIG$signal: saved, status 0"
done
log "passed"
