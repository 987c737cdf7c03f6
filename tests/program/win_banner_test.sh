#!/usr/bin/env bash
# The moment a level is won: level 1 finished in its par (11 moves), and as level 2 opens a
# banner says so with a star, in the player's language, then goes after about two seconds.
# The banner is short-lived and screenshots are slow on a busy machine, so a probe reads the
# row through the middle of its line, in one capture per round, from before the last move.
source "$(dirname "$0")/lib.sh"

write_save "NAF500-1"
enable_extras win-banner
start_and_wait
start_new_game

# The middle of the banner's line (size 26, from y 484), then of the line a beaten record
# would add below it.
row=()
for x in $(seq 150 2 810); do row+=("$x" 497); done
for x in $(seq 150 2 810); do row+=("$x" 531); done
half=$(( ${#row[@]} / 4 ))  # points per row
samples="$WORK/banner-probe.txt"

solution=$(stored_solution 0)
play_letters "${solution:0:${#solution}-1}"
probe 12000 "${row[@]}" >"$samples" &
prober=$!
wait_until 5 test -s "$samples" || fail "the probe did not start"
press "$(arrow_key "${solution: -1}")"
wait "$prober" || [ $? -eq 143 ] || fail "the probe failed"

# Per round: the time, the white extent of the first row (first and last white x), the
# gold pixels (the star, (255, 200, 40)) and the white of the second row. Prints:
# shown_ms gone_ms width gold second, of the first round with the line and the first one
# after it without.
read -r shown gone width gold second < <(awk -v half="$half" '
    {
        white = 0; goldn = 0; first = -1; last = -1; below = 0
        for (i = 0; 2 + 3 * i + 2 <= NF; i++) {
            r = $(2 + 3 * i); g = $(3 + 3 * i); b = $(4 + 3 * i)
            isWhite = r >= 240 && g >= 240 && b >= 240
            if (i >= half) { below += isWhite; continue }
            if (isWhite) { white++; if (first < 0) first = i; last = i }
            else if (r >= 240 && g >= 170 && g <= 225 && b <= 80) goldn++
        }
        if (!seen && white >= 30) { seen = 1; shown = $1; width = (last - first) * 2; gold = goldn; second = below; next }
        if (seen && white == 0) { print shown, $1, width, gold, second; found = 1; exit }
    }
    END { if (!found) print (seen ? shown : -1), -1, (seen ? width : 0), (seen ? gold : 0), (seen ? second : 0) }' "$samples")

check "the banner shows as level 2 opens" [ "$shown" -ge 0 ]
want=$(font_width 26 "Niveau 1 résolu en 11 coups (par 11)")
# The font's width of a line and the game's differ by a few pixels a letter (their
# rounding of advances), so widths are compared within a twelfth.
check "it reads \"Niveau 1 résolu en 11 coups (par 11)\" (width $width, the font gives $want)" \
    near "$width" "$want" $((want / 12))
check "a star for the par ($gold gold pixels)" [ "$gold" -ge 2 ]
check "no record beaten on a first finish: no second line" [ "$second" -eq 0 ]
about_two_seconds() { [ "$gone" -gt 0 ] && [ $((gone - shown)) -ge 1500 ] && [ $((gone - shown)) -le 3500 ]; }
check "it goes after about two seconds (shown at $shown ms, gone at $gone ms)" about_two_seconds
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
