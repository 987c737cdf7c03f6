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
# At 600 x 400 the scene shows at 0.625: the bar of the first entry (scene y 224) at window
# y 140, that of the fifth (scene y 480) at 300, both crossing x 437; the title above them.
menu_at() {  # menu_at window-y shot: the title drawn and the bar at y
    at_least "$(white_share "$2" 50 25 250 56)" 0.02 && orange "$(pixel "$2" 437 "$1")"
}
changed=$(shot_when 5 changed menu_at 300) || fail "no menu at 600 x 400 with the bar on the fifth entry"

press Down Return  # Quit
wait_exit 15
check "exit status 0 after Quit, got $STATUS" [ "$STATUS" -eq 0 ]
check "save holds every option, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "AQE200-1" ]

start_game
wait_for_window
check "the saved size comes back, got $(window_size)" [ "$(window_size)" = "600 400" ]
shot_when 5 started menu_at 140 >/dev/null || fail "no menu with the bar on the first entry"
press Down Down Down Down  # the bar to entry 5, where it was for the first screenshot
again=$(shot_when 5 again menu_at 300) || true  # compared below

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
