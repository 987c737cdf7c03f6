#!/usr/bin/env bash
# The music, recorded through OpenAL Soft's wave-file output: it plays from start-up, the
# first M silences it and the second brings it back.
source "$(dirname "$0")/lib.sh"

recording="$WORK/sound.wav"
record_sound_to "$recording"
start_and_wait
sleep 1.5  # the recording: music before M
press m
sleep 1.5  # the recording: a second and more of silence
press m
sleep 1.5  # the recording: music back
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "sound recorded" [ -s "$recording" ]

read -r phase quiet <<<"$(mute_story "$recording")"
check "music before M ($(head -c 60 "$WORK/levels.txt" | tr '\n' ' '))" [ "$phase" -ge 1 ]
check "a second of silence after M (quiet quarters: $quiet)" [ "$quiet" -ge 4 ]
check "music back after the second M" [ "$phase" -eq 3 ]
log "passed"
