#!/usr/bin/env bash
# Levels without a name line are listed under their file names, whatever the names hold: a
# tab, spaces alone, Latin-1 bytes, an emoji. Each line shows something in its name column
# (what the font cannot draw is marked), never a blank line.
source "$(dirname "$0")/lib.sh"

write_save "NAF5005"  # step 5: one pixel per scene unit
rm -rf "$RES/levels"  # the sample pack: only the files below
mkdir -p "$RES/levels"
level_text() {
    for row in $(seq 0 19); do
        case $row in
            8 | 10) echo "..........####................" ;;
            9) echo "..........#So#................" ;;
            *) echo ".............................." ;;
        esac
    done
}
# In file-name order, as the list shows them.
names=($'\t' '   ' $'\xE9t\xE9' $'\xF0\x9F\x98\x80')
for name in "${names[@]}"; do level_text >"$RES/levels/$name.lvl"; done
start_and_wait

menu_shown() { at_least "$(white_share "$(shot)" 80 50 420 60)" 0.05; }
list_shown() { [ "$(pixel_now 5 5)" = "10 10 20" ] && [ "$(pixel_now 29 300)" = "170 170 180" ]; }
# Share of bright pixels (white or the picked line's yellow) in a line's name column, left
# of where a record or a problem would start.
name_ink() {  # name_ink shot line
    convert "$1" -crop "340x30+$((WIN_X + 84))+$((WIN_Y + 116 + 38 * $2 + 4))" +repage -channel R -separate +channel \
        -threshold 60% -format '%[fx:mean]' info:
}

check "the menu first" wait_until 10 menu_shown
check "F2 shows the custom levels" press_until 10 F2 list_shown
picture=$(shot)
for line in 0 1 2 3; do
    check "line $line shows a name, ink $(name_ink "$picture" "$line")" at_least "$(name_ink "$picture" "$line")" 0.003
done
check "nothing below the last line" [ "$(name_ink "$picture" 4)" = 0 ]
close_game
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
