#!/usr/bin/env bash
# A level file --play cannot play ends the game with status 2 before any window opens, one
# FILE:LINE:COLUMN: line per fault; hostile paths get a sentence and status 2 within 2 s.
# --help and --version answer on stdout, an unknown option gets the usage on stderr.
source "$(dirname "$0")/lib.sh"

start_display
watch_windows

# A bad header line, a second start and a floor open below.
{
    printf 'moves: 200\n'
    for r in $(seq 0 19); do
        case $r in
            8) printf '..........#####...............\n' ;;
            9) printf '..........#SoS#...............\n' ;;
            10) printf '..........##.##...............\n' ;;
            *) printf '..............................\n' ;;
        esac
    done
} >"$WORK/broken.lvl"
GAME_ARGS=(--play broken.lvl)
run_to_end 10
check "broken file: status 2, got $STATUS" [ "$STATUS" -eq 2 ]
check "the bad budget named" grep -qx "broken.lvl:1:8: the move budget must be a whole number from 1 to 127, not '200'" "$WORK/game.log"
check "the open floor named" grep -qx "broken.lvl:11:13: 'o' is not closed in by walls: the cell below it is '.'" "$WORK/game.log"
check "the second start named" grep -qx "broken.lvl:11:14: a second start 'S'; the first is on line 11, column 12" "$WORK/game.log"
check "one line per fault, got $(wc -l <"$WORK/game.log")" [ "$(wc -l <"$WORK/game.log")" -eq 3 ]
check "no window for a broken file" [ "$(windows_shown)" -eq 0 ]

# Hostile paths: each a sentence naming it, status 2, within 2 s.
mkdir "$WORK/folder"
mkfifo "$WORK/fifo"
: >"$WORK/empty.lvl"
head -c 4096 /dev/urandom >"$WORK/binary.lvl"
ln -s loop-b "$WORK/loop-a"
ln -s loop-a "$WORK/loop-b"
truncate -s 1G "$WORK/huge.lvl"
for path in folder fifo empty.lvl binary.lvl loop-a huge.lvl; do
    GAME_ARGS=(--play "$path")
    started=$(now_ms)
    run_to_end 10
    took=$(($(now_ms) - started))
    check "$path: status 2, got $STATUS" [ "$STATUS" -eq 2 ]
    check "$path: ended within 2 s, took $took ms" [ "$took" -lt 2000 ]
    check "$path: a sentence naming it" grep -q "^$path:" "$WORK/game.log"
    log "$path: $(head -n 1 "$WORK/game.log")"
done
check "no window for any of them" [ "$(windows_shown)" -eq 0 ]

GAME_ARGS=(--help)
run_to_end 10
check "--help: status 0" [ "$STATUS" -eq 0 ]
check "--help: the usage" grep -q "^usage: velmora" "$WORK/game.log"
GAME_ARGS=(--version)
run_to_end 10
check "--version: status 0" [ "$STATUS" -eq 0 ]
check "--version: the version" grep -qx "velmora [0-9.]*" "$WORK/game.log"
GAME_ARGS=(--fullscreen-please)
run_to_end 10
check "unknown option: status 2" [ "$STATUS" -eq 2 ]
check "unknown option: named" grep -q "unknown argument '--fullscreen-please'" "$WORK/game.log"
check "unknown option: the usage" grep -q "^usage: velmora" "$WORK/game.log"
check "no window for the command line either" [ "$(windows_shown)" -eq 0 ]
log "passed"
