#!/usr/bin/env bash
# The display goes away under a running game (the X server is killed): the game must not
# hang on its workers. It ends within two seconds with a non-zero status, says why, and
# saves what was played as a close would.
source "$(dirname "$0")/lib.sh"

write_save "NAF500-1"
start_and_wait
start_new_game
press_through_fade k 10 || fail "no completion fade after K"

kill -KILL "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""
wait_exit 2
check "a non-zero status after the display is lost, got $STATUS" [ "$STATUS" -ne 0 ]
check "one line says the display was lost" grep -q '^velmora: .*display was lost' "$WORK/game.log"
check "the level reached is saved, got '$(cat "$SAVE")'" saved_progress NAF5
log "passed"
