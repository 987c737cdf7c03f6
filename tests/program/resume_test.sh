#!/usr/bin/env bash
# Escape leaves a level for the menu with the level kept beneath it; Continue takes it up
# again as it was left, without reloading it; the save then names the level left.
source "$(dirname "$0")/lib.sh"

write_save "NAF500-1"  # step 5: one pixel per scene unit
start_and_wait

cell_pixel() { pixel "$1" $(($2 * 32 + 16)) $(($3 * 32 + 16)); }
title_share() { white_share "$1" 80 50 420 60; }  # below the level name

start_new_game  # the first level, block on (10, 9), floor to its right
fresh=$(shot fresh)
# The cells left crumble into walls: each shows the sheet's wall picture (code 0).
sheet="$RES/tileset.png"
is_wall() {  # is_wall column row shot
    local dx dy
    for dx in 6 26; do
        for dy in 6 26; do
            pixel_near "$(pixel "$3" $(($1 * 32 + dx)) $(($2 * 32 + dy)))" \
                $(sheet_pixel "$sheet" 0 "$dx" "$dy") 3 || return 1
        done
    done
}
crumbled() { is_wall 10 9 "$1" && is_wall 11 9 "$1"; }
press Right Right
before=$(shot_when 10 before crumbled) || fail "the two cells left did not crumble into walls"
check "the cell left has changed since the load" \
    ! pixel_near "$(cell_pixel "$fresh" 10 9)" $(cell_pixel "$before" 10 9) 8

press Escape
menu_shown() { at_least "$(title_share "$1")" 0.05; }
menu=$(shot_when 5 menu menu_shown) || true  # the check below says what showed
check "the menu shows after Escape" at_least "$(title_share "$menu")" 0.05
check "no menu title during play" at_most "$(title_share "$before")" 0.01

# The bar's first orange row at x 300: after Escape the bar sits one unit higher than
# where the arrow keys put it for the same entry.
bar_top() {
    local y
    for y in $(seq 118 140); do
        pixel_near "$(pixel "$1" 300 "$y")" 253 126 0 40 && { echo "$y"; return; }
    done
    echo 0
}
left_top=$(bar_top "$menu")
press Down Up
bar_at() { [ "$(bar_top "$2")" -eq "$1" ]; }  # bar_at top shot
moved=$(shot_when 5 menu-moved bar_at $((left_top + 1))) || true  # checked below
moved_top=$(bar_top "$moved")
check "bar one unit higher after Escape ($left_top) than after Down, Up ($moved_top)" \
    [ "$left_top" -gt 0 -a "$moved_top" -eq "$((left_top + 1))" ]

press Return  # Continue: the cursor is back on it
menu_gone() { at_most "$(title_share "$1")" 0.01; }
after=$(shot_when 5 after menu_gone) || true  # checked below
check "the menu is gone after Continue" at_most "$(title_share "$after")" 0.01
for cell in "10 9" "11 9" "13 9" "14 10"; do
    read -r column row <<<"$cell"
    check "cell ($column, $row) as it was left" \
        pixel_near "$(cell_pixel "$before" "$column" "$row")" $(cell_pixel "$after" "$column" "$row") 8
done
# The level's own cells, the block's cell aside (it pulses): unchanged by the visit to the
# menu, where a reload would have put back the floor the block crossed.
level_area() {  # columns 9..20, rows 8..11, with the block's cell (12, 9) masked
    convert "$1" -crop "384x128+$((WIN_X + 288))+$((WIN_Y + 256))" +repage \
        -fill black -draw "rectangle 96,32 127,63" "$2"
}
changed() { compare -metric AE -fuzz 12% "$1" "$2" null: 2>&1 || true; }
level_area "$fresh" "$WORK/fresh-area.png"
level_area "$before" "$WORK/before-area.png"
level_area "$after" "$WORK/after-area.png"
across_menu=$(changed "$WORK/before-area.png" "$WORK/after-area.png")
since_load=$(changed "$WORK/fresh-area.png" "$WORK/before-area.png")
log "level pixels changed: $since_load since the load, $across_menu across the menu"
check "the two moves changed the level (two cells crumbled)" at_least "$since_load" 1500
# The background's twinkles change a few dozen pixels; a reload would change two cells.
check "the level came back as it was left" at_most "$across_menu" 500

press Right  # play goes on from where the block was
moved_on() { ! pixel_near "$(cell_pixel "$after" 13 9)" $(cell_pixel "$1" 13 9) 8; }
moved=$(shot_when 5 moved moved_on) || true  # checked below
check "the block moved on after Continue" \
    ! pixel_near "$(cell_pixel "$after" 13 9)" $(cell_pixel "$moved" 13 9) 8

close_game
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "the level left is saved, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "NAF5000" ]
log "passed"
