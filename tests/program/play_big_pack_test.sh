#!/usr/bin/env bash
# --play with a pack of 10,000 level files: the window opens on the first level while the
# other files wait unread, each is read when play reaches it (a file changed after the
# window opened plays as changed), and one that cannot be played is passed over with its
# faults on stderr.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"

# 10,000 copies of the room, cut into files of 20 lines each by one process.
mkdir "$WORK/big"
{ yes "$(room_level "" | head -c -1)" || true; } | head -n 200000 |
    split -l 20 -a 5 -d --additional-suffix=.lvl - "$WORK/big/"
check "10,000 level files" [ "$(find "$WORK/big" -name '*.lvl' | wc -l)" -eq 10000 ]

write_save "NAF5005"  # step 5: one pixel per scene unit
GAME_ARGS=(--play big)
start_and_wait
check "the pack's first level shows" wait_until 10 in_play
check "the block on the room's start" wait_until 10 block_on 1 2

# Changed under the running game: the second file's room moves four columns right, the
# third is no level at all.
room_level "" | sed 's/^\(####\|#So#\)\.\.\.\./....\1/' >"$WORK/big/00001.lvl"
printf 'no level\n' >"$WORK/big/00002.lvl"
PRESS_SETTLE_MS=3000
check "the second level plays as its file is now" press_until 10 Right block_on 5 2
check "the third file is passed over: the fourth plays" press_until 10 Right block_on 1 2
check "the file passed over is named on stderr" grep -q '^big/00002.lvl:1:' "$WORK/game.log"
close_game
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
