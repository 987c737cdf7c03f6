#!/usr/bin/env bash
# The records file in unlucky folders, as the save in save_safety_test: two games in one
# folder keep each other's records, a win keeps every line of a file of thousands, a
# records file that cannot be read or is larger than the game reads is left as it is,
# and a folder that refuses new files still gets its records when the file is writable.
source "$(dirname "$0")/lib.sh"

RECORDS="$RES/records.sav"
moves=$(stored_solution 0 | tr -d '\n' | wc -c)
start_display

# New game from the menu; two games on a busy machine may take a while to start.
start_level_one() { press_until 30 Return in_play || fail "New game did not start a level"; }

# Two games: B starts first and stays behind; A (on top, under the pointer) wins level 1
# and closes; B then starts level 1 (so it meets tile kinds to keep), moves once and
# closes last. The kinds met are noted by the new-tile note, switched on for both.
fresh_ressources
write_save "NAF500-1"
enable_extras new-tile-note
start_game
wait_for_window
behind_pid=$GAME_PID
behind_window=$WINDOW
SKIP_WINDOW=$behind_window
start_game
wait_for_window
start_level_one
win_level 0 || fail "two games: no completion fade after the solution"
close_game
check "two games: the first game's record, got '$(tr '\n' '|' <"$RECORDS")'" grep -qx "level 0 $moves" "$RECORDS"
GAME_PID=$behind_pid
SKIP_WINDOW=""
wait_for_window  # the pointer now over the game left behind
start_level_one
press Right
close_game
check "two games: the last to close kept the other's record, got '$(tr '\n' '|' <"$RECORDS")'" \
    grep -qx "level 0 $moves" "$RECORDS"
check "two games: and its own kinds met" grep -q "^met .*floor" "$RECORDS"
log "two games: records kept"

# Thousands of solved custom levels run far past 64 KiB, and a newer game's lines come last:
# a win keeps every one of them.
fresh_ressources
write_save "NAF500-1"
{
    printf 'velmora-records 1\n'
    for i in $(seq 1 3000); do printf 'custom %016x 40\n' "$((i * 7919))"; done
    printf 'stars 0 3\nlevel-pack sample 3 3\n'
} >"$RECORDS"
start_and_wait
start_level_one
win_level 0 || fail "large records: no completion fade after the solution"
close_game
check "large records: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "large records: the new record" grep -qx "level 0 $moves" "$RECORDS"
check "large records: every custom line kept, got $(grep -c '^custom ' "$RECORDS")" \
    [ "$(grep -c '^custom ' "$RECORDS")" -eq 3000 ]
check "large records: the unknown lines at the end kept" \
    [ "$(tail -n 2 "$RECORDS" | tr '\n' '|')" = "stars 0 3|level-pack sample 3 3|" ]
log "large records: every line kept"

# Past the 16 MiB the game reads: left as it is, and one line says so.
fresh_ressources
write_save "NAF500-1"
{
    printf 'velmora-records 1\nlevel 5 28\n'
    head -c 17000000 /dev/zero | tr '\0' 'x'
    printf '\nlevel 6 30\n'
} >"$RECORDS"
before=$(md5sum <"$RECORDS")
start_and_wait
start_level_one
win_level 0 || fail "huge records: no completion fade after the solution"
close_game
check "huge records: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "huge records: left as they were" [ "$(md5sum <"$RECORDS")" = "$before" ]
check "huge records: one line says so" grep -q '^velmora: .*records.sav is larger than the 16 MiB' "$WORK/game.log"
check "huge records: the save still has the level reached, got '$(cat "$SAVE")'" saved_progress NAF5
log "huge records: untouched"

# From here the game runs as the owner of its folder, so that the modes below bind it.
GAME_AS_OWNER=1

# A records file the game cannot read: left as it is, and one line says so.
fresh_ressources
write_save "NAF500-1"
printf 'velmora-records 1\nlevel 5 28\n' >"$RECORDS"
chmod 000 "$RECORDS"
start_and_wait
start_level_one
win_level 0 || fail "unreadable records: no completion fade after the solution"
close_game
check "unreadable records: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
chmod 600 "$RECORDS"
check "unreadable records: left as they were, got '$(tr '\n' '|' <"$RECORDS")'" \
    [ "$(cat "$RECORDS")" = "$(printf 'velmora-records 1\nlevel 5 28')" ]
check "unreadable records: one line says so" grep -q '^velmora: .*records.sav could not be read' "$WORK/game.log"
check "unreadable records: the save still has the level reached, got '$(cat "$SAVE")'" saved_progress NAF5
log "unreadable records: untouched"

# A folder without write permission and a records file the player may write.
fresh_ressources
write_save "NAF500-1"
printf 'velmora-records 1\nlevel 5 28\n' >"$RECORDS"
chmod 666 "$SAVE" "$RECORDS"
chmod 555 "$RES"
start_and_wait
start_level_one
win_level 0 || fail "read-only folder: no completion fade after the solution"
close_game
chmod 755 "$RES"
check "read-only folder: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "read-only folder: the new record in place, got '$(tr '\n' '|' <"$RECORDS")'" grep -qx "level 0 $moves" "$RECORDS"
check "read-only folder: the old one kept" grep -qx "level 5 28" "$RECORDS"
check "read-only folder: nothing left beside it" [ -z "$(find "$RES" -name 'records.sav.tmp*')" ]
log "read-only folder: records kept"
log "passed"
