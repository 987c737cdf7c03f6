#!/usr/bin/env bash
# Every action sound, recorded through OpenAL Soft's wave-file output while three short
# pieces of play run, and told apart by pitch (each sound is built on a pitch of its own,
# tools/resources/action_sounds.h): a key taken opens a door; a teleporter carries the
# block; on the countdown level two steps up lose the level, Backspace takes one back, and
# the stored solution throws, slides and wins. The music is silent here so that only the
# game's sounds are heard; after M the next level's steps are silent too.
source "$(dirname "$0")/lib.sh"

silence_music
cp "$RES/music.wav" "$WORK/silent.wav"

enable_extras action-sounds win-banner
PITCHES=(step=300 crumble=140 boost=587 slide=1175 door=233 teleport=1568 undo=466 lost=349 win=523)

# Keys one by one, far enough apart that each one's sounds have ended before the next.
press_apart() {
    local key
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.7  # the recording: this key's sounds end before the next key's begin
    done
}

# Starts a recorded game that Continue takes to level index `level` (the save names the
# level before it), and waits for the block on its start cell.
start_level() {  # start_level name level column row
    RECORDING="$WORK/$1.wav"
    cp "$WORK/silent.wav" "$RES/music.wav"
    record_sound_to "$RECORDING"
    write_save "NAF5$(printf '%03d' "$2")"
    start_and_wait
    press_until 10 Return block_on "$3" "$4" || fail "Continue did not start level $(($2 + 1))"
    await_rest  # the level loaded and Return's cool-down over before the first key
}

# The sounds heard in a recording, "name start_ms" per line in order of onset.
heard() {
    "$VELMORA_TEST_TOOLS/wav_pitches" "$1" "${PITCHES[@]}" | tee "${1%.wav}.heard"
}
# The onset of the first hearing of `name` at or after `from` ms; empty if none.
onset() {  # onset file name from
    awk -v name="$2" -v from="$3" '$1 == name && $2 >= from { print $2; exit }' "${1%.wav}.heard"
}
heard_after() {  # heard_after file name from
    [ -n "$(onset "$@")" ]
}

# Level 25: right, down, right onto the key; the door in the start row opens.
start_level door 24 2 16
press_apart Right Down Right
close_game
heard "$RECORDING" >/dev/null
first_step=$(onset "$RECORDING" step 0)
check "a step is heard" [ -n "$first_step" ]
check "the door is heard after the first step" heard_after "$RECORDING" door "$first_step"
check "a floor left behind crumbles" heard_after "$RECORDING" crumble "$first_step"

# Level 23: down, then left into the teleporter at the end of the row.
start_level teleport 22 10 6
press_apart Down Left Left Left
close_game
heard "$RECORDING" >/dev/null
first_step=$(onset "$RECORDING" step 0)
check "steps before the teleporter" [ -n "$first_step" ]
check "the teleporter is heard" heard_after "$RECORDING" teleport "$first_step"

# Level 21: up twice strands the arrow's row: the level is lost; Backspace takes the
# second step back, and the stored solution goes on from there to the win.
start_level countdown 20 26 15
press_apart Up Up
press_apart BackSpace
play_rest() { local letters=$1 i; for ((i = 1; i < ${#letters}; i++)); do press_apart "$(arrow_key "${letters:i:1}")"; done; }
play_rest "$(stored_solution 20)"
wait_until 10 block_on 7 12 || fail "level 22 did not follow the win"
press_apart m
press_apart Right Right Right
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
heard "$RECORDING" >/dev/null
lost=$(onset "$RECORDING" lost 0)
check "the lost level is heard" [ -n "$lost" ]
undo=$(onset "$RECORDING" undo "$lost")
check "the undo is heard after it" [ -n "$undo" ]
boost=$(onset "$RECORDING" boost "$undo")
check "the arrow's throw is heard after the undo" [ -n "$boost" ]
check "a slide over the ice follows" heard_after "$RECORDING" slide "$boost"
win=$(onset "$RECORDING" win "$boost")
check "the win is heard at the end" [ -n "$win" ]
check "the first step of the win is not heard before the lost level" [ "$(onset "$RECORDING" step 0)" -lt "$lost" ]
check "nothing after M: no step once the win has sounded" ! heard_after "$RECORDING" step $((win + 1000))
log "passed"
