#!/usr/bin/env bash
# How to play, as a player who switched its extra on meets it: over the first level of a
# new game, the goal and the keys; the first key plays (the block moves) and closes it, and
# a file beside the records remembers it, so the next start goes straight to play. The
# legend's F1 shows it again, and then the key that closes it goes no further.
source "$(dirname "$0")/lib.sh"

write_save "NAF500-1"
enable_extras how-to-play

panel=(130 130 700 330)
title=(300 140 360 46)    # "Comment jouer", size 36, centred
overlay_in() { at_least "$(white_share "$1" "${title[@]}")" 0.05; }
shown=""
overlay_shown() {
    local file
    file=$(shot overlay)
    overlay_in "$file" && shown=$file
}
overlay_gone() { ! overlay_in "$(shot gone)"; }

start_and_wait
start_new_game
check "how to play shows over the first level" wait_until 5 overlay_shown
check "its lines fill the panel" at_least "$(white_share "$shown" "${panel[@]}")" 0.03
check "the help line stays as it is" at_least "$(white_share "$shown" 450 612 500 26)" 0.02
check "the player's file remembers it" [ -f "$HOW_TO_PLAY_SEEN" ]

press Right
check "a key closes it" wait_until 3 overlay_gone
check "that key moved the block" wait_until 3 block_on 11 9
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]

# Once per player: the next start plays on without it; F1 on the legend brings it back.
start_and_wait
press_until 10 Return in_play || fail "Continue did not start the level"
check "not shown a second time" overlay_gone
legend_shown() { at_least "$(white_share "$(shot legend)" 70 102 500 35)" 0.05; }
press_until 10 F1 legend_shown || fail "F1 did not open the legend"
press F1
check "F1 on the legend shows it again" wait_until 3 overlay_shown
press Escape
check "and a key closes it again" wait_until 3 overlay_gone
check "Escape went no further: still in play" in_play
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
