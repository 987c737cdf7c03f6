#!/usr/bin/env bash
# The editor's tools with real keys and mouse: rows typed with Return under one another, a
# rectangle with Shift + arrows, a selection with a Ctrl-drag copied and pasted, then moved
# with Ctrl + arrows, the whole drawing shifted, a rectangle with a Shift-drag; the file
# saved holds each, and Ctrl+Z takes back the Shift-drag, then the shift, one step each.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"

write_save "NAF5005"  # step 5: one pixel per scene unit
GAME_ARGS=(--edit tools.lvl)
start_and_wait
check "the editor shows" wait_until 10 editor_shown

middle() { echo $(($1 * 32 + 16)); }
# A drag with the left button from cell to cell, `modifier` held throughout.
drag_with() {  # drag_with modifier from-column from-row to-column to-row
    xdotool keydown "$1"
    xdotool mousemove --window "$WINDOW" "$(middle "$2")" "$(middle "$3")" mousedown 1
    xdotool mousemove --window "$WINDOW" "$(middle $((($2 + $4) / 2)))" "$(middle $((($3 + $5) / 2)))"
    xdotool mousemove --window "$WINDOW" "$(middle "$4")" "$(middle "$5")" mouseup 1
    xdotool keyup "$1"
    await_frames 3  # the drag read and drawn
}
grid_row() { tail -n 20 "$WORK/tools.lvl" | sed -n "$(($1 + 1))p"; }
saved_rows() {  # saved_rows pattern-of-row-0 pattern-of-row-1 ...: the saved grid's rows
    local row=0 pattern
    for pattern in "$@"; do
        [[ "$(grid_row "$row")" =~ ^${pattern}$ ]] || return 1
        row=$((row + 1))
    done
}
save_and_check() {  # save_and_check what pattern...
    local what=$1
    shift
    rm -f "$WORK/tools.lvl"
    press ctrl+s
    wait_until 5 test -s "$WORK/tools.lvl" || fail "$what: nothing saved"
    saved_rows "$@" || fail "$what: the saved grid is $(tail -n 20 "$WORK/tools.lvl" | head -n 18 | tr '\n' ' ')"
}

press Down Down Right Right Right  # (3, 3)
for row in '#####' '#Soo#' '#####'; do
    xdotool type --delay 40 "$row"
    press Return
done
press Right Right Right Right Right Right  # (9, 6)
press shift+Right shift+Right shift+Down shift+Down  # walls, the last tile typed
drag_with ctrl 3 3 7 5
press ctrl+c
press Down Down Down Down Down Down Down Down Down Down  # from (3, 3), where the drag began
press ctrl+v ctrl+Right Escape ctrl+Down
drag_with shift 20 3 24 5

D='\.'
save_and_check "the tools' edits" \
    "${D}{30}" "${D}{30}" "${D}{30}" "${D}{20}#####${D}{5}" \
    "${D}{3}#####${D}{12}#####${D}{5}" "${D}{3}#Soo#${D}{12}#####${D}{5}" "${D}{3}#####${D}{22}" \
    "${D}{9}###${D}{18}" "${D}{9}###${D}{18}" "${D}{9}###${D}{18}" "${D}{30}" "${D}{30}" "${D}{30}" "${D}{30}" \
    "${D}{4}#####${D}{21}" "${D}{4}#Soo#${D}{21}" "${D}{4}#####${D}{21}" "${D}{30}"
press ctrl+z
save_and_check "Ctrl+Z takes back the Shift-drag alone" \
    "${D}{30}" "${D}{30}" "${D}{30}" "${D}{30}" "${D}{3}#####${D}{22}" "${D}{3}#Soo#${D}{22}"
press ctrl+z
save_and_check "a second Ctrl+Z takes back the whole shift" \
    "${D}{30}" "${D}{30}" "${D}{30}" "${D}{3}#####${D}{22}" "${D}{3}#Soo#${D}{22}" "${D}{3}#####${D}{22}" \
    "${D}{9}###${D}{18}" "${D}{9}###${D}{18}" "${D}{9}###${D}{18}" "${D}{30}" "${D}{30}" "${D}{30}" "${D}{30}" \
    "${D}{4}#####${D}{21}" "${D}{4}#Soo#${D}{21}" "${D}{4}#####${D}{21}"

close_game
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
