#!/usr/bin/env bash
# The first level ever played shows the note on its new kind of tile under the level name,
# for about four seconds; neither a restart nor the next run's visit shows it again.
source "$(dirname "$0")/lib.sh"

RECORDS="$RES/records.sav"
# The note is the only yellow text under the level name.
note_share() {
    convert "$1" -crop "700x32+$((WIN_X + 10))+$((WIN_Y + 48))" +repage \
        -fx 'r > 0.8 && g > 0.7 && b < 0.5 ? 1 : 0' -format '%[fx:mean]' info:
}
note_shown() { at_least "$(note_share "$(shot "$1")")" 0.02; }
note_gone() { at_most "$(note_share "$(shot "$1")")" 0.0005; }
# Shots over `seconds`: true when none shows the note.
never_shown() { holds_for "$2" note_gone "$1"; }  # never_shown name seconds

write_save "NAF500-1"
enable_extras new-tile-note
start_and_wait
press Return
check "the note on the first level" wait_until 3 note_shown first
check "the note leaves after four seconds" wait_until 8 note_gone later

press r
check "no note after a restart" never_shown restarted 2
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "the floor is kept as met" grep -qx "met floor" "$RECORDS"

start_game
wait_for_window
press Return  # nothing was finished: a new game, on level 1 again
level_name_shown() { at_least "$(white_share "$(shot again)" 10 5 250 40)" 0.02; }
check "level 1 is played again" wait_until 5 level_name_shown
check "no note on the next run's visit" never_shown next-run 2
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
