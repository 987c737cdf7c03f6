#!/usr/bin/env bash
# Play with the mouse on level 1 (the block starts on (10, 9), floors to its right): a left
# click on a cell of the block's row makes one move towards it, however far the cell; a
# click off its row and column does nothing; a right click undoes as Backspace does; and
# a click closes the legend without moving the block.
source "$(dirname "$0")/lib.sh"

write_save "NAF500-1"  # step 5: one pixel per scene unit
start_and_wait
start_new_game
wait_until 10 block_on 10 9 || fail "the block is not on level 1's start"

middle() { echo $(($1 * 32 + 16)); }  # the middle of column or row n, in scene units
# A click read at rest, and two frames shown since (lib.sh's click).
click_cell() { click "$1" "$(middle "$2")" "$(middle "$3")"; }
click_cell_until() {  # click_cell_until button column row check...
    local button=$1 column=$2 row=$3
    shift 3
    click_until 10 "$button" "$(middle "$column")" "$(middle "$row")" "$@"
}

click_cell_until 1 17 9 block_on 11 9 || fail "a click six cells right did not step the block right"
# The move played out (the game at rest again) and drawn: still one cell only.
await_rest
check "one move only" block_on 11 9

click_cell 1 13 10  # off the row and the column
check "a click off the block's row and column leaves it" block_on 11 9
click_cell 1 11 9   # the block itself
check "a click on the block leaves it" block_on 11 9

click_cell_until 3 25 3 block_on 10 9 || fail "a right click did not undo the move"

# The legend closes on a click, which goes no further.
legend_open() { at_least "$(white_share "$(shot legend)" 70 102 300 35)" 0.01; }
press_until 10 F1 legend_open || fail "F1 did not open the legend"
click_cell_until 1 12 9 eval '! legend_open' || fail "a click did not close the legend"
await_rest
check "the click that closed the legend moved nothing" block_on 10 9
click_cell_until 1 12 9 block_on 11 9 || fail "the next click did not move the block"

close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
