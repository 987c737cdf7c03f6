#!/usr/bin/env bash
# Play with the mouse on level 1 (the block starts on (10, 9), floors to its right up to a
# wall at column 20): a left click on a cell of the block's row walks it there step by step,
# each step a move undo takes back one at a time; a click past the wall walks it up to the
# wall and marks the clicked cell; a click off its row and column, or on the block, marks
# the cell and moves nothing; a right click undoes as Backspace does; and a click closes
# the legend without moving the block.
source "$(dirname "$0")/lib.sh"

write_save "NAF500-1"  # step 5: one pixel per scene unit
start_and_wait
start_new_game
wait_until 10 block_on 10 9 || fail "the block is not on level 1's start"

middle() { echo $(($1 * 32 + 16)); }  # the middle of column or row n, in scene units
# A click read at rest, and two frames shown since (lib.sh's click).
# Each click is sent once, at rest, and waited on until read: a click sent again on a slow
# screen could land on the block that just arrived (and mark it), or undo twice.
click_cell() { click "$1" "$(middle "$2")" "$(middle "$3")"; }
# The click's mark: a white cross on the cell, its middle and a point on one arm white.
white_at() {
    local -a c
    read -r -a c <<<"$(pixel_now "$1" "$2")"
    [ "${#c[@]}" -eq 3 ] && [ "${c[0]}" -ge 230 ] && [ "${c[1]}" -ge 230 ] && [ "${c[2]}" -ge 230 ]
}
marked() {  # marked column row
    local x y
    x=$(middle "$1")
    y=$(middle "$2")
    white_at "$x" "$y" && white_at $((x + 6)) $((y + 6))
}

click_cell 1 17 9
wait_until 10 block_on 17 9 || fail "a click seven cells right did not walk the block there"
check "the walk stops on the cell clicked" holds_for 1 block_on 17 9
check "a walk that arrives marks nothing" ! marked 17 9
click_cell 3 25 3
wait_until 10 block_on 16 9 || fail "a right click did not take back the walk's last step"
click_cell 3 25 3
wait_until 10 block_on 15 9 || fail "a second right click did not take back the step before"

# Past the wall at column 20: the block walks to column 19 and the clicked cell is marked.
click_cell 1 25 9
check "a click past the wall marks the clicked cell" wait_until 10 marked 25 9
check "the walk went as far as the wall" block_on 19 9
check "the mark goes within a moment" wait_until 5 eval '! marked 25 9'

click_cell 1 13 12  # off the row and the column
check "a click off the block's row and column marks the cell" wait_until 10 marked 13 12
check "and leaves the block" block_on 19 9
click_cell 1 19 9   # the block itself
check "a click on the block marks it" wait_until 10 marked 19 9
check "and moves nothing" block_on 19 9

click_cell 3 25 3
wait_until 10 block_on 18 9 || fail "a right click did not undo the step"

# The legend closes on a click, which goes no further.
legend_open() { at_least "$(white_share "$(shot legend)" 70 102 300 35)" 0.01; }
press_until 10 F1 legend_open || fail "F1 did not open the legend"
click_cell 1 19 9
wait_until 10 eval '! legend_open' || fail "a click did not close the legend"
check "the click that closed the legend moved nothing" holds_for 1 block_on 18 9
click_cell 1 19 9
wait_until 10 block_on 19 9 || fail "the next click did not move the block"

close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
