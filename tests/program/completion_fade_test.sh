#!/usr/bin/env bash
# K ends level 1 through the completion fade: the board darkens frame by frame while the
# level name drawn above the fade stays white; then level 2 follows.
source "$(dirname "$0")/lib.sh"

write_save "NAF500-1"
start_and_wait
start_new_game
play=$(shot play)

# A floor cell of level 1 the block never visits, and a white pixel of the level name.
floor_x=$((17 * 32 + 16))
floor_y=$((9 * 32 + 16))
read -r text_x text_y < <(first_white_pixel "$play" 10 5 250 40)
[ -n "${text_y:-}" ] || fail "no white pixel in the level name"
read -r fr fg fb <<<"$(pixel "$play" $floor_x $floor_y)"
floor_light=$((fr + fg + fb))
[ "$floor_light" -ge 60 ] || fail "floor too dark to see a fade ($floor_light)"

probe 4000 $floor_x $floor_y "$text_x" "$text_y" >"$WORK/fade.txt" &
prober=$!
floor_darkened() { awk -v light="$floor_light" '$2 + $3 + $4 < 0.9 * light { found = 1; exit } END { exit !found }' "$WORK/fade.txt"; }
check "K starts the fade" press_until 3 k floor_darkened
wait "$prober" || fail "the screen probe failed"

# The fade multiplies the floor's colour by less and less: count the rounds showing the
# floor darkened (a colour proportional to it, below 90 %), checking that the text pixel is
# white in each. The board of level 2 then ends the count.
read -r dark_rounds grey_text steps < <(awk -v fr="$fr" -v fg="$fg" -v fb="$fb" '
    function near(a, b) { return a - b <= 3 && b - a <= 3 }
    {
        k = ($2 + $3 + $4) / (fr + fg + fb)
        darker = k < 0.9 && near($2, k * fr) && near($3, k * fg) && near($4, k * fb)
    }
    seen && !darker && !(near($2, fr) && near($3, fg) && near($4, fb)) { exit }
    darker {
        seen = 1; dark++
        if ($5 < 250 || $6 < 250 || $7 < 250) grey++
        if ($2 != last) steps++
        last = $2
    }
    END { print dark + 0, grey + 0, steps + 0 }' "$WORK/fade.txt")
check "the fade darkens the board ($dark_rounds rounds)" [ "$dark_rounds" -ge 3 ]
check "the fade darkens in several steps ($steps)" [ "$steps" -ge 3 ]
check "the level name stays white over the fade ($grey_text grey rounds)" [ "$grey_text" -eq 0 ]

floor_changed() { ! pixel_near "$(pixel_now $floor_x $floor_y)" $fr $fg $fb 3; }
check "level 2 loaded: the floor cell changed" wait_until 5 floor_changed
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "progress saved after the level, got $(cat "$SAVE")" [ "$(cut -c5- "$SAVE")" != "00-1" ]
log "passed"
