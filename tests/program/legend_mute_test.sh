#!/usr/bin/env bash
# M with the legend open, on the countdown level (21) and a recorded sound output: the
# first M silences the music, the second brings it back, and the legend stays open through
# both, with the moves-left counter drawn over it; the next other key only closes it.
source "$(dirname "$0")/lib.sh"

recording="$WORK/sound.wav"
record_sound_to "$recording"
write_save "NAF5020"  # step 5; Continue goes on to level 21
start_and_wait
press_until 10 Return block_on 26 15 || fail "Continue did not start level 21"

legend_in() { at_least "$(white_share "$1" 70 102 300 35)" 0.01; }
legend_open() { legend_in "$(shot legend)"; }
# The counter "12", white, size 60 at (460, 280): over the legend's dark panel, where the
# rows' texts leave the counter's place empty.
counter_in() { at_least "$(white_share "$1" 460 290 70 50)" 0.08; }

press_until 10 F1 legend_open || fail "F1 did not open the legend"
check "the moves-left counter shows over the legend" counter_in "$(shot counter)"
sleep 1.5  # the recording: music before M
press m    # read at rest, and two frames shown since
check "the legend stays open after M" legend_open
sleep 1.5  # the recording: a second and more of silence
press m
check "the legend stays open after the second M" legend_open
check "the counter still shows" counter_in "$(shot counter-again)"
sleep 1.5  # the recording: music back
press Left
check "another key closes the legend" wait_until 3 eval '! legend_open'
check "and moves nothing" block_on 26 15
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]

read -r phase quiet <<<"$(mute_story "$recording")"
check "music before M" [ "$phase" -ge 1 ]
check "a second of silence after M with the legend open (quiet quarters: $quiet)" [ "$quiet" -ge 4 ]
check "music back after the second M" [ "$phase" -eq 3 ]
log "passed"
