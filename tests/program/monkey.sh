#!/usr/bin/env bash
# A minute of random play on a sanitizer build of the game: single keys, bursts and held
# keys on every screen (menu, options, selection, levels, the skip key through to the end),
# and close requests at random moments, after which the game starts again from its save.
# Some runs win the first level and close during its fade; some run a second game in the
# same folder, closed first. Every run must end with status 0 and without a single
# sanitizer report.
# VELMORA_MONKEY_SECONDS sets the length, VELMORA_MONKEY_SEED replays a run.
source "$(dirname "$0")/lib.sh"

seconds=${VELMORA_MONKEY_SECONDS:-60}
seed=${VELMORA_MONKEY_SEED:-$$}
RANDOM=$seed
log "replay with VELMORA_MONKEY_SEED=$seed"

keys=(Left Right Up Down Return Escape m r k z q s d w a F3)
random_key() { echo "${keys[RANDOM % ${#keys[@]}]}"; }

# One random action. The pauses between actions are part of the randomness: some keys
# land inside the input cool-down, some after it.
act() {
    case $((RANDOM % 10)) in
        0 | 1 | 2 | 3 | 4) xdotool key "$(random_key)" ;;
        5 | 6)
            local -a burst=()
            for _ in $(seq $((2 + RANDOM % 8))); do burst+=("$(random_key)"); done
            xdotool key --delay 0 "${burst[@]}"
            ;;
        7)
            local key
            key=$(random_key)
            xdotool keydown "$key"
            sleep "0.$((RANDOM % 8))"
            xdotool keyup "$key"
            ;;
        *) ;;
    esac
    sleep "0.0$((RANDOM % 10))"
}

# Saves to start from, so that every screen comes up: a first run, a level in the middle
# (New game opens the selection), the last level reached, and other options.
saves=("NAF100-1" "AQE3012" "NQF2029" "AAE1005")

# The first level won from a first run, and the window closed a random moment after the
# winning key: before, during or after the fade.
close_in_won_fade() {
    write_save "NAF100-1"
    start_game
    wait_for_window
    press_until 20 Return in_play || return 0  # a slow start: nothing to win this time
    local last
    last=$(play_all_but_last 0)
    xdotool key "$last"
    sleep "0.$((RANDOM % 10))"
}

# Ends the game of GAME_PID and checks its output, kept as `log`.
close_and_check() {  # close_and_check log what
    "$VELMORA_TEST_TOOLS/close_window" "$WINDOW" 2>/dev/null || wait_until 10 game_stopped ||
        fail "$2: close request not sent"
    wait_exit 30
    cp "$WORK/game.log" "$WORK/$1"
    check "$2: no sanitizer report (see $1)" ! grep -E -q 'ThreadSanitizer|AddressSanitizer|LeakSanitizer|runtime error' "$WORK/$1"
    check "$2: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
}

start_display
deadline=$(($(now_ms) + seconds * 1000))
runs=0
while [ "$(now_ms)" -lt "$deadline" ]; do
    runs=$((runs + 1))
    kind=$((RANDOM % 4))
    if [ "$kind" -eq 0 ]; then
        close_in_won_fade
        close_and_check "game-$runs.log" "run $runs (closed in a won level's fade)"
        log "run $runs: closed in a won level's fade, clean, save '$(cat "$SAVE")'"
        continue
    fi
    # Half the runs go on from the save the last one wrote.
    if [ "$runs" -eq 1 ] || [ $((RANDOM % 2)) -eq 0 ]; then write_save "${saves[RANDOM % ${#saves[@]}]}"; fi
    # Half the runs with every extra on (the options screen on F3 switches them too).
    rm -f "$EXTRAS"
    if [ $((RANDOM % 2)) -eq 0 ]; then
        enable_extras how-to-play moves-counter new-tile-note dead-end-notice win-banner action-sounds closing-panel
    fi
    behind_pid=""
    if [ "$kind" -eq 1 ]; then
        # Two games in one folder: the one behind stays in its menu, the other gets the keys.
        start_game
        wait_for_window
        behind_pid=$GAME_PID
        behind_window=$WINDOW
        mv "$WORK/game.log" "$WORK/behind.log"  # it goes on writing there
        SKIP_WINDOW=$behind_window
    fi
    start_game
    wait_for_window
    SKIP_WINDOW=""
    close_at=$(($(now_ms) + 2000 + RANDOM % 15000))
    [ "$close_at" -lt "$deadline" ] || close_at=$deadline
    while [ "$(now_ms)" -lt "$close_at" ] && game_running; do act; done
    # The Quit entry may have closed the window already, even while the close request
    # is on its way: then the game ends by itself.
    close_and_check "game-$runs.log" "run $runs"
    if [ -n "$behind_pid" ]; then
        GAME_PID=$behind_pid
        WINDOW=$behind_window
        mv "$WORK/behind.log" "$WORK/game.log"
        close_and_check "game-$runs-behind.log" "run $runs (the game behind)"
    fi
    log "run $runs: clean${behind_pid:+ (two games)}, save '$(cat "$SAVE")'"
done
log "passed: $runs runs in $seconds s"
