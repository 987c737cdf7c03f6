#!/usr/bin/env bash
# A minute of random play on a sanitizer build of the game: single keys, bursts and held
# keys on every screen (menu, options, selection, levels, the skip key through to the end),
# and close requests at random moments, after which the game starts again from its save.
# Every run must end with status 0 and without a single sanitizer report.
# VELMORA_MONKEY_SECONDS sets the length, VELMORA_MONKEY_SEED replays a run.
source "$(dirname "$0")/lib.sh"

seconds=${VELMORA_MONKEY_SECONDS:-60}
seed=${VELMORA_MONKEY_SEED:-$$}
RANDOM=$seed
log "replay with VELMORA_MONKEY_SEED=$seed"

keys=(Left Right Up Down Return Escape m r k z q s d w a)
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

# Mesa's software renderer keeps two blocks (112 bytes; a bare SFML program shows the
# same) reachable only from its own globals, and is unloaded at exit before the leak check
# runs, which then reports them from a module it can no longer name, so no suppression
# pattern can match them. Loaded with the game, the driver stays to the end and its blocks
# stay reachable; every other leak is still reported.
asan_runtime=$(ldd "$VELMORA_BIN" | awk '/libasan/ { print $3 }')
if [ -n "$asan_runtime" ]; then
    GAME_ENV=("LD_PRELOAD=$asan_runtime /usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so")
fi

# Sanitizer reports, and the status a sanitizer ends a process with, fail the run.
reported() { grep -E -q 'ThreadSanitizer|AddressSanitizer|LeakSanitizer|runtime error' "$WORK/game.log"; }

# Saves to start from, so that every screen comes up: a first run, a level in the middle
# (New game opens the selection), the last level reached, and other options.
saves=("NAF100-1" "AQE3012" "NQF2029" "AAE1005")

start_display
deadline=$(($(now_ms) + seconds * 1000))
runs=0
while [ "$(now_ms)" -lt "$deadline" ]; do
    # Half the runs go on from the save the last one wrote.
    if [ "$runs" -eq 0 ] || [ $((RANDOM % 2)) -eq 0 ]; then write_save "${saves[RANDOM % ${#saves[@]}]}"; fi
    start_game
    wait_for_window
    close_at=$(($(now_ms) + 2000 + RANDOM % 15000))
    [ "$close_at" -lt "$deadline" ] || close_at=$deadline
    while [ "$(now_ms)" -lt "$close_at" ] && game_running; do act; done
    runs=$((runs + 1))
    # The Quit entry may have closed the window already, even while the close request
    # is on its way: then the game ends by itself.
    "$VELMORA_TEST_TOOLS/close_window" "$WINDOW" 2>/dev/null || wait_until 10 game_stopped ||
        fail "run $((runs)): close request not sent"
    wait_exit 30
    cp "$WORK/game.log" "$WORK/game-$runs.log"
    check "run $runs: no sanitizer report (see game-$runs.log)" ! reported
    check "run $runs: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
    log "run $runs: clean, save '$(cat "$SAVE")'"
done
log "passed: $runs runs in $seconds s"
