#!/usr/bin/env bash
# The level selection with the mouse (progress 005: it opens on level 6, the highest
# reached, with no right arrow): a click on the left arrow steps to level 5 and brings the
# right arrow, a click on the right arrow steps back, and a click on the board plays the
# level shown.
source "$(dirname "$0")/lib.sh"

write_save "NAF5005"  # step 5: one pixel per scene unit
start_and_wait

white() { pixel_near "$(pixel_now "$1" "$2")" 255 255 255 8; }
# (805, 65) lies inside the right arrow wherever its bob takes it.
right_arrow_shown() { white 805 65; }
left_arrow_shown() { white 155 65; }
title_crop() { convert "$(shot "$1")" -crop "580x60+$((WIN_X + 200))+$((WIN_Y + 25))" +repage "$WORK/title-$1.png"; }
# A changed digit changes a few hundred pixels; a star twinkling behind the title a handful
# (the fuzz) or a few dozen.
titles_differ() {
    local changed
    changed=$(compare -metric AE -fuzz 25% "$WORK/title-$1.png" "$WORK/title-$2.png" null: 2>&1 || true)
    [ "${changed%% *}" -gt 100 ]
}

press Down  # from Continue to the level selection
press_until 20 Return eval 'left_arrow_shown && ! right_arrow_shown' ||
    fail "New game did not open the selection on the highest level reached"
await_rest  # the level behind the title loaded and drawn
title_crop six

click_until 10 1 150 65 right_arrow_shown || fail "a click on the left arrow did not step left"
title_crop five
check "the title changed with the step" titles_differ six five

click_until 10 1 810 65 eval '! right_arrow_shown' || fail "a click on the right arrow did not step right"
await_rest
title_crop six-again
check "back on level 6" ! titles_differ six six-again

click_until 10 1 480 400 in_play || fail "a click on the board did not play the level"
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
