#!/usr/bin/env bash
# Level codes from the command line: every built-in and sample level goes file -> code ->
# file unchanged (but for its comments) in at most 180 characters; a wrong code is refused
# with one sentence and status 2, by velmora-solve and by velmora --play, and nothing is
# written; the code of a level plays that level.
source "$(dirname "$0")/lib.sh"
: "${VELMORA_SOLVE:?path of velmora-solve}"
SOURCES="$(cd "$(dirname "$0")/../.." && pwd)"

for file in "$SOURCES"/src/levels/builtin/data/level_*.lvl "$SOURCES"/levels/sample/*.lvl; do
    name=$(basename "$file")
    code=$("$VELMORA_SOLVE" --code "$file") || fail "--code $name"
    check "$name: a code of at most 180 characters, got ${#code}" [ "${#code}" -le 180 ]
    check "$name: the code begins with its tag" [ "${code:0:4}" = vm1- ]
    "$VELMORA_SOLVE" --decode "$code" --out "$WORK/back.lvl" || fail "--decode of $name's code"
    grep -v '^;' "$file" | cmp -s - "$WORK/back.lvl" || fail "$name came back otherwise: $(diff <(grep -v '^;' "$file") "$WORK/back.lvl" | head -5)"
done
log "$(ls "$SOURCES"/src/levels/builtin/data/level_*.lvl "$SOURCES"/levels/sample/*.lvl | wc -l) levels round-tripped"

# Wrong codes: one sentence, status 2, the file at --out left as it was.
good=$("$VELMORA_SOLVE" --code "$SOURCES/src/levels/builtin/data/level_00.lvl")
other=A
[ "${good:10:1}" != A ] || other=B
wrong_codes=("" "levels/room.lvl" "vm2-${good:4}" "${good:0:${#good}-2}" "${good}A" "${good:0:10}$other${good:11}"
    "${good:0:9} ${good:9}" "vm1-")
for code in "${wrong_codes[@]}"; do
    echo "kept" >"$WORK/out.lvl"
    status=0
    "$VELMORA_SOLVE" --decode "$code" --out "$WORK/out.lvl" >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" || status=$?
    check "'$code': status 2, got $status" [ "$status" -eq 2 ]
    check "'$code': one line on stderr" [ "$(wc -l <"$WORK/stderr.txt")" -eq 1 ]
    check "'$code': a sentence" grep -q '^velmora-solve: .' "$WORK/stderr.txt"
    check "'$code': nothing on stdout" [ ! -s "$WORK/stdout.txt" ]
    check "'$code': the file left as it was" [ "$(cat "$WORK/out.lvl")" = kept ]
    log "'$code': $(cat "$WORK/stderr.txt")"
done
status=0
"$VELMORA_SOLVE" --code "$WORK/missing.lvl" 2>"$WORK/stderr.txt" || status=$?
check "--code of a missing file: status 2, got $status" [ "$status" -eq 2 ]

# The game: a wrong code ends it before any window, one sentence on stderr.
start_display
watch_windows
write_save "NAF500-1"
GAME_ARGS=(--play "${good:0:${#good}-1}")
run_to_end 10
check "--play of a cut code: status 2, got $STATUS" [ "$STATUS" -eq 2 ]
check "one sentence" [ "$(wc -l <"$WORK/game.log")" -eq 1 ]
check "the sentence says why" grep -qx "velmora: the level code is damaged: a character is wrong, missing or one too many." "$WORK/game.log"
check "no window for a wrong code" [ "$(windows_shown)" -eq 0 ]

# The code of level 1 plays level 1's board.
GAME_ARGS=(--play "$good")
start_game
wait_for_window
board_now() { "$VELMORA_TEST_TOOLS/board_match" "$(shot board)" "$WIN_X" "$WIN_Y" "$RES/tileset.png" 0 2 18 >"$WORK/strays.txt"; }
check "the code's level is played" wait_until 10 in_play
check "its board is level 1's: $(cat "$WORK/strays.txt" 2>/dev/null)" wait_until 5 board_now
close_game
check "closed: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
