#!/usr/bin/env bash
# F1 on level 24 (ice, a key and a door) lays the legend over the board: the block first,
# then one row per kind of tile on it, each with its picture from the tile sheet in use
# (both colour sets). The next key only closes it: the block stays where it was.
source "$(dirname "$0")/lib.sh"

# Level 24's kinds in the legend's order, after the block's row: floor, ice, key A, door A.
codes=(6 86 80 67)
first_kind_row=1
row_top() { echo $((156 + 44 * $1)); }

# The picture of row `row` is the sheet's picture of `code`: at most a few pixels differ.
row_shows() {  # row_shows shot sheet row code
    local columns differing
    columns=$(($(identify -format '%w' "$2") / 32))
    differing=$(compare -metric AE -fuzz 2% \
        "$1[32x32+$((WIN_X + 70))+$((WIN_Y + $(row_top "$3")))]" \
        "$2[32x32+$(($4 % columns * 32))+$(($4 / columns * 32))]" null: 2>&1 || true)
    [ "${differing%% *}" -le 8 ] 2>/dev/null
}
grey_block() {
    local -a c
    read -r -a c <<<"$1"
    [ "${c[0]}" -eq "${c[1]}" ] && [ "${c[1]}" -eq "${c[2]}" ] && [ "${c[0]}" -ge 150 ]
}
block_pixel() { pixel "$1" $((5 * 32 + 16)) $((13 * 32 + 16)); }  # level 24 starts on (5, 13)
selection_title=$(font_width 50 "Selection du niveau : 24")
# The game and ImageMagick round the font's advances apart by up to 8 pixels here.
selection_on_24() { near "$(text_width "$1" 200 25 580 60)" "$selection_title" 8; }
block_on_start() { grey_block "$(block_pixel "$1")"; }
legend_row0() { row_shows "$1" "$sheet" "$first_kind_row" "${codes[0]}"; }
legend_closed() { at_most "$(white_share "$1" 70 102 500 35)" 0.001; }

for colours in N A; do
    [ "$colours" = N ] && sheet="$RES/tileset.png" || sheet="$RES/tilesetAlt.png"
    fresh_ressources
    write_save "${colours}AF5023"  # step 5; the selection opens on level 24
    start_and_wait
    # Return lands only once the cool-down of the key before is over: pressed until it shows.
    press Down
    selection_open() { selection_on_24 "$(shot selection)"; }
    press_until 20 Return selection_open || fail "$colours: no selection on level 24"
    level_shown() { local file; file=$(shot play); block_on_start "$file" && ! selection_on_24 "$file"; }
    press_until 20 Return level_shown || true  # checked below
    play=$(shot_when 5 play block_on_start) || true
    check "the block on its start cell" grey_block "$(block_pixel "$play")"

    # A key at the level's very start can fall into its input cool-down: F1 again then.
    legend_opened() { legend_row0 "$(shot "legend-$colours")"; }
    press_until 10 F1 legend_opened || true  # checked below
    legend=$(shot_when 5 "legend-$colours" legend_row0) || true
    check "$colours: row 0 shows the block" at_least "$(white_share "$legend" 72 "$(($(row_top 0) + 2))" 26 26)" 0.95
    for kind in 0 1 2 3; do
        row=$((kind + first_kind_row))
        check "$colours: row $row shows the picture of code ${codes[kind]}" \
            row_shows "$legend" "$sheet" "$row" "${codes[kind]}"
    done
    for row in 0 1 2 3 4; do
        check "$colours: row $row has its line" at_least "$(white_share "$legend" 118 "$(row_top "$row")" 500 32)" 0.05
    done
    check "$colours: no sixth row" at_most "$(white_share "$legend" 70 "$(row_top 5)" 700 32)" 0.001
    check "$colours: the title" at_least "$(white_share "$legend" 70 102 500 35)" 0.05

    press Right
    closed=$(shot_when 5 "closed-$colours" legend_closed) || true  # checked below
    check "$colours: any key closes the legend" at_most "$(white_share "$closed" 70 102 500 35)" 0.001
    check "$colours: the closing key did not move the block" grey_block "$(block_pixel "$closed")"
    close_game
    check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
done
log "passed"
