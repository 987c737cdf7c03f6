#!/usr/bin/env bash
# Skipping with K through twenty levels reaches level 21 (index 20), the one with a move
# budget: its moves-left counter shows in white and changes with a move.
source "$(dirname "$0")/lib.sh"

write_save "NAF500-1"
start_and_wait
start_new_game

has_text() { at_least "$(white_share "$@")" 0.02; }
counter=(460 285 110 60)
check "level 1 has no counter" ! has_text "$(shot first)" "${counter[@]}"

for skip in $(seq 20); do
    press_through_fade k 10 || fail "skip $skip: no completion fade"
done
level21=$(shot level21)
check "the counter shows on level 21" has_text "$level21" "${counter[@]}"
check "level number drawn" has_text "$level21" 895 5 60 50
convert "$level21" -crop "${counter[2]}x${counter[3]}+$((WIN_X + counter[0]))+$((WIN_Y + counter[1]))" "$WORK/before.png"

# The block starts at column 26, row 15 with floor above it: one move up.
press Up
counter_changed() {  # the counter in the shot differs from the one before the move by more than 20 pixels
    local changed
    convert "$1" -crop "${counter[2]}x${counter[3]}+$((WIN_X + counter[0]))+$((WIN_Y + counter[1]))" "$WORK/after.png"
    changed=$(compare -metric AE "$WORK/before.png" "$WORK/after.png" null: 2>&1 || true)
    [ "${changed%% *}" -gt 20 ]
}
after=$(shot_when 5 after-move counter_changed) || true  # checked below, on the same crop
changed=$(compare -metric AE "$WORK/before.png" "$WORK/after.png" null: 2>&1 || true)
check "the counter changed after a move ($changed pixels)" [ "${changed%% *}" -gt 20 ]
check "still white (moves left)" has_text "$after" "${counter[@]}"

close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "progress 20 saved, got $(cat "$SAVE")" [ "$(cut -c5- "$SAVE")" = "020" ]
log "passed"
