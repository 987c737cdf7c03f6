#!/usr/bin/env bash
# The save in hostile or unlucky folders: a link planted at the temporary name is never
# written through, two games closing in one folder never lose progress, a save that cannot
# be read is left as it is, and a folder that refuses new files still gets its save when
# the save itself is writable.
source "$(dirname "$0")/lib.sh"

start_display

# At step 5 (one pixel per scene unit): the orange bar on menu entry N, and the colours
# entry's text reading the alternative (longer) name.
bar_on_entry() { orange "$(pixel_now 700 $((160 + 64 * $1)))"; }
alternative_colours() { at_least "$(white_share "$(shot)" 350 268 40 45)" 0.02; }

# A link at the old temporary name, pointing at a file the player can write.
fresh_ressources
echo precious >"$WORK/victim"
ln -s "$WORK/victim" "$RES/save.sav.tmp"
write_save "NQE500-1"
start_and_wait
close_game
check "planted link: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "planted link: the file it points at is untouched" [ "$(cat "$WORK/victim")" = precious ]
check "planted link: the save is a file of its own" [ -f "$SAVE" -a ! -L "$SAVE" ]
check "planted link: the save holds the settings, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "NQE500-1" ]
check "planted link: removed" [ ! -e "$RES/save.sav.tmp" -a ! -L "$RES/save.sav.tmp" ]
log "planted link: not followed"

# Two games in one folder: the one that stays behind started with other settings and no
# progress; the other skips a few levels and closes first.
fresh_ressources
write_save "NQE500-1"
start_game
wait_for_window
behind_pid=$GAME_PID
behind_window=$WINDOW
write_save "NAF500-1"
SKIP_WINDOW=$behind_window
start_game
wait_for_window
start_new_game
for skip in 1 2 3; do
    press_through_fade k 10 || fail "skip $skip: no completion fade"
done
close_game
check "the first game to close saves its level, got '$(cat "$SAVE")'" saved_progress NAF5
reached=$(cut -c5- "$SAVE")
GAME_PID=$behind_pid
WINDOW=$behind_window
SKIP_WINDOW=""
close_game
check "the last game keeps its settings and the level reached, got '$(cat "$SAVE")'" \
    [ "$(cat "$SAVE")" = "NQE5$reached" ]
log "two games: progress kept"

# A save the game cannot read: it starts with the defaults and leaves the save alone.
GAME_AS_OWNER=1
fresh_ressources
write_save "AQE3012"
chmod 000 "$SAVE"
start_and_wait
check "unreadable save: the defaults' window size, got $(window_size)" [ "$(window_size)" = "480 320" ]
close_game
check "unreadable save: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
chmod 600 "$SAVE"
check "unreadable save: left as it was, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "AQE3012" ]
check "unreadable save: one line says so" grep -q '^velmora: .*save.sav could not be read' "$WORK/game.log"
log "unreadable save: untouched"

# A folder without write permission and a save the player may write: the colours changed
# in the menu reach the save.
fresh_ressources
write_save "NAF500-1"
chmod 666 "$SAVE"
chmod 555 "$RES"
start_and_wait
check "the bar reaches the colours entry" press_until 10 Down bar_on_entry 2
check "the alternative colours chosen" press_until 10 Return alternative_colours
close_game
chmod 755 "$RES"
check "read-only folder: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "read-only folder: saved in place, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "AAF500-1" ]
log "read-only folder: saved"
log "passed"
