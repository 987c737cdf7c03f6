#!/usr/bin/env bash
# On the ice rink (level 20) after Down, Down the level can still be won, but only by a
# way far off its stored solution: H must still show the hint's arrow, within 1.5 s.
source "$(dirname "$0")/lib.sh"

# Progress 19 reached: Escape in the menu plays on at level 20.
write_save "NAF5019"
start_and_wait
press_until 20 Escape in_play || fail "Escape did not start level 20"

# The centre of every cell inside the rink's walls, where the arrow would stand beside the
# block (no background cell: its twinkle would count as a change).
cells=()
for row in $(seq 8 16); do
    for column in $(seq 4 21); do cells+=($((column * 32 + 16)) $((row * 32 + 16))); done
done
# The arrow's yellow (255, 214, 64), which no tile of the rink comes near.
yellow_rounds() {  # prints the probe time of every round that shows the arrow's yellow
    awk '{ for (i = 2; i + 2 <= NF; i += 3)
               if ($i > 220 && $(i + 1) > 180 && $(i + 1) < 240 && $(i + 2) < 110) { print $1; break } }' "$1"
}

# Each key once the one before has played out: press returns once both slides have ended
# (the game at rest) and two frames showed the board after them. H then goes out once the
# aids have also answered their own question about the last move (can it still be won?).
press Down Down
report_until 20 aids_idle || fail "the aids still searched 20 s after Down, Down"
probe 0 "${cells[@]}" >"$WORK/before.txt"
check "no arrow before H" [ -z "$(yellow_rounds "$WORK/before.txt")" ]

samples="$WORK/hint.txt"
probe 4000 "${cells[@]}" >"$samples" &
prober=$!
wait_until 5 test -s "$samples" || fail "the screen probe did not start"
# The probe's clock as H goes out: its last round so far.
pressed=$(tail -n 1 "$samples" | cut -d' ' -f1)
xdotool key h
wait "$prober" || fail "the screen probe failed"
first=$(yellow_rounds "$samples" | head -n 1)
check "H showed the hint's arrow" [ -n "$first" ]
log "the arrow showed $((first - pressed)) ms after H"
check "the arrow showed within 1.5 s (after $((first - pressed)) ms)" [ $((first - pressed)) -le 1500 ]

close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
