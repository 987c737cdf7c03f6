#!/usr/bin/env bash
# With a save naming level 6 (progress field 005) the second entry opens the selection on
# it; the arrows show which way the choice can go, Return plays the level picked, and
# playing an earlier level never takes the highest one away from the next run.
source "$(dirname "$0")/lib.sh"

write_save "NAF5005"  # step 5: one pixel per scene unit
start_and_wait

text_width() {
    convert "$1" -crop "${4}x${5}+$((WIN_X + $2))+$((WIN_Y + $3))" +repage -channel RGB \
        -threshold 90% -separate -evaluate-sequence min -trim -format '%w' info:
}
font_width() {  # font_width size text
    convert -font "$RES/FORCEDSQUARE.ttf" -pointsize "$1" label:"$2" -trim -format '%w' info:
}
near() { [ $(($1 - $2)) -le "$3" ] && [ $(($2 - $1)) -le "$3" ]; }
# The arrows bob sideways around x 130..170 and 790..830; the title lies between them.
left_arrow() { white_share "$1" 95 50 110 30; }
right_arrow() { white_share "$1" 785 50 80 30; }
title_width() { text_width "$1" 200 25 580 60; }

expect_selection() {  # expect_selection shot title left(shown|hidden) right(shown|hidden)
    local wanted
    wanted=$(font_width 50 "$2")
    check "title reads \"$2\" ($(title_width "$1") pixels, font $wanted)" \
        near "$(title_width "$1")" "$wanted" 6
    if [ "$3" = shown ]; then
        check "left arrow shown for \"$2\"" at_least "$(left_arrow "$1")" 0.05
    else
        check "left arrow hidden for \"$2\"" at_most "$(left_arrow "$1")" 0.005
    fi
    if [ "$4" = shown ]; then
        check "right arrow shown for \"$2\"" at_least "$(right_arrow "$1")" 0.05
    else
        check "right arrow hidden for \"$2\"" at_most "$(right_arrow "$1")" 0.005
    fi
}

press Down Return  # the cursor starts on Continue; entry 1 opens the selection
sleep 0.6
expect_selection "$(shot open)" "Selection du niveau : 06" shown hidden
press Right  # already the highest level reached
sleep 0.5
expect_selection "$(shot right)" "Selection du niveau : 06" shown hidden
press Left
sleep 0.5
expect_selection "$(shot left)" "Selection du niveau : 05" shown shown
press Left Escape r s
sleep 0.5
expect_selection "$(shot ignored)" "Selection du niveau : 04" shown shown

press Return
sleep 0.6
playing=$(shot playing)
wanted=$(font_width 30 "Passage infini")
check "the level picked is played under its name" near "$(text_width "$playing" 0 0 600 45)" "$wanted" 5
check "no arrows in play" at_most "$(left_arrow "$playing")" 0.005

press Escape
close_game
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "the highest level reached is still saved, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "NAF5005" ]

start_game
wait_for_window
press Down Return
sleep 0.6
expect_selection "$(shot next-run)" "Selection du niveau : 06" shown hidden
close_game
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
