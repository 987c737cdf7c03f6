#!/usr/bin/env bash
# The menu with the mouse, in a 600 x 400 window (the scene at 0.625, so every place goes
# through the window's view): the entry under the pointer takes the bar at its usual
# place, Continue stays out of reach without progress, the pointer beside the entries
# changes nothing, a left click on an option flips it as Return does, and a click on Quit
# ends the game with status 0 and the options saved.
source "$(dirname "$0")/lib.sh"

write_save "NAF200-1"  # step 2: 600 x 400; no progress
start_and_wait
check "a 600 x 400 window, got $(window_size)" [ "$(window_size)" = "600 400" ]

# Scene units to window pixels at 600 x 400.
px() { echo $(($1 * 5 / 8)); }
entry_y() { px $((126 + 64 * $1 + 32)); }  # the middle of entry n's bar
bar_on() {  # bar_on entry shot: the bar (orange) crosses entry n and no other of 1..6
    local entry
    for entry in 1 2 3 4 5 6; do
        if [ "$entry" -eq "$1" ]; then
            orange "$(pixel "$2" "$(px 437)" "$(entry_y "$entry")")" || return 1
        else
            ! orange "$(pixel "$2" "$(px 437)" "$(entry_y "$entry")")" || return 1
        fi
    done
}
bar_at_place() {  # bar_at_place entry shot: its top edge where Up and Down put it
    local top=$((126 + 64 * $1))
    orange "$(pixel "$2" "$(px 437)" "$(px $((top + 3)))")" &&
        ! orange "$(pixel "$2" "$(px 437)" "$(px $((top - 3)))")"
}
x_on_entries=$(px 300)

check "the bar starts on New game" bar_on 1 "$(shot start)"

xdotool mousemove --window "$WINDOW" "$x_on_entries" "$(entry_y 4)"
hovered=$(shot_when 5 hover-4 bar_on 4) || fail "the pointer over entry 4 did not highlight it"
check "the bar stands at its place for entry 4" bar_at_place 4 "$hovered"

xdotool mousemove --window "$WINDOW" "$x_on_entries" "$(entry_y 2)"
shot_when 5 hover-2 bar_on 2 >/dev/null || fail "the pointer over entry 2 did not highlight it"

# Continue is hidden without progress; beside the bar is no entry. Each move is read by the
# game and two frames are shown after the last before the screenshot.
point_at "$x_on_entries" "$(entry_y 0)"
point_at "$(px 800)" "$(entry_y 5)"
check "neither hidden Continue nor the place beside the entries moves the bar" bar_on 2 "$(shot beside)"

# Keys still move the bar from where the pointer put it.
press Down
check "Down after the pointer: entry 3" wait_until 3 bar_on 3 "$(shot down)"

# Each click read at rest, so that none falls into the input cool-down of the one before.
click 1 "$x_on_entries" "$(entry_y 2)"  # colours
click 3 "$x_on_entries" "$(entry_y 4)"  # a right click: the bar moves, nothing flips
click 1 "$x_on_entries" "$(entry_y 3)"  # keyboard
click 1 "$x_on_entries" "$(entry_y 6)"  # Quit
wait_exit 15
check "status 0 after a click on Quit, got $STATUS" [ "$STATUS" -eq 0 ]
check "the clicked options saved, got '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "AQF200-1" ]
log "passed"
