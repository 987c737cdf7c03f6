#!/usr/bin/env bash
# A fast mouse drag in the editor paints every cell on its path, however far apart the
# pointer's events land: at the smallest window (480 x 320, where one pixel of pointer
# travel is two scene units) a drag across row 4 in three events, then a diagonal one in
# two, and the saved file holds every cell between.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"

write_save "NAF1005"  # step 1: 480 x 320, half a pixel per scene unit
GAME_ARGS=(--edit drag.lvl)
start_and_wait
# The middle of a cell, as the window's pixel (the scene is half size).
cell_pixel() { echo $((($1 * 32 + 16) / 2)) $((($2 * 32 + 16) / 2)); }
palette_small() { at_least "$(yellow_share "$1" 0 0 480 16)" 0.003; }
check "the editor shows at 480 x 320" wait_until 10 eval 'palette_small "$(shot)"'

# A drag with the left button through the given cells (column row pairs): one pointer
# event at each, nothing between.
drag_through() {
    local x y
    read -r x y < <(cell_pixel "$1" "$2")
    xdotool mousemove --window "$WINDOW" "$x" "$y" mousedown 1
    shift 2
    while [ "$#" -ge 2 ]; do
        read -r x y < <(cell_pixel "$1" "$2")
        xdotool mousemove --window "$WINDOW" "$x" "$y"
        shift 2
    done
    xdotool mouseup 1
}
grid_row() { tail -n 20 "$WORK/drag.lvl" | sed -n "$(($1 + 1))p"; }  # the grid: the last 20 lines

# The selected tile of a new drawing is the floor, "o".
drag_through 2 4 9 4 21 4
drag_through 3 8 9 12
press ctrl+s
check "the drawing is saved" wait_until 5 test -s "$WORK/drag.lvl"
check "row 4 painted from column 2 to 21 without a gap: $(grid_row 4)" \
    [ "$(grid_row 4)" = "..$(printf 'o%.0s' $(seq 2 21))........" ]
# From (3, 8) to (9, 12) the path crosses eleven cells, each beside the one before.
painted=$(for row in 8 9 10 11 12; do grid_row "$row"; done | tr -cd o | wc -c)
check "the diagonal drag painted the 11 cells it crosses, got $painted" [ "$painted" -eq 11 ]
check "the diagonal starts and ends where the drag did" \
    eval '[ "$(grid_row 8 | cut -c4)" = o ] && [ "$(grid_row 12 | cut -c10)" = o ]'
for row in 8 9 10 11; do
    next=$((row + 1))
    # Each row's painted cells meet the next row's at a shared side: no hole in the stroke.
    last=$(grid_row "$row" | awk '{ print match($0, /o[^o]*$/) }')
    first=$(grid_row "$next" | awk '{ print index($0, "o") }')
    check "rows $row and $next of the diagonal touch" [ "$last" -eq "$first" ]
done

close_game
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
