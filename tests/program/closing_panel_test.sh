#!/usr/bin/env bash
# The end of the game with the closing panel's extra on: level 30 won, the menu follows
# with the panel over it (thirty levels solved, the moves against par, the stars); the
# menu's first key acts (Down moves the bar) and takes the panel away.
source "$(dirname "$0")/lib.sh"

# The font's width of a line and the game's differ by a few pixels a letter (their
# rounding of advances), so widths are compared within a twelfth.

write_save "NAF5029"  # Continue takes up level 30
enable_extras closing-panel
start_and_wait
press_until 10 Return in_play || fail "Continue did not start level 30"
# Its load is over once the block stands on the start cell.
check "the block stands on level 30's start" wait_until 5 block_on 3 16

closing_in() { at_least "$(white_share "$1" 200 210 560 40)" 0.05; }   # "Trente niveaux résolus"
shown=""
closing_shown() {
    local file
    file=$(shot closing)
    closing_in "$file" && shown=$file
}
closing_gone() { ! closing_in "$(shot gone)"; }
menu_title() { at_least "$(white_share "$1" 80 40 400 90)" 0.05; }

play_letters "$(stored_solution 29)"
check "the closing panel shows after level 30" wait_until 10 closing_shown
want=$(font_width 30 "Trente niveaux résolus")
got=$(text_width "$shown" 160 205 640 44)
check "it reads \"Trente niveaux résolus\" (width $got, the font gives $want)" near "$got" "$want" $((want / 12))
want=$(font_width 24 "Vos meilleurs : 46 coups, pour un par de 46")
got=$(text_width "$shown" 160 248 640 34)
check "the moves against par (width $got, the font gives $want)" near "$got" "$want" $((want / 12))

press Down
check "a key takes it away" wait_until 3 closing_gone
after=$(shot after)
check "the menu shows beneath" menu_title "$after"
check "and the key moved its bar to New game" orange "$(pixel "$after" 700 224)"
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
