#!/usr/bin/env bash
# Another process holds the lock on the Ressources folder and never lets go (a game
# stopped inside its write): a won level does not freeze the game, its write lands once
# the lock is free, and a close request or a SIGTERM still ends the game within 3 s,
# saving without the lock and saying so.
source "$(dirname "$0")/lib.sh"

LOCKER_PID=""
lock_folder() {
    # The shell that takes the lock becomes the sleep holding it: one process, which a kill
    # ends with the lock, and which keeps no output of the test open.
    (exec 9<"$RES" && flock 9 && exec sleep 600) </dev/null >/dev/null 2>&1 &
    LOCKER_PID=$!
    wait_until 5 folder_locked || fail "the folder lock was not taken"
}
unlock_folder() {
    kill "$LOCKER_PID" 2>/dev/null || true
    wait "$LOCKER_PID" 2>/dev/null || true
    LOCKER_PID=""
}
folder_locked() { ! flock -n "$RES" true; }
trap 'rc=$?; unlock_folder; (exit $rc); finish' EXIT

start_display
for how in close TERM; do
    fresh_ressources
    write_save "NAF500-1"
    start_game
    wait_for_window
    start_new_game
    lock_folder
    # press_through_fade waits for the next level to show: a frozen game never shows it.
    press_through_fade "$(play_all_but_last 0)" 10 || fail "$how: the won level's fade did not run to its end"
    check "$how: nothing written while the lock is held" [ ! -e "$RES/records.sav" ]
    if [ "$how" = TERM ]; then
        # The write waiting for the lock lands as soon as it is free.
        unlock_folder
        wait_until 5 record_solved 0 || fail "$how: the record did not land once the lock was free"
        check "$how: and the save with it, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "NAF5001" ]
        lock_folder
        press Right  # the next level's first move
        kill -TERM "$GAME_PID"
    else
        "$VELMORA_TEST_TOOLS/close_window" "$WINDOW" || fail "close request not sent"
    fi
    wait_exit 3
    check "$how: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
    check "$how: saved without the lock, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "NAF5001" ]
    check "$how: the record kept" record_solved 0
    check "$how: one line says the lock was not had" grep -q '^velmora: .*locked; saved without the lock' "$WORK/game.log"
    unlock_folder
    log "$how: ended within 3 s with the lock held, saved"
done
log "passed"
