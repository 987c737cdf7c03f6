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
# Seen on (11, 9) the moment it lands: the next key may fall into that move's cool-down.
press_until 3 Right block_on 12 9 || fail "two steps right"
press BackSpace BackSpace
check "two undos: back on the start" wait_until 3 block_on 10 9

press y
check "Y redoes the first step" wait_until 3 block_on 11 9
press y
check "Y again redoes the second" wait_until 3 block_on 12 9
press y
sleep 0.5
check "nothing more to redo" block_on 12 9

press BackSpace BackSpace
check "two undos again" wait_until 3 block_on 10 9
press Right  # a new move
check "a new move" wait_until 3 block_on 11 9
press y
sleep 0.5
check "a new move leaves nothing to redo" block_on 11 9

close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
