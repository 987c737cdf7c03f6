#!/usr/bin/env bash
# The aids as a player meets them on level 1: five steps right strand the two floors below
# the row, the dead-end notice shows within a second, Backspace takes the step back and the
# notice goes, and the rest of a solution finishes the level so that level 2 starts. The
# notice is an extra: without it the lost level shows nothing until H asks.
source "$(dirname "$0")/lib.sh"

write_save "NAF500-1"
enable_extras dead-end-notice
start_and_wait
start_new_game

# The notice is yellow on a dark band above the help line.
notice=(450 584 500 28)
yellow_share() {
    convert "$1" -crop "${notice[2]}x${notice[3]}+$((WIN_X + notice[0]))+$((WIN_Y + notice[1]))" \
        +repage -fx 'r > 0.8 && g > 0.6 && b < 0.45' -format '%[fx:mean]' info:
}
notice_in() { at_least "$(yellow_share "$1")" 0.03; }
notice_shown() { notice_in "$(shot notice)"; }
notice_gone() { ! notice_in "$(shot gone)"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

number=(880 5 75 50)
number_crop() {
    convert "$1" -crop "${number[2]}x${number[3]}+$((WIN_X + number[0]))+$((WIN_Y + number[1]))" "$2"
}
number_crop "$(shot level1)" "$WORK/number-1.png"

press Right Right Right Right
check "no notice while the level can still be won" notice_gone
pressed=$(now_ms)
xdotool key Right
seen=""
for _ in $(seq 30); do
    taken=$(now_ms)
    if notice_shown; then
        seen=$((taken - pressed))
        break
    fi
done
check "the dead-end notice showed" [ -n "$seen" ]
check "the notice showed within a second (screenshot taken ${seen} ms after the key)" [ "$seen" -le 1000 ]

press BackSpace
check "Backspace removes the notice" wait_until 3 notice_gone

# Back on column 14: the rest of the stored solution (D R U R R R R) finishes level 1.
press Down Right Up Right Right Right
press_through_fade Right 10 || fail "no completion fade after the solution's last move"
number_changed() {  # the level number in the shot differs from level 1's by more than 20 pixels
    local changed
    number_crop "$1" "$WORK/number-2.png"
    changed=$(compare -metric AE "$WORK/number-1.png" "$WORK/number-2.png" null: 2>&1 || true)
    [ "${changed%% *}" -gt 20 ]
}
shot_when 5 level2 number_changed >/dev/null || true  # checked below, on the same crop
changed=$(compare -metric AE "$WORK/number-1.png" "$WORK/number-2.png" null: 2>&1 || true)
check "level 2 started: the level number changed ($changed pixels)" [ "${changed%% *}" -gt 20 ]
check "no notice on the new level" notice_gone

close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]

# A new player (the notice's extra off): the lost level says nothing by itself, and H
# answers with the notice.
rm -f "$EXTRAS"
write_save "NAF500-1"
start_and_wait
start_new_game
press Right Right Right Right Right
check "no notice unasked on the lost level" holds_for 2 notice_gone
press h
check "H on the lost level shows the notice" wait_until 3 notice_shown
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
