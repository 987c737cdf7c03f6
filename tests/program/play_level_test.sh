#!/usr/bin/env bash
# New game: level 1 with its name, number and help line, the board drawn from the tile
# sheet, and the block moving on a key press.
source "$(dirname "$0")/lib.sh"

write_save "NAF500-1"
start_and_wait
start_new_game
play=$(shot play)

has_text() { at_least "$(white_share "$@")" 0.02; }
check "level name at the top left" has_text "$play" 10 5 250 40
check "level number at the top right" has_text "$play" 895 5 60 50
check "help line at the bottom" has_text "$play" 450 612 500 26
check "no menu title any more" ! has_text "$play" 80 40 400 90

# Level 1's first row of walls (row 8, columns 10..19) and its floors (row 9 from column
# 11): the screen shows the sheet's own pictures for codes 0 and 6.
sheet="$RES/tileset.png"
same_as_sheet() {  # same_as_sheet column row code
    local dx dy
    for dx in 6 16 26; do
        for dy in 6 16 26; do
            pixel_near "$(pixel "$play" $(($1 * 32 + dx)) $(($2 * 32 + dy)))" \
                $(sheet_pixel "$sheet" "$3" "$dx" "$dy") 3 || return 1
        done
    done
}
check "wall cell drawn from the sheet" same_as_sheet 12 8 0
check "floor cell drawn from the sheet" same_as_sheet 14 9 6

# The block starts on column 10; right (D on AZERTY) puts it on column 11.
grey_block() {
    local -a c
    read -r -a c <<<"$1"
    [ "${c[0]}" -eq "${c[1]}" ] && [ "${c[1]}" -eq "${c[2]}" ] && [ "${c[0]}" -ge 150 ]
}
check "block on its start cell" grey_block "$(pixel "$play" $((10 * 32 + 16)) $((9 * 32 + 16)))"
press d
block_moved() { grey_block "$(pixel "$1" $((11 * 32 + 16)) $((9 * 32 + 16)))"; }
moved=$(shot_when 5 moved block_moved) || true  # checked below
check "block one cell right after D" grey_block "$(pixel "$moved" $((11 * 32 + 16)) $((9 * 32 + 16)))"

close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
