#!/usr/bin/env bash
# New game on a first run starts the first level under its name, "Premier pas"; K then
# skips through all thirty levels, and after the last one the menu shows again.
source "$(dirname "$0")/lib.sh"

write_save "NAF500-1"  # step 5: one pixel per scene unit
start_and_wait

# Width of the white text in a scene rectangle, and of `text` set in the game's font at
# the size the level name uses.
text_width() {
    convert "$1" -crop "${4}x${5}+$((WIN_X + $2))+$((WIN_Y + $3))" +repage -channel RGB \
        -threshold 90% -separate -evaluate-sequence min -trim -format '%w' info:
}
font_width() {
    convert -font "$RES/FORCEDSQUARE.ttf" -pointsize 30 label:"$1" -trim -format '%w' info:
}
title_share() { white_share "$1" 80 50 420 60; }  # below the level name

start_new_game
first=$(shot first)
shown=$(text_width "$first" 0 0 600 45)
expected=$(font_width "Premier pas")
log "level name $shown pixels wide, \"Premier pas\" in the font $expected"
check "the level name reads \"Premier pas\"" at_most "$(( (shown - expected) * (shown - expected) ))" 25
check "no menu over the first level" at_most "$(title_share "$first")" 0.01

# Each skip fades the level out over nine frames and loads the next one.
for skipped in $(seq 1 29); do
    press_through_fade k 10 || fail "skip $skipped: no completion fade"
done
last=$(shot last)
check "still playing on the last level" at_most "$(title_share "$last")" 0.01
check "the last level's number is two digits" at_least "$(text_width "$last" 860 0 100 45)" 25

# The board is empty behind the menu then: no level is lit again after this fade.
menu_shown() { at_least "$(title_share "$(shot)")" 0.05; }
PRESS_SETTLE_MS=3000
check "the last skip ends the game" press_until 10 k menu_shown
over=$(shot over)
check "the menu shows after the last level" at_least "$(title_share "$over")" 0.05

close_game
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "every level reached is saved, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "NAF5029" ]
log "passed"
