#!/usr/bin/env bash
# With a save naming level 6 (progress field 005) the second entry opens the selection on
# it; the arrows show which way the choice can go, Return plays the level picked, and
# playing an earlier level never takes the highest one away from the next run.
source "$(dirname "$0")/lib.sh"

write_save "NAF5005"  # step 5: one pixel per scene unit
start_and_wait

# The arrows bob sideways around x 130..170 and 790..830 (the right one in as far as 770);
# the title lies between them, clear of the right arrow's reach.
left_arrow() { white_share "$1" 95 50 110 30; }
right_arrow() { white_share "$1" 785 50 80 30; }
title_width() { text_width "$1" 200 25 565 60; }

arrow_is() {  # arrow_is shown|hidden share
    if [ "$1" = shown ]; then at_least "$2" 0.05; else at_most "$2" 0.005; fi
}

# The selection as the player should see it: the title, then each arrow shown or hidden.
# Asked again over a few frames, so a slow frame on a busy machine is not a failure.
expect_selection() {  # expect_selection name title left(shown|hidden) right(shown|hidden)
    local file
    wanted=$(font_width 50 "$2")
    file=$(shot_when 5 "$1" selection_shows "$3" "$4") && return 0
    fail "expected \"$2\", left arrow $3, right arrow $4; saw title $(title_width "$file") px (font $wanted), left $(left_arrow "$file"), right $(right_arrow "$file")"
}
# The game and ImageMagick round the font's advances apart by up to 8 pixels here.
selection_shows() {  # selection_shows left right shot, against the title width `wanted`
    near "$(title_width "$3")" "$wanted" 8 && arrow_is "$1" "$(left_arrow "$3")" &&
        arrow_is "$2" "$(right_arrow "$3")"
}

press Down Return  # the cursor starts on Continue; entry 1 opens the selection
expect_selection open "Selection du niveau : 06" shown hidden
press Right  # already the highest level reached
expect_selection right "Selection du niveau : 06" shown hidden
press Left
expect_selection left "Selection du niveau : 05" shown shown
press Left Escape r s
expect_selection ignored "Selection du niveau : 04" shown shown
still_04() { selection_shows shown shown "$(shot ignored-later)"; }
check "Escape, R and S leave the selection as it is" holds_for 1 still_04

press Return
wanted=$(font_width 30 "Passage infini")
name_shown() { near "$(text_width "$1" 0 0 600 45)" "$wanted" 5; }
playing=$(shot_when 5 playing name_shown) || true  # checked below
check "the level picked is played under its name" near "$(text_width "$playing" 0 0 600 45)" "$wanted" 5
check "no arrows in play" at_most "$(left_arrow "$playing")" 0.005

press Escape
close_game
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "the highest level reached is still saved, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "NAF5005" ]

start_game
wait_for_window
press Down Return
expect_selection next-run "Selection du niveau : 06" shown hidden
close_game
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
