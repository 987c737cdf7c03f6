#!/usr/bin/env bash
# The moment a level is won: level 1 finished in its par (11 moves), and as level 2 opens a
# banner says so with a star, in the player's language, then goes after about two seconds.
source "$(dirname "$0")/lib.sh"

# The font's width of a line and the game's differ by a few pixels a letter (their
# rounding of advances), so widths are compared within a twelfth.

write_save "NAF500-1"
start_and_wait
start_new_game

banner=(150 470 660 86)
banner_in() { at_least "$(white_share "$1" "${banner[@]}")" 0.02; }
# Keeps the shot that showed it: every check reads that one capture.
shown=""
banner_shown() {
    local file
    file=$(shot banner)
    banner_in "$file" && shown=$file
}
banner_gone() { ! banner_in "$(shot gone)"; }
# The star's gold, (255, 200, 40), left of the centred line.
gold_in() {
    convert "$1" -crop "200x40+$((WIN_X + 150))+$((WIN_Y + 480))" +repage \
        -fx 'r > 0.9 && g > 0.65 && g < 0.9 && b < 0.3' -format '%[fx:mean]' info:
}

check "no banner during the level" banner_gone
play_letters "$(stored_solution 0)"
check "the banner shows as level 2 opens" wait_until 5 banner_shown
want=$(font_width 26 "Niveau 1 résolu en 11 coups (par 11)")
got=$(text_width "$shown" 160 480 640 34)
check "it reads \"Niveau 1 résolu en 11 coups (par 11)\" (width $got, the font gives $want)" near "$got" "$want" $((want / 12))
check "a star for the par" at_least "$(gold_in "$shown")" 0.01
check "no record beaten on a first finish: one line" at_most "$(white_share "$shown" 160 516 640 36)" 0.005
check "it goes after about two seconds" wait_until 5 banner_gone
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
