#!/usr/bin/env bash
# A level goes from one game to another through the clipboard: Ctrl+C in the first game's
# editor copies the drawing's code; on the second game's custom-levels screen (another
# folder) Ctrl+V saves it as a file by its name, proves it and says "winnable, par N", and
# a second Ctrl+V adds a number rather than write over the first file. C copies the chosen
# level's code back; a wrong code on the clipboard is refused with its sentence and writes
# nothing.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"
: "${VELMORA_SOLVE:?path of velmora-solve}"

clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
# The custom-levels page: its dark fill and the line picked.
list_shown() { [ "$(pixel_now 5 5)" = "10 10 20" ]; }
menu_shown() { at_least "$(white_share "$(shot)" 80 50 420 60)" 0.05; }
# The note in place of the detail line (grey, not white), measured against the width the
# font gives `text`.
note_says() {  # note_says text
    local width want
    width=$(convert "$(shot note)" -crop "860x26+$((WIN_X + 50))+$((WIN_Y + 544))" +repage -colorspace Gray \
        -threshold 50% -trim -format '%w' info:)
    want=$(font_width 22 "$1")
    near "$width" "$want" $((want / 25))
}

write_save "NQE500-1"  # English, one pixel per scene unit
start_display

# The first game: the editor on a small room that the block wins in one move.
room_level 'name: Un couloir\n' >"$WORK/room.lvl"
code=$("$VELMORA_SOLVE" --code "$WORK/room.lvl")
GAME_ARGS=(--edit room.lvl)
start_and_wait
check "the editor shows" wait_until 10 editor_shown
press ctrl+c
check "Ctrl+C puts the drawing's code on the clipboard" wait_until 5 clipboard_is "$code"
check "and says so in green" wait_until 5 status_is green
first_pid=$GAME_PID
first_window=$WINDOW

# The second game, in a folder of its own, while the first still holds the clipboard.
WORK_FIRST=$WORK
WORK="$WORK/second"
mkdir -p "$WORK"
cp -r "$VELMORA_RESSOURCES" "$WORK/Ressources"
rm -f "$WORK/Ressources/save.sav"
printf 'NQE500-1' >"$WORK/Ressources/save.sav"
LEVELS="$WORK/Ressources/levels"
GAME_ARGS=()
SKIP_WINDOW=$first_window
start_game
wait_for_window
second_pid=$GAME_PID
second_window=$WINDOW
check "the second game's menu" wait_until 10 menu_shown
check "F2 shows its custom levels" press_until 10 F2 list_shown
press ctrl+v
check "Ctrl+V saves the level by its name" wait_until 10 test -f "$LEVELS/Un couloir.lvl"
check "as the level file it stands for" cmp -s "$WORK_FIRST/room.lvl" "$LEVELS/Un couloir.lvl"
check "proven and said so" wait_until 10 note_says "Pasted as Un couloir.lvl: winnable, par 1"
press ctrl+v
check "a second Ctrl+V adds a number" wait_until 10 test -f "$LEVELS/Un couloir-2.lvl"
check "and leaves the first file as it was" cmp -s "$WORK_FIRST/room.lvl" "$LEVELS/Un couloir.lvl"

# The first game closes; the second copies the chosen level (the one pasted last) back.
GAME_PID=$first_pid
WINDOW=$first_window
close_game
check "the first game: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
GAME_PID=$second_pid
WINDOW=$second_window
SKIP_WINDOW=""
xdotool mousemove $((WIN_X + 10)) $((WIN_Y + 10))
press c
check "C copies the chosen level's code" wait_until 5 clipboard_is "$code"
check "and says so" wait_until 5 note_says "The code of Un couloir is on the clipboard"

# A wrong code: its sentence, and no file.
printf '%s' "${code:0:${#code}-1}" | xclip -selection clipboard
press ctrl+v
check "a wrong code is refused with its sentence" \
    wait_until 10 note_says "Not pasted: the level code is damaged: a character is wrong, missing or one too many"
check "and writes nothing" [ "$(ls "$LEVELS" | wc -l)" -eq 3 ]
close_game
check "the second game: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
WORK=$WORK_FIRST
