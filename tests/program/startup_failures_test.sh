#!/usr/bin/env bash
# Start-up with files missing or broken: the sounds, the music and the tile sheets are
# needed (status 255, the shell's view of -1, with one line naming the file and what is
# wrong); the font, the menu picture and the icon are not, and neither is a sound device.
source "$(dirname "$0")/lib.sh"

start_display

# needed: file, how it is spoiled, whether the window shows before the game gives up, and
# the reason the game gives
needed_cases=(
    "music.wav missing no missing"
    "music.wav garbled no not a sound file"
    "Pickup.wav missing no missing"
    "BlipSelect.wav garbled no not a sound file"
    "tileset.png missing yes missing"
    "tileset.png tiny yes narrower than one tile"
    "tilesetAlt.png garbled yes not a picture"
)
for case in "${needed_cases[@]}"; do
    read -r file how window reason <<<"$case"
    fresh_ressources
    # The alternative colours must not save the game: the first sheet is the normal one.
    write_save "AAF100-1"
    case $how in
        missing) rm "$RES/$file" ;;
        garbled) echo "not a sound" >"$RES/$file" ;;
        tiny) convert -size 1x1 xc:white "$RES/$file" ;;
    esac
    watch_windows
    run_to_end 15
    check "$file $how: status 255, got $STATUS" [ "$STATUS" -eq 255 ]
    shown=$(windows_shown)
    if [ "$window" = yes ]; then
        check "$file $how: the window opens before the end" [ "$shown" -ge 1 ]
        check "$file $how: the window closed again" ! find_window
    else
        check "$file $how: no window may open, saw $shown" [ "$shown" -eq 0 ]
    fi
    check "$file $how: nothing saved" [ "$(cat "$SAVE")" = "AAF100-1" ]
    check "$file $how: one line says \"$reason\"" grep -q "^velmora: ./Ressources/$file: $reason" "$WORK/game.log"
    if [ "$file" = tilesetAlt.png ]; then
        check "$file $how: the line says how to get back" grep -q "delete Ressources/save.sav" "$WORK/game.log"
    fi
    log "$file $how: status 255"
done

# Optional files (the action sounds among them), and a machine without any sound device:
# the game starts and ends well.
optional_cases=(
    "FORCEDSQUARE.ttf"
    "menu.png"
    "icon.png"
    "Step.wav"
    "Win.wav"
    "no-sound-device"
)
for what in "${optional_cases[@]}"; do
    fresh_ressources
    AUDIO_DRIVER=null
    if [ "$what" = no-sound-device ]; then AUDIO_DRIVER=no-such-output; else rm "$RES/$what"; fi
    start_game
    wait_for_window
    sleep 0.5  # still running: a failure to load it would have ended the game by then
    check "$what: still running" game_running
    # Without a device the music must not stream: its thread would spin on the failing
    # device, taking a core and flooding the error output.
    log_size=$(stat -c %s "$WORK/game.log")
    check "$what: the game's output stays small, got $log_size bytes" [ "$log_size" -lt 100000 ]
    close_game
    check "$what: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
    check "$what: saved" [ -f "$SAVE" ]
    log "$what: starts and ends with status 0"
done
log "passed"
