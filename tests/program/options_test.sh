#!/usr/bin/env bash
# The options screen as a player uses it: F3 in the menu opens it with every extra off;
# Return switches how to play on, and the file beside the save keeps it; Escape gives the
# menu back, whose New game then shows the panel. On the keys' page, move-right is bound to
# L: in play L moves right and the arrow no longer does; the key of another action is
# refused with a sentence. The next start reads both files back.
source "$(dirname "$0")/lib.sh"

CONTROLS="$RES/controls.sav"
title_in() { at_least "$(white_share "$1" 300 30 360 50)" 0.05; }   # "Options du jeu"
options_shown() { title_in "$(shot options)"; }
menu_shown() { at_least "$(white_share "$(shot menu)" 80 40 400 90)" 0.05; }
# The picked line's value column: green once the extra is on.
value_on() {  # value_on row
    at_least "$(green_share "$(shot value)" 820 $((156 + 48 * $1 + 8)) 80 32)" 0.05
}
green_share() {
    convert "$1" -crop "${4}x${5}+$((WIN_X + $2))+$((WIN_Y + $3))" +repage \
        -fx 'g > 0.75 && r < 0.6 && b < 0.6 ? 1 : 0' -format '%[fx:mean]' info:
}
how_to_play_shown() { at_least "$(white_share "$(shot panel)" 300 140 360 46)" 0.05; }

write_save "NAF500-1"
start_and_wait
press_until 10 F3 options_shown || fail "F3 did not open the options"
check "every extra starts off" ! value_on 0
press_until 5 Return value_on 0 || fail "Return did not switch how to play on"
check "extras.sav keeps it" grep -qx 'how-to-play on' "$EXTRAS"
check "the others stay off" grep -qx 'win-banner off' "$EXTRAS"
press_until 5 Escape menu_shown || fail "Escape did not give the menu back"
start_new_game
check "the switched-on extra shows its panel on the first level" wait_until 5 how_to_play_shown
press Escape
check "Escape went on to the menu" wait_until 5 menu_shown

# The keys' page: move-right (the fourth line) bound to L, then Q refused for it.
press_until 10 F3 options_shown || fail "F3 did not open the options again"
press Right Down Down Down
press Return
press l
check "controls.sav keeps the binding" wait_until 3 grep -qx 'move-right key L' "$CONTROLS"
warning_shown() {
    at_least "$(convert "$(shot warning)" -crop "600x26+$((WIN_X + 180))+$((WIN_Y + 580))" +repage \
        -fx 'r > 0.9 && g > 0.45 && g < 0.75 && b < 0.5 ? 1 : 0' -format '%[fx:mean]' info:)" 0.02
}
press Return
press q
check "a key another action has is refused with a sentence" wait_until 3 warning_shown
check "and not bound" ! grep -q 'key Q' "$CONTROLS"
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]

# The next start, on a new game: the bindings are read back.
write_save "NAF500-1"
start_and_wait
start_new_game
check "the block on its start" wait_until 5 block_on 10 9
press Right
check "the arrow no longer moves right" holds_for 1 block_on 10 9
press l
check "L moves right" wait_until 3 block_on 11 9
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
