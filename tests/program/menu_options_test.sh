#!/usr/bin/env bash
# Every option changed on a first run and Quit chosen: the save holds them all, and the
# next run starts with them: the window size, the tile sheet and the English texts.
source "$(dirname "$0")/lib.sh"

start_and_wait
check "first window 480 x 320, got $(window_size)" [ "$(window_size)" = "480 320" ]

# The cursor starts on New game; each option is one entry further down.
press Down Return  # colours
press Down Return  # keyboard
press Down Return  # language
press Down Return  # resolution: 600 x 400
check "600 x 400 after one resolution step, got $(window_size)" \
    wait_until 5 [ "$(window_size)" = "600 400" ]
sleep 0.5
changed=$(shot changed)

press Down Return  # Quit
wait_exit 15
check "exit status 0 after Quit, got $STATUS" [ "$STATUS" -eq 0 ]
check "save holds every option, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "AQE200-1" ]

start_game
wait_for_window
check "the saved size comes back, got $(window_size)" [ "$(window_size)" = "600 400" ]
sleep 0.5
press Down Down Down Down  # the bar to entry 5, where it was for the first screenshot
sleep 0.3
again=$(shot again)

# The whole window, texts and tiles alike, is the same as before Quit but for the
# background's twinkles (a few hundred pixels at most); French texts would differ by thousands.
window_area() { convert "$1" -crop "600x400+$WIN_X+$WIN_Y" +repage "$2"; }
window_area "$changed" "$WORK/changed.png"
window_area "$again" "$WORK/again.png"
differing=$(compare -metric AE -fuzz 12% "$WORK/changed.png" "$WORK/again.png" null: 2>&1 || true)
log "pixels differing between the two runs: $differing"
check "the second run shows the menu the first run left" at_most "$differing" 1000

close_game
check "exit status 0 after a close, got $STATUS" [ "$STATUS" -eq 0 ]
check "the save is unchanged, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "AQE200-1" ]
log "passed"
