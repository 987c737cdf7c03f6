#!/usr/bin/env bash
# F11 and Alt+Return switch between the window and a borderless window covering the whole
# screen (Xvfb's 1280 x 1024), where the scene is scaled to fit between black bars; F11
# again gives back the window of the saved size step at its place. The save's step never
# changes through fullscreen, and Alt+Return does not reach the menu (Return would start a
# new game). fullscreen.sav remembers the mode: a game closed fullscreen starts fullscreen.
source "$(dirname "$0")/lib.sh"

FULLSCREEN_FILE="$RES/fullscreen.sav"

# The game makes its window anew at each switch: look it up again before each check.
shown_as() {  # shown_as "W H" "X Y"
    find_window && [ "$(window_size)" = "$1" ] && [ "$(window_place)" = "$2" ]
}
# A switch key pressed within 250 ms of the one before counts as a held key's repeat: press
# sends each key only once the game reports it at rest, which it is not until a switch key
# would switch again.
expect_window() {  # expect_window what "W H" "X Y"
    wait_until 10 shown_as "$2" "$3" ||
        fail "$1: expected $2 at $3, got $(find_window && window_size) at $(find_window && window_place)"
}

# The scene at 1280 x 1024: 42 pixels a cell, 1260 x 840 from (10, 92), black bars of 92
# rows above and below and of 10 columns at the sides.
letterboxed() {
    local file=$1
    at_most "$(WIN_X=0 WIN_Y=0 bright_share "$file" 0 0 1280 92)" 0 &&
        at_most "$(WIN_X=0 WIN_Y=0 bright_share "$file" 0 932 1280 92)" 0 &&
        at_most "$(WIN_X=0 WIN_Y=0 bright_share "$file" 0 92 10 840)" 0 &&
        at_most "$(WIN_X=0 WIN_Y=0 bright_share "$file" 1270 92 10 840)" 0 &&
        at_least "$(WIN_X=0 WIN_Y=0 bright_share "$file" 10 92 1260 840)" 0.02 &&
        [ "$(WIN_X=0 WIN_Y=0 pixel "$file" 640 40)" = "0 0 0" ]
}
# The menu's title, scaled by 21/16: its letters (from (80, 40) in the scene) land from
# about (115, 144) on the screen.
title_scaled() { at_least "$(WIN_X=0 WIN_Y=0 white_share "$1" 115 144 520 90)" 0.15; }

write_save "NAF300-1"
start_and_wait
check "step 3: 720 x 480, got $(window_size)" [ "$(window_size)" = "720 480" ]

press F11
expect_window "F11" "1280 1024" "0 0"
full=$(shot_when 5 fullscreen-menu letterboxed) || fail "no letterboxed scene in $full"
check "the menu's title scaled into place in $full" title_scaled "$full"
check "the mode is kept at once: $(cat "$FULLSCREEN_FILE" 2>/dev/null | tr '\n' '|')" \
    [ "$(cat "$FULLSCREEN_FILE")" = $'velmora-fullscreen 1\non' ]

press F11
expect_window "F11 again" "720 480" "100 100"
check "the window mode kept: $(tr '\n' '|' <"$FULLSCREEN_FILE")" \
    [ "$(cat "$FULLSCREEN_FILE")" = $'velmora-fullscreen 1\noff' ]

press alt+Return
expect_window "Alt+Return" "1280 1024" "0 0"
press alt+Return
expect_window "Alt+Return again" "720 480" "100 100"

# Closed while fullscreen.
press F11
expect_window "F11 a third time" "1280 1024" "0 0"
close_game
check "closed fullscreen: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "the step and progress unchanged, no game started: '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "NAF300-1" ]
check "closed fullscreen is remembered" [ "$(cat "$FULLSCREEN_FILE")" = $'velmora-fullscreen 1\non' ]

# The next start opens fullscreen; F11 gives back step 3's window at its place.
start_game
wait_until 20 shown_as "1280 1024" "0 0" || fail "the restart did not open fullscreen: $(find_window && window_size)"
xdotool mousemove 640 512
again=$(shot_when 15 restart-fullscreen letterboxed) || fail "no letterboxed scene after the restart in $again"
press F11
expect_window "F11 after the restart" "720 480" "100 100"
close_game
check "status 0, got $STATUS" [ "$STATUS" -eq 0 ]
check "step 3 kept: '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "NAF300-1" ]
check "the window mode remembered" [ "$(cat "$FULLSCREEN_FILE")" = $'velmora-fullscreen 1\noff' ]

# The resolution entry in fullscreen changes the step, not the screen-sized window: the new
# step's size shows once fullscreen ends, and is saved.
start_and_wait
press F11
expect_window "F11" "1280 1024" "0 0"
press Down Down Down Down Return  # from New game to the resolution entry: step 4; Return
# read at rest and two frames shown since
check "still fullscreen after the resolution entry, got $(window_size)" shown_as "1280 1024" "0 0"
press F11
expect_window "back with the new step" "840 560" "100 100"
close_game
check "step 4 saved: '$(cat "$SAVE")'" [ "$(cat "$SAVE")" = "NAF400-1" ]
log "passed"
