#!/usr/bin/env bash
# Level 1 played in its shortest solution is in the records file the moment its fade
# shows: a SIGKILL then keeps it. The next runs' level selection shows the level's name,
# "solved in N moves (best possible: P)" and a star, in French and in English, and
# "not solved yet" without a star for the level after it.
source "$(dirname "$0")/lib.sh"

RECORDS="$RES/records.sav"
solution=$(stored_solution 0)
[ -n "$solution" ] || fail "no stored solution for level 1"

write_save "NAF500-1"
start_and_wait
press Return

# The star is the only yellow thing near the record line.
star_share() {
    convert "$1" -crop "480x40+$((WIN_X + 480))+$((WIN_Y + 124))" +repage \
        -fx 'r > 0.8 && g > 0.6 && b < 0.4 ? 1 : 0' -format '%[fx:mean]' info:
}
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

# The selection of a run that reached level 2: level 1 with its record, level 2 without.
# Asked of the shots of a few seconds, so a slow frame on a busy machine is not a failure.
expect_record() {  # expect_record name level-name record-line star(yes|no)
    local file
    want_name=$(font_width 30 "$2")
    want_record=$(font_width 24 "$3")
    file=$(shot_when 8 "$1" record_shown "$4") && return 0
    fail "expected \"$2\" / \"$3\" / star $4; saw name $(text_width "$file" 0 88 960 34) px (font $want_name), record $(text_width "$file" 0 124 960 34) px (font $want_record), star $(star_share "$file")"
}
record_shown() {  # record_shown star(yes|no) shot, against want_name and want_record
    local file=$2
    near "$(text_width "$file" 0 88 960 34)" "$want_name" 6 &&
        near "$(text_width "$file" 0 124 960 34)" "$want_record" 6 &&
        { [ "$1" = yes ] && at_least "$(star_share "$file")" 0.01 ||
            { [ "$1" = no ] && at_most "$(star_share "$file")" 0.001; }; }
}

for language in F E; do
    write_save "NA${language}5001"
    start_game
    wait_for_window
    press Down Return  # the selection, on level 2: expect_record waits for it
    if [ "$language" = F ]; then
        expect_record level2-fr "Seconds pas" "Pas encore résolu" no
        press Left
        expect_record level1-fr "Premier pas" "Résolu en $moves coups (meilleur possible : $moves)" yes
    else
        expect_record level2-en "Seconds pas" "Not solved yet" no
        press Left
        expect_record level1-en "Premiers pas" "Solved in $moves moves (best possible: $moves)" yes
    fi
    close_game
    check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
done
check "the records are kept" grep -qx "level 0 $moves" "$RECORDS"
log "passed"
