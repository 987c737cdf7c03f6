#!/usr/bin/env bash
# Level 1 played in its shortest solution is in the records file the moment its fade
# shows: a SIGKILL then keeps it. The next runs' level selection draws only its title,
# level and arrows (no name, record or star under its title); Tab opens the records
# overview, which lists level 1 with its name, its record, its par and a star, and level 2
# with its name, no record and no star, in French and in English; Tab or Escape closes it.
source "$(dirname "$0")/lib.sh"

RECORDS="$RES/records.sav"
solution=$(stored_solution 0)
[ -n "$solution" ] || fail "no stored solution for level 1"

write_save "NAF500-1"
enable_extras moves-counter
start_and_wait
press Return

moves_width() { text_width "$1" 760 48 195 32; }
counter_reads() { near "$(moves_width "$2")" "$(font_width 24 "$1")" 4; }  # counter_reads text shot

start=$(shot_when 10 start counter_reads "Coups : 0") || true  # checked below
check "moves counter at 0 under the level number" near "$(moves_width "$start")" "$(font_width 24 "Coups : 0")" 4
play_letters "${solution:0:2}"
two=$(shot_when 5 two counter_reads "Coups : 2") || true  # checked below
check "moves counter at 2" near "$(moves_width "$two")" "$(font_width 24 "Coups : 2")" 4
play_letters "${solution:2:${#solution}-3}"
press_until_fade "$(arrow_key "${solution: -1}")" 10 || fail "no completion fade after the solution"
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""

moves=${#solution}  # level 1 has no teleporter: every letter is a counted move
check "the record survived the kill: $(cat "$RECORDS" 2>/dev/null | tr '\n' '|')" \
    grep -qx "level 0 $moves" "$RECORDS"
par2=$(stored_solution 1)
par2=${#par2}  # nor has level 2

# The overview's rows (render/panels/records_panel.cpp): row i from y 126 + 42 i, 42 high; the
# name from x 118, the record's right edge at 760, par's at 850, the star at x 888. The
# level the selection shows is picked out in yellow, the others are white: widths are
# measured over light pixels of either colour.
row_top() { echo $((126 + 42 * $1)); }
light_width() {  # light_width shot x y w h
    convert "$1" -crop "${4}x${5}+$((WIN_X + $2))+$((WIN_Y + $3))" +repage \
        -fx 'r > 0.85 && g > 0.75 ? 1 : 0' -trim -format '%w' info:
}
star_share() {  # star_share shot row: the star is the only yellow thing in its column
    convert "$1" -crop "36x42+$((WIN_X + 870))+$((WIN_Y + $(row_top "$2")))" +repage \
        -fx 'r > 0.8 && g > 0.6 && b < 0.4 ? 1 : 0' -format '%[fx:mean]' info:
}
# At the rows' size the game's letters come out about 5 % narrower than ImageMagick's
# (hinting): widths agree within 7 % and 2 pixels.
near_share() {  # near_share measured expected
    awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= b * 0.07 + 2) }'
}
row_reads() {  # row_reads shot row name record par star(yes|no)
    local file=$1 top
    top=$(row_top "$2")
    near_share "$(light_width "$file" 110 "$top" 560 42)" "$(font_width 26 "$3")" &&
        near_share "$(light_width "$file" 600 "$top" 164 42)" "$(font_width 26 "$4")" &&
        near_share "$(light_width "$file" 770 "$top" 84 42)" "$(font_width 26 "$5")" &&
        { [ "$6" = yes ] && at_least "$(star_share "$file" "$2")" 0.05 ||
            { [ "$6" = no ] && at_most "$(star_share "$file" "$2")" 0.001; }; }
}
overview_reads() {  # overview_reads level1-name level2-name shot
    row_reads "$3" 0 "$1" "$moves" "$moves" yes && row_reads "$3" 1 "$2" "-" "$par2" no
}
# The selection alone: its title, and nothing under it where the name and record were. The
# title's crop ends at 765, short of the right arrow, which bobs in to 770.
selection_alone() {  # selection_alone title shot
    near "$(text_width "$2" 200 25 565 60)" "$(font_width 50 "$1")" 8 &&
        at_most "$(white_share "$2" 180 88 600 70)" 0.002
}

for language in F E; do
    write_save "NA${language}5001"
    start_game
    wait_for_window
    press Down Return  # the selection, on level 2
    alone=$(shot_when 8 "alone-$language" selection_alone "Selection du niveau : 02") ||
        fail "the selection shows more than its title: $alone"
    press Tab
    if [ "$language" = F ]; then
        names=("Premier pas" "Seconds pas")
    else
        names=("Premiers pas" "Seconds pas")
    fi
    open=$(shot_when 8 "overview-$language" overview_reads "${names[@]}") ||
        fail "the overview does not read level 1: ${names[0]} $moves $moves star, level 2: ${names[1]} - $par2 (shot $open)"
    # Tab closes it, Tab opens it again, Escape closes it: the selection is as it was.
    press Tab
    shot_when 8 "closed-tab-$language" selection_alone "Selection du niveau : 02" >/dev/null ||
        fail "Tab did not close the overview"
    press Tab
    shot_when 8 "again-$language" overview_reads "${names[@]}" >/dev/null || fail "Tab did not open the overview again"
    press Escape
    shot_when 8 "closed-escape-$language" selection_alone "Selection du niveau : 02" >/dev/null ||
        fail "Escape did not close the overview"
    # The selection still works under it: Left steps to level 1.
    press Left
    shot_when 8 "left-$language" selection_alone "Selection du niveau : 01" >/dev/null ||
        fail "the selection did not step left after the overview"
    close_game
    check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
done
check "the records are kept" grep -qx "level 0 $moves" "$RECORDS"
log "passed"
