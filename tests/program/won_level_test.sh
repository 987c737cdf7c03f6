#!/usr/bin/env bash
# A won level is never lost: the save holds it from the moment the level is won (a SIGKILL
# during its fade keeps it), and a close request or a SIGTERM at any moment between the
# winning key and the end of the fade saves the level after it, whenever the records file
# says the level is solved.
source "$(dirname "$0")/lib.sh"

start_display

# Level 1 played to its last move; the winning key is pressed by the caller.
start_on_first_level() {
    fresh_ressources
    write_save "NAF500-1"
    start_game
    wait_for_window
    start_new_game
}

start_on_first_level
win_level 0 || fail "no completion fade after the solution"
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""
check "SIGKILL in the fade: the record is kept" record_solved 0
check "SIGKILL in the fade: the level reached is saved, got '$(cat "$SAVE" 2>/dev/null)'" \
    [ "$(cat "$SAVE" 2>/dev/null)" = "NAF5001" ]
log "SIGKILL during the fade: progress kept"

# The block slides for a few tenths of a second after the winning key, then the fade runs
# about 0.3 s: the closes land before, in and after it.
solved=0
for how in close TERM; do
    for delay in 0.2 0.4 0.5 0.6 0.7 0.9; do
        start_on_first_level
        last=$(play_all_but_last 0)
        xdotool key "$last"
        sleep "$delay"  # not a wait: the moment of the close is what is tested
        if [ "$how" = close ]; then
            "$VELMORA_TEST_TOOLS/close_window" "$WINDOW" || fail "close request not sent"
        else
            kill -TERM "$GAME_PID"
        fi
        wait_exit 10
        check "$how $delay s after the winning key: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
        saved=$(cat "$SAVE")
        if record_solved 0; then
            solved=$((solved + 1))
            check "$how $delay s after the winning key: solved, so saved past it, got '$saved'" \
                [ "$saved" = "NAF5001" ]
        fi
        log "$how $delay s after the winning key: records say $(record_solved 0 && echo solved || echo unsolved), save '$saved'"
    done
done
check "the level was won before most closes ($solved of 12)" [ "$solved" -ge 6 ]
log "passed"
