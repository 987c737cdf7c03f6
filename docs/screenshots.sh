#!/usr/bin/env bash
# Plays the built game under a virtual display and saves the README's pictures in docs/.
# Usage: docs/screenshots.sh [build folder]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
export VELMORA_BIN="$build/velmora"
export VELMORA_RESSOURCES="$build/Ressources"
export VELMORA_TEST_TOOLS="$build/tests/program"
source "$here/../tests/program/lib.sh"

# The window's client area alone, 960 x 640 at resolution step 5.
keep() { convert "$(shot)" -crop "960x640+$WIN_X+$WIN_Y" +repage "$here/$1"; }

write_save "NAF5023"  # level 23 reached
start_and_wait
sleep 1
keep menu.png

press Down Return Left Return  # through the level selection into level 23
sleep 0.8
press s d d d d d s s
sleep 0.6
keep play.png
close_game

write_save "AAF5020"  # alternative colours; Continue goes on with level 21, which counts moves
start_and_wait
press Return
sleep 1.2
press z q q
sleep 0.6
keep play-alternative.png
close_game
# The records overview over the level selection: a few levels finished, some in par.
write_save "NAF5014"  # level 15 reached
printf 'velmora-records 1\nlevel 0 11\nlevel 1 20\nlevel 2 17\nlevel 3 30\nlevel 5 25\nlevel 9 29\n' \
    >"$RES/records.sav"
start_and_wait
press Down Return
sleep 1
press Left Left Left Left Left  # to level 10, on the first page
sleep 0.8
press Tab
sleep 0.6
keep records.png
close_game

# The custom levels (F2), in English, at the largest and the smallest window: the sample
# pack, a short level of the player's solved in par, and a draft that cannot be played yet.
custom_levels_shot() {  # custom_levels_shot save-line width height file
    write_save "$1"
    start_and_wait
    sleep 1
    press F2
    sleep 1.5
    convert "$(shot)" -crop "$2x$3+$WIN_X+$WIN_Y" +repage "$here/$4"
    close_game
}
rm -rf "$RES/levels"
mkdir -p "$RES/levels"
cp -r "$here/../levels/sample" "$RES/levels/sample"
{
    printf 'name: Premiers pas\nname.en: First steps\n'
    for row in $(seq 0 19); do
        case $row in
        8 | 10) printf '..........#####...............\n' ;;
        9) printf '..........#Soo#...............\n' ;;
        *) printf '..............................\n' ;;
        esac
    done
} >"$RES/levels/first-steps.lvl"
printf 'name: Draft\n..............................\n....#####.....\n' >"$RES/levels/draft.lvl"
write_save "NQE5005"
start_and_wait
press F2
sleep 1
press Down Return  # "First steps", the second loose level after the draft
sleep 1
press Right Right  # won: the level's end, then Return for the list with its record
sleep 2.5
keep custom-levels-end.png
press Return
sleep 1
close_game
custom_levels_shot "NQE5005" 960 640 custom-levels.png
custom_levels_shot "NQE1005" 480 320 custom-levels-small.png
rm -rf "$RES/levels"

# Fullscreen on Xvfb's 1280 x 1024 screen: the whole screen, with its black bars.
write_save "NAF5023"
start_and_wait
press Down Return Left Return
sleep 0.8
press F11
sleep 1.2
import -window root "$here/fullscreen.png"
find_window  # the game made its window anew
close_game
rm -f "$RES/fullscreen.sav"
echo "saved docs/menu.png, docs/play.png, docs/play-alternative.png, docs/records.png, docs/custom-levels.png," \
    "docs/custom-levels-small.png, docs/custom-levels-end.png and docs/fullscreen.png"

# The editor on the sample pack's first level: at 960 x 640 with ice typed in where it
# leaves the board open (the cells marked, the first problem in the bottom row), and at
# 480 x 320 as it opens, with the check's answer.
cp "$here/../levels/sample/"*.lvl "$WORK/"
first=$(cd "$WORK" && ls ./*.lvl | head -n 1)
cp "$WORK/$first" "$WORK/drawn.lvl"
write_save "NAF5023"
GAME_ARGS=(--edit drawn.lvl)
start_and_wait
sleep 1
press Down Down Down Right Right Right Right
xdotool type --delay 40 "ii"
sleep 1.2
keep editor.png
close_game
write_save "NAF1023"
start_and_wait
sleep 1.5
convert "$(shot)" -crop "480x320+$WIN_X+$WIN_Y" +repage "$here/editor-small.png"
close_game
# The editor's tools, in English: the level's names in the top row, its room selected with
# Ctrl+Shift + arrows and copied, the cursor's place in the bottom row.
write_save "NQE5023"
start_and_wait
sleep 1
press Down Down Down Down Down Right Right Right Right Right Right Right Right Right Right  # (10, 6)
for _ in 1 2 3 4 5 6 7 8; do press ctrl+shift+Right; done
for _ in 1 2 3 4; do press ctrl+shift+Down; done
press ctrl+c
sleep 1
keep editor-tools.png
close_game
rm -f "$WORK/drawn.lvl~"
GAME_ARGS=()
echo "saved docs/editor.png, docs/editor-small.png and docs/editor-tools.png"
