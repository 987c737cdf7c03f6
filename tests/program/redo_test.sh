#!/usr/bin/env bash
# Y on level 1 (the block starts on (10, 9), floors to its right): it plays again what
# Backspace took back, as many steps as were taken back and no more; a new move after
# an undo leaves nothing to redo.
source "$(dirname "$0")/lib.sh"

write_save "NAF500-1"  # step 5: one pixel per scene unit
start_and_wait
start_new_game
wait_until 10 block_on 10 9 || fail "the block is not on level 1's start"

press_until 10 Right block_on 11 9 || fail "Right did not move the block"
# The block shows on its new cell the moment a key lands, within that key's input
# cool-down: each key whose effect is checked is pressed again if it fell into it.
press_until 3 Right block_on 12 9 || fail "two steps right"
press_until 3 BackSpace block_on 11 9 || fail "the first undo"
press_until 3 BackSpace block_on 10 9 || fail "two undos: back on the start"

press_until 3 y block_on 11 9 || fail "Y redoes the first step"
press_until 3 y block_on 12 9 || fail "Y again redoes the second"
press y  # read at rest, and two frames shown since
check "nothing more to redo" block_on 12 9

press_until 3 BackSpace block_on 11 9 || fail "the first undo again"
press_until 3 BackSpace block_on 10 9 || fail "two undos again"
press_until 3 Right block_on 11 9 || fail "a new move"
press y
check "a new move leaves nothing to redo" block_on 11 9

close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
