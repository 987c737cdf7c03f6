#!/usr/bin/env bash
# --edit refuses a path that cannot hold a level file with a sentence naming it and status
# 2, before any window opens; --play and --edit do not go together.
source "$(dirname "$0")/lib.sh"

start_display
watch_windows

mkdir "$WORK/folder"
mkfifo "$WORK/fifo"
ln -s loop-b "$WORK/loop-a"
ln -s loop-a "$WORK/loop-b"
truncate -s 1G "$WORK/huge.lvl"
for path in folder fifo loop-a huge.lvl gone/new.lvl; do
    GAME_ARGS=(--edit "$path")
    run_to_end 10
    check "$path: status 2, got $STATUS" [ "$STATUS" -eq 2 ]
    check "$path: a sentence naming it" grep -q "^$path: " "$WORK/game.log"
    log "$path: $(head -n 1 "$WORK/game.log")"
done
GAME_ARGS=(--edit new.lvl --play folder)
run_to_end 10
check "--edit with --play: status 2" [ "$STATUS" -eq 2 ]
check "--edit with --play: the usage" grep -q "^usage: velmora" "$WORK/game.log"
check "no window for any of them" [ "$(windows_shown)" -eq 0 ]
log "passed"
