#!/usr/bin/env bash
# The resolution entry steps the window through its five sizes and back, in place; the
# step is saved, and a saved step sizes the window at the next start.
source "$(dirname "$0")/lib.sh"

start_and_wait
check "first window 480 x 320, got $(window_size)" [ "$(window_size)" = "480 320" ]
place=$(window_place)

press Down Down Down Down  # from New game to the resolution entry
for size in "600 400" "720 480" "840 560" "960 640" "480 320"; do
    press Return
    check "window $size, got $(window_size)" wait_until 5 [ "$(window_size)" = "$size" ]
    check "the window keeps its place, got $(window_place)" [ "$(window_place)" = "$place" ]
done

# At the largest size the scene shows at one pixel per unit: the title's white letters
# sit where the scene puts them.
press Return Return Return Return
check "960 x 640 again, got $(window_size)" wait_until 5 [ "$(window_size)" = "960 640" ]
title_drawn() { at_least "$(white_share "$1" 80 40 400 70)" 0.2; }
large=$(shot_when 5 large title_drawn) || true  # checked below
check "the title is drawn at (80, 30)" at_least "$(white_share "$large" 80 40 400 70)" 0.2

close_game
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "step 5 saved, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "NAF500-1" ]

write_save "NAF300-1"
start_game
wait_for_window
check "a saved step 3 opens at 720 x 480, got $(window_size)" [ "$(window_size)" = "720 480" ]
close_game
check "step 3 kept, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "NAF300-1" ]
log "passed"
