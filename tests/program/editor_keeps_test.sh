#!/usr/bin/env bash
# Ctrl+S keeps the lines of a level file the editor does not own (comments, unknown
# headers) where they stood; what the file held and the editor cannot keep (a 21st row, a
# 31st column, bytes that are no text) is asked about on screen before the first save, and
# the file stays as it was until the player agrees.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"

write_save "NAF5005"
start_display

# Comments and an unknown header survive a save, in their places.
room_level '; by hand\nname: Salle\nauthor: Ada\n' '\n; the end\n' >"$WORK/kept.lvl"
GAME_ARGS=(--edit kept.lvl)
start_game
wait_for_window
check "the editor shows" wait_until 10 editor_shown
xdotool type --delay 30 'x'
press ctrl+s
check "Ctrl+S writes the edit" wait_until 5 grep -q '^x###' "$WORK/kept.lvl"
check "the lines it does not own stay in their places" \
    [ "$(sed -n '1,3p;$p' "$WORK/kept.lvl" | tr '\n' '|')" = "; by hand|name: Salle|author: Ada|; the end|" ]
check "every line but the edited one as it stood" \
    [ "$(diff <(room_level '; by hand\nname: Salle\nauthor: Ada\n' '\n; the end\n') "$WORK/kept.lvl" | grep -c '^[<>]')" -eq 2 ]
close_game
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]

# Each file the editor cannot keep whole: the first Ctrl+S asks and writes nothing; Escape
# keeps the file; Return drops what the question named.
{ printf '\177ELF\2\1\1'; head -c 3000 /dev/zero | tr '\0' '\377'; } | fold -b -w 40 >"$WORK/binary.lvl"
room_level '; one row too many\n' '####\n' >"$WORK/rows.lvl"
room_level '' | sed '3s/$/oo/' >"$WORK/columns.lvl"
for file in rows.lvl columns.lvl binary.lvl; do
    cp "$WORK/$file" "$WORK/$file.before"
    GAME_ARGS=(--edit "$file")
    start_game
    wait_for_window
    check "$file: the editor shows" wait_until 10 editor_shown
    check "$file: Ctrl+S asks first" press_until 10 ctrl+s asks
    shot "$file-question" >/dev/null
    check "$file: nothing written while it asks" cmp -s "$WORK/$file" "$WORK/$file.before"
    not_asking() { ! asks; }
    check "$file: Escape answers no" press_until 10 Escape not_asking
    check "$file: the file as it was" cmp -s "$WORK/$file" "$WORK/$file.before"
    check "$file: Ctrl+S asks again" press_until 10 ctrl+s asks
    press Return
    rewritten() { ! cmp -s "$WORK/$file" "$WORK/$file.before"; }
    check "$file: Return saves" wait_until 5 rewritten
    check "$file: 20 grid rows of 30" [ "$(grep -cx '[^:;]\{30\}' "$WORK/$file")" -eq 20 ]
    close_game
    check "$file: exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
done
check "the comment of a file it could not keep whole is kept" grep -qx '; one row too many' "$WORK/rows.lvl"
log "passed"
