#!/usr/bin/env bash
# The lost move named: on a lost level H says at which move it was lost and with which key,
# and B takes the board back to the last one it could still be won from, from where the
# level is won; the moves taken back do not count.
source "$(dirname "$0")/lib.sh"

# The notice's yellow text above the help line, measured against the width the font gives
# `text` (the notice shrinks a wording too wide for the row, not this one).
notice_says() {  # notice_says text
    local width want
    width=$(convert "$(shot notice)" -crop "940x24+$((WIN_X + 10))+$((WIN_Y + 588))" +repage -fuzz 8% \
        -fill black +opaque "rgb(255,214,64)" -fill white -opaque "rgb(255,214,64)" -trim -format '%w' info:)
    want=$(font_width 18 "$1")
    near "$width" "$want" $((want / 25))
}
no_notice() {
    at_most "$(convert "$(shot notice)" -crop "940x24+$((WIN_X + 10))+$((WIN_Y + 588))" +repage -fuzz 8% \
        -fill black +opaque "rgb(255,214,64)" -fill white -opaque "rgb(255,214,64)" -colorspace Gray \
        -format '%[fx:mean]' info:)" 0.001
}

write_save "NQE500-1"
start_and_wait
start_new_game
check "level 1 opens on its start cell" wait_until 5 block_on 10 9
# Its solution goes Down after four steps Right: a fifth Right loses it.
press Right Right Right Right Right
check "five steps right" wait_until 5 block_on 15 9
check "nothing is said unasked" holds_for 1 no_notice
press h
check "H names the move that lost it" wait_until 5 notice_says "Lost at move 5, Right: B goes back before it"
press b
check "B takes the board back before it" wait_until 5 block_on 14 9
check "the notice goes with the lost board" wait_until 3 no_notice
solution=$(stored_solution 0)
rest=${solution:4}
play_letters "${rest:0:${#rest}-1}"
press "$(arrow_key "${rest: -1}")"
check "won from there: level 2 opens" wait_until 10 block_on 9 9
close_game
check "closed: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "the record counts the moves kept, not those taken back" grep -qx "level 0 ${#solution}" "$RES/records.sav"
