#!/usr/bin/env bash
# The tile sheet replaced on disk while a level is shown: the board shows the new picture
# without any key, and again when the first one comes back; the game plays on and ends
# normally. Files are swapped by a rename, as installers and careful editors do: a file
# rewritten in place can be caught half written, and a sheet that cannot be read ends the
# game.
source "$(dirname "$0")/lib.sh"

write_save "NAF500-1"
start_and_wait
start_new_game

sheet="$RES/tileset.png"
cp "$sheet" "$WORK/original.png"
convert "$WORK/original.png" -channel RGB -negate "$WORK/negated.png"

# Level 1's wall at column 12, row 8 (code 0) and floor at column 14, row 9 (code 6),
# sampled at a few points of each, against the sheet file given.
cell_shows() {  # cell_shows screenshot sheet column row code
    local dx dy
    for dx in 6 16 26; do
        for dy in 6 26; do
            pixel_near "$(pixel "$1" $(($3 * 32 + dx)) $(($4 * 32 + dy)))" \
                $(sheet_pixel "$2" "$5" "$dx" "$dy") 3 || return 1
        done
    done
}
shows_sheet() {  # shows_sheet sheet
    local file
    file=$(shot)
    cell_shows "$file" "$1" 12 8 0 && cell_shows "$file" "$1" 14 9 6
}

check "level 1 drawn from the sheet as shipped" wait_until 5 shows_sheet "$WORK/original.png"

swap_sheet() {
    cp "$1" "$RES/tileset.new.png"
    mv "$RES/tileset.new.png" "$sheet"
}
swap_sheet "$WORK/negated.png"
check "a new sheet shows without a key" wait_until 5 shows_sheet "$WORK/negated.png"
swap_sheet "$WORK/original.png"
check "the first sheet back shows again" wait_until 5 shows_sheet "$WORK/original.png"
check "still running" game_running

close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "saved, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "NAF500-1" ]
log "passed"
