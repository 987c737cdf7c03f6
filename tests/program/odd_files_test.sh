#!/usr/bin/env bash
# A directory or a FIFO in place of a game file counts as a missing file: a needed file
# ends the game with status 255 and one line naming it, an optional one is done without,
# and the save reads as no save. Nothing hangs.
source "$(dirname "$0")/lib.sh"

start_display

# file, and whether the game can run without it
cases=(
    "Pickup.wav needed"
    "BlipSelect.wav needed"
    "music.wav needed"
    "tileset.png needed"
    "tilesetAlt.png needed"  # the save below asks for the alternative colours
    "FORCEDSQUARE.ttf optional"
    "menu.png optional"
    "icon.png optional"
    "save.sav optional"
    "records.sav optional"
)
for case in "${cases[@]}"; do
    read -r file kind <<<"$case"
    for odd in directory fifo; do
        fresh_ressources
        what="$file as a $odd"
        [ "$file" = save.sav ] || write_save "AAF500-1"
        rm -f "$RES/$file"
        if [ "$odd" = directory ]; then mkdir "$RES/$file"; else mkfifo "$RES/$file"; fi
        start_game
        if [ "$kind" = needed ]; then
            # Well within this, however busy the machine: the libraries' own start-up
            # (OpenGL, OpenAL) takes a second or two at worst before the game can say no.
            wait_exit 10
            check "$what: status 255, got $STATUS" [ "$STATUS" -eq 255 ]
            check "$what: one line names it" grep -q "^velmora: ./Ressources/$file: not a regular file" "$WORK/game.log"
        else
            wait_for_window
            if [ "$file" = save.sav ]; then
                check "$what: no save, the first window size, got $(window_size)" [ "$(window_size)" = "480 320" ]
            fi
            close_game
            check "$what: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
        fi
        log "$what: as a missing file"
    done
done
log "passed"
