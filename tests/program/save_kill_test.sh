#!/usr/bin/env bash
# The game killed outright at any moment around its save, before, during or after the
# write: the save on disk is always whole, either the previous one or the new one.
source "$(dirname "$0")/lib.sh"

start_display
old="AQE3029"
new="AQF3029"  # the same run after switching the language back to French
kept_old=0
kept_new=0
# The save is written a few hundredths of a second after the close request (the rest of
# the frame's wait, then the workers stop at once): the kills close in on that moment from
# both sides, the first ones without even a pause.
for delay in 0 0 $(seq 0.01 0.01 0.08) 0.1 0.15 0.2 0.3 1; do
    write_save "$old"
    start_game
    wait_for_window
    press Down Down Down Down Return  # from Continue to the language entry
    "$VELMORA_TEST_TOOLS/close_window" "$WINDOW" || fail "close request not sent"
    [ "$delay" = 0 ] || sleep "$delay"  # not a wait: the moment of the kill is what is tested
    kill -KILL "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
    saved=$(cat "$SAVE")
    case "$saved" in
    "$old") kept_old=$((kept_old + 1)) ;;
    "$new") kept_new=$((kept_new + 1)) ;;
    *) fail "killed $delay s after the close request, the save reads '$saved'" ;;
    esac
done
log "previous save kept $kept_old times, new save in place $kept_new times"
check "a kill before the close request is handled keeps the previous save" [ "$kept_old" -ge 1 ]
check "a kill long after the close finds the new save" [ "$kept_new" -ge 1 ]
log "passed"
