#!/usr/bin/env bash
# The music, recorded through OpenAL Soft's wave-file output: it plays from start-up, the
# first M silences it and the second brings it back.
source "$(dirname "$0")/lib.sh"

recording="$WORK/sound.wav"
record_sound_to "$recording"
start_and_wait
sleep 1.5
press m
sleep 1.5
press m
sleep 1.5
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "sound recorded" [ -s "$recording" ]

# Loudness per quarter second, read as a story: music, then at least a second of silence
# (M), then music again (M once more) - so the silence is the mute, not the music ending.
"$VELMORA_TEST_TOOLS/wav_levels" "$recording" 250 >"$WORK/levels.txt"
story=$(awk '
    $1 >= 0.01 { phase = (phase == 0 ? 1 : phase == 2 && quiet >= 4 ? 3 : phase) }
    $1 <= 0.0005 && phase >= 1 && phase < 3 { phase = 2; quiet++ }
    $1 > 0.0005 && phase == 2 && quiet < 4 { quiet = 0 }
    END { print phase + 0, quiet + 0 }' "$WORK/levels.txt")
read -r phase quiet <<<"$story"
check "music before M ($(head -c 60 "$WORK/levels.txt" | tr '\n' ' '))" [ "$phase" -ge 1 ]
check "a second of silence after M (quiet quarters: $quiet)" [ "$quiet" -ge 4 ]
check "music back after the second M" [ "$phase" -eq 3 ]
log "passed"
