#!/usr/bin/env bash
# The window icon comes from icon.png: the game's own 32 x 32 picture is used; a smaller
# picture leaves the default icon; a larger one gives its top-left 32 x 32 pixels.
source "$(dirname "$0")/lib.sh"

start_display

# The icon as ARGB numbers, one per pixel, or nothing without an icon.
icon_pixels() { xprop -id "$WINDOW" -f _NET_WM_ICON 32c _NET_WM_ICON | grep -o '= .*' | tr -d '= ' | tr ',' '\n'; }
has_icon() { [ -n "$(icon_pixels || true)" ]; }
no_icon() { ! has_icon; }

for case in own small large; do
    fresh_ressources
    case $case in
        small) convert -size 16x16 xc:red "$RES/icon.png" ;;
        large) convert -size 64x64 xc:blue -fill red -draw 'rectangle 0,0 31,31' "$RES/icon.png" ;;
    esac
    start_game
    wait_for_window
    # The icon is set once the window shows: wait for it, or see that none comes.
    if [ "$case" = small ]; then
        holds_for 1 no_icon || true
    else
        wait_until 5 has_icon || true
    fi
    pixels=$(icon_pixels || true)
    count=$(printf '%s' "$pixels" | grep -c . || true)
    case $case in
        own)
            check "own icon: 32 x 32 plus its size, got $count numbers" [ "$count" -eq $((2 + 32 * 32)) ] ;;
        small)
            check "a 16 x 16 picture sets no icon, got $count numbers" [ "$count" -eq 0 ] ;;
        large)
            red=$(printf '%s\n' "$pixels" | sed 1,2d | grep -c '^4294901760$' || true)
            check "a 64 x 64 picture gives its red top-left quarter, $red of 1024 red" [ "$red" -eq 1024 ] ;;
    esac
    close_game
    check "$case: status 0, got $STATUS" [ "$STATUS" -eq 0 ]
    log "$case icon picture: as expected"
done
log "passed"
