#!/usr/bin/env bash
# Plays generated levels in the built game under a virtual display and saves their pictures
# in docs/: one level of each band (seed 1) as it starts. The band 2 level is then played to
# its win with its solution's keys: a level played with --play ends on the custom-levels
# screen, which a picture in the working folder shows (VELMORA_KEEP_SHOTS=1 keeps it).
# Usage: docs/generated_shots.sh [build folder]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
export VELMORA_BIN="$build/velmora"
export VELMORA_RESSOURCES="$build/Ressources"
export VELMORA_TEST_TOOLS="$build/tests/program"
source "$here/../tests/program/lib.sh"
solve="$build/tools/solver/velmora-solve"

keep() { convert "$(shot)" -crop "960x640+$WIN_X+$WIN_Y" +repage "$here/$1"; }
# The solution's letters as keys, each after the moves before it have settled (a throw
# waits half a second an arrow).
play_moves() {  # play_moves LETTERS
    local letters=$1 i
    for ((i = 0; i < ${#letters}; i++)); do
        case ${letters:i:1} in
        L) xdotool key Left ;;
        U) xdotool key Up ;;
        R) xdotool key Right ;;
        D) xdotool key Down ;;
        esac
        sleep 0.6
    done
}

write_save "NAF5000"
for band in 1 2 3 4 5; do
    "$solve" --generate 1 --seed 1 --band "$band" --out "$WORK/generated" >/dev/null
    level="$WORK/generated/band$band-1.lvl"
    moves=$("$solve" --moves "$level" | cut -d' ' -f2)
    GAME_ARGS=(--play "$level")
    start_and_wait
    sleep 1.5
    keep "generated-band$band.png"
    if [ "$band" -eq 2 ]; then
        play_moves "$moves"
        sleep 1
        convert "$(shot)" -crop "960x640+$WIN_X+$WIN_Y" +repage "$WORK/won.png"
        log "band 2 played to its win: the screen after it is $WORK/won.png"
    fi
    close_game
done
