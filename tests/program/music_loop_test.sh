#!/usr/bin/env bash
# The music plays for the whole run: with a two-second music file the recording must never
# fall silent for long, however often the loop point passes.
source "$(dirname "$0")/lib.sh"

python3 - "$VELMORA_RESSOURCES/music.wav" "$WORK/Ressources/music.wav" <<'PY'
import sys, wave
with wave.open(sys.argv[1]) as src:
    params = src.getparams()
    frames = src.readframes(2 * params.framerate)
with wave.open(sys.argv[2], "wb") as dst:
    dst.setparams(params)
    dst.writeframes(frames)
PY

recording="$WORK/sound.wav"
record_sound_to "$recording"
start_and_wait
sleep 12  # the recording: the two-second music loops six times
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]

# Loudness per half second; the music's own fade at the loop point lasts far less.
"$VELMORA_TEST_TOOLS/wav_levels" "$recording" 500 >"$WORK/levels.txt"
silent=$(awk 'NR > 2 && $1 <= 0.0005 { run++; if (run > longest) longest = run; next } { run = 0 }
              END { print longest + 0 }' "$WORK/levels.txt")
check "no silence of a second or more after the first loop (longest: $silent half seconds)" \
    [ "$silent" -lt 2 ]
log "passed"
