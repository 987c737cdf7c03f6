#!/usr/bin/env bash
# The solution shown (V in play): the level starts again and plays its stored solution at
# a pace the eye can follow, a line on a band of its own saying so, and wins it; such a win
# keeps no record, while the level counts as done. Any key stops it where it stands (the
# key does nothing else) and the player wins from there, again with no record.
source "$(dirname "$0")/lib.sh"

# The line's yellow on its dark band at the top of the board.
line_shown() {
    local share
    share=$(convert "$(shot line)" -crop "440x36+$((WIN_X + 260))+$((WIN_Y + 34))" +repage -fuzz 8% \
        -fill black +opaque "rgb(255,214,64)" -fill white -opaque "rgb(255,214,64)" -colorspace Gray \
        -format '%[fx:mean]' info:)
    at_least "$share" 0.02
}
line_gone() { ! line_shown; }

write_save "NQE500-1"
start_and_wait
start_new_game
check "level 1 opens on its start cell" wait_until 5 block_on 10 9
press Right
check "the player's own move" wait_until 3 block_on 11 9
started=$(now_ms)
press v
check "V starts the level again" wait_until 5 block_on 10 9
check "its line shows" wait_until 5 line_shown
check "the solution plays itself to the win: level 2 opens" wait_until 30 block_on 9 9
took=$(($(now_ms) - started))
solution=$(stored_solution 0)
# Each move waits for the last to settle, and a little more: never a blur.
check "${#solution} moves shown in no less than $((${#solution} * 400)) ms, took $took" \
    [ "$took" -ge $((${#solution} * 400)) ]
check "the line is gone with the win" wait_until 3 line_gone

# Level 2: stopped after its first moves, then played on by hand from where it stands.
solution=$(stored_solution 1)
press v
check "its line shows" wait_until 5 line_shown
off_start() { ! block_on 9 9; }
check "the first move plays" wait_until 10 off_start
press x
check "any key stops it" wait_until 3 line_gone
# Where the block stands after each of the stored solution's steps (plain steps here).
column=9
row=9
declare -a cells=("9 9")
for ((i = 0; i < ${#solution}; i++)); do
    case ${solution:i:1} in
    L) column=$((column - 1)) ;; R) column=$((column + 1)) ;; U) row=$((row - 1)) ;; D) row=$((row + 1)) ;;
    esac
    cells+=("$column $row")
done
played=-1
for ((i = 1; i < ${#cells[@]}; i++)); do
    # shellcheck disable=SC2086
    block_on ${cells[i]} && played=$i
done
check "the block stands on the solution's way" [ "$played" -ge 1 ]
log "stopped after $played moves"
# shellcheck disable=SC2086
holds_for 1.5 block_on ${cells[played]} || fail "the solution went on after the key"
rest=${solution:played}
play_letters "${rest:0:${#rest}-1}"
press "$(arrow_key "${rest: -1}")"
check "the player wins from there: level 3 opens" wait_until 10 block_on 11 9
close_game
check "closed: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "no record for either level" ! grep -qs '^level [01] ' "$RES/records.sav"
check "both count as done" saved_progress NQE5
