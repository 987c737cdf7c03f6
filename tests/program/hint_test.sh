#!/usr/bin/env bash
# The hint where it used to stay silent: on the ice rink (level 20) after Down, Down the
# shortest way is 23 moves long, and H must still show its arrow, within a second and a half.
source "$(dirname "$0")/lib.sh"

write_save "NAF5019"  # step 5: one pixel per scene unit; the selection opens on level 20
start_and_wait
press Down Return
sleep 0.6
press Return
check "the ice rink is in play" wait_until 10 in_play
sleep 1.2  # the start cell has crumbled under the block
press Down
sleep 1
press Down
sleep 1.5  # both slides have come to rest

# The arrow is yellow: count its pixels over the whole board, before and after H.
yellow_pixels() {
    convert "$1" -crop "960x576+$WIN_X+$WIN_Y" +repage -fx 'r > 0.8 && g > 0.6 && b < 0.45' \
        -format '%[fx:mean * w * h]' info: | cut -d. -f1
}
before=$(yellow_pixels "$(shot before)")
pressed=$(now_ms)
xdotool key h
seen=""
while [ $(($(now_ms) - pressed)) -le 3000 ]; do
    taken=$(now_ms)
    file=$(shot hint)
    if [ $(($(yellow_pixels "$file") - before)) -ge 150 ]; then
        seen=$((taken - pressed))
        break
    fi
done
check "a hint showed after H" [ -n "$seen" ]
check "the hint showed within 1.5 s (screenshot taken ${seen} ms after the key)" [ "$seen" -le 1500 ]

close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
