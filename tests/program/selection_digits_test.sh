#!/usr/bin/env bash
# The level selection's title ends in a two-digit number that must stay clear of the right
# arrow, which bobs in as far as x 770: with the right arrow hidden (on the highest level
# reached), the title's white ink ends left of that at the largest and smallest window.
source "$(dirname "$0")/lib.sh"

# The x (scene) just past the title's rightmost white pixel, within the title's band; the
# window shows the scene at (step + 3) / 8 pixels a unit.
title_end() {  # title_end shot step
    local scale=$(($2 + 3)) found w x
    found=$(convert "$1" -crop "$((120 * scale))x$((60 * scale / 8))+$WIN_X+$((WIN_Y + 30 * scale / 8))" +repage \
        -channel RGB -threshold 90% -separate -evaluate-sequence min -trim -format '%w %X' info:)
    read -r w x <<<"${found/+/}"
    echo $(((w + x) * 8 / scale))
}
title_shown() { [ "$(title_end "$(shot)" "$1")" -gt 600 ]; }

for step in 5 1; do
    # Progress 27: the selection opens on index 28, the highest reached, titled "... 29".
    write_save "NAF${step}028"
    start_and_wait
    press Down
    press_until 10 Return title_shown "$step" || fail "the selection did not open"
    end=$(title_end "$(shot "step$step")" "$step")
    check "step $step: the title ends at x $end, left of the arrow's reach (770)" [ "$end" -lt 770 ]
    close_game
done
log "passed"
