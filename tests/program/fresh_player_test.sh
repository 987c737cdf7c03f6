#!/usr/bin/env bash
# A new player's game is the game itself, from the first key: with nothing in the folder
# but the game's files (and a save naming the largest window, for 1:1 pixels), New game's
# first Right moves the block; level 1 played to its win shows the fade and then level 2
# with nothing over its board and nothing heard but the music; after level 30 the menu is
# the menu, and its first key acts.
source "$(dirname "$0")/lib.sh"

SHEET="$RES/tileset.png"
PITCHES=(step=300 crumble=140 boost=587 slide=1175 door=233 teleport=1568 undo=466 lost=349 win=523)

# The music silent, so that any other sound would stand out in the recording.
silence_music

# Rows 2 to 18 show level `level`'s board and nothing else (the twinkling background and
# the block's cell aside).
board_only() {  # board_only level shot
    "$VELMORA_TEST_TOOLS/board_match" "$2" "$WIN_X" "$WIN_Y" "$SHEET" "$1" 2 18 >"$WORK/strays.txt"
}
board_now() { board_only "$1" "$(shot board)"; }

write_save "NAF500-1"
record_sound_to "$WORK/first-level.wav"
start_and_wait
start_new_game
check "level 1 opens on its start cell" wait_until 5 block_on 10 9
check "level 1 shows its board and nothing over it" wait_until 5 board_now 0
press Right
check "the first Right moves the block" wait_until 3 block_on 11 9

# The rest of the stored solution, then the fade; level 2 comes with nothing on its board
# for as long as a banner or a note would show.
solution=$(stored_solution 0)
solution=${solution:1}
play_letters "${solution:0:${#solution}-1}"
press_through_fade "$(arrow_key "${solution: -1}")" 10 || fail "no completion fade after level 1"
check "level 2 opens on its start cell" wait_until 5 block_on 9 9
holds_for 3 board_now 1 || fail "something over level 2's board: $(cat "$WORK/strays.txt")"
check "the help line is there" at_least "$(white_share "$(shot help)" 450 612 500 26)" 0.02
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
"$VELMORA_TEST_TOOLS/wav_pitches" "$WORK/first-level.wav" "${PITCHES[@]}" >"$WORK/heard.txt"
check "no sound but the music and the pick-ups: heard $(tr '\n' ' ' <"$WORK/heard.txt")" [ ! -s "$WORK/heard.txt" ]
check "no file of the extras was written" [ ! -e "$EXTRAS" ] && [ ! -e "$HOW_TO_PLAY_SEEN" ]

# After level 30: the menu alone, and its first Down moves the bar from Continue.
SOUND_CONF=""
write_save "NAF5029"
start_and_wait
press_until 10 Return in_play || fail "Continue did not start level 30"
check "the block stands on level 30's start" wait_until 5 block_on 3 16
play_letters "$(stored_solution 29)"
menu_title() { at_least "$(white_share "$(shot menu)" 80 40 400 90)" 0.05; }
check "the menu follows level 30" wait_until 10 menu_title
menu=$(shot menu)
check "the bar rests on Continue" orange "$(pixel "$menu" 700 160)"
check "nothing lies over the entries" at_most "$(white_share "$menu" 200 210 560 40)" 0.2
bar_on_new_game() { orange "$(pixel_now 700 224)"; }
press Down
check "the menu's first key moves the bar" wait_until 3 bar_on_new_game
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
