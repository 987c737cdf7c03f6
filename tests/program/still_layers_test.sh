#!/usr/bin/env bash
# The menu's title, bar and entries shown from the pictures the frame keeps of them are the
# very pixels that drawing them one by one gives, at every window size, and stay so after
# each change of the menu (still_layers_check says which pixel differs).
source "$(dirname "$0")/lib.sh"

start_display
cd "$WORK"
check "the menu's pictures show what drawing it shows" "$VELMORA_TEST_TOOLS/still_layers_check"
log "passed"
