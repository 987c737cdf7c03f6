#!/usr/bin/env bash
# The main menu after start-up, at one pixel per scene unit: title, the six entries of a
# first run (no Continue), the orange bar on New game, and the cursor answering the keys.
source "$(dirname "$0")/lib.sh"

write_save "NAF500-1"
start_and_wait
check "step 5 is 960 x 640, got $(window_size)" [ "$(window_size)" = "960 640" ]
has_text() { at_least "$(white_share "$@")" 0.02; }
no_text() { at_most "$(white_share "$@")" 0.001; }

# The screen once the game has shown frames at rest: every check below reads that one shot,
# whatever it shows.
await_rest
menu=$(shot menu)

check "title VELMORA drawn" has_text "$menu" 80 40 400 90
check "no Continue without progress" no_text "$menu" 65 140 400 45
for entry in 1 2 3 4 5 6; do
    check "entry $entry drawn" has_text "$menu" 65 $((140 + 64 * entry)) 400 45
done
check "bar on New game, got $(pixel "$menu" 700 224)" orange "$(pixel "$menu" 700 224)"
check "no bar on the next entry" ! orange "$(pixel "$menu" 700 288)"

# Down moves the bar one entry; Escape without progress keeps the menu. Each key read at
# rest, and two frames shown after the last.
press Down Escape
moved=$(shot moved)
check "bar on Colours after Down, got $(pixel "$moved" 700 288)" orange "$(pixel "$moved" 700 288)"
check "bar left New game" ! orange "$(pixel "$moved" 700 224)"
check "the menu stays after Escape" has_text "$moved" 80 40 400 90

close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
