#!/usr/bin/env bash
# A level folder of 10,000 files: the custom-levels page shows at once and goes on drawing
# while a worker reads the files (the foot's detail line counts them); once every file is
# read the detail names the picked one.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"

# 10,000 levels from one stream, cut into files of 20 lines each by one process.
mkdir -p "$RES/levels/big"
{ yes "$(room_level "" | head -c -1)" || true; } | head -n 200000 |
    split -l 20 -a 5 -d --additional-suffix=.lvl - "$RES/levels/big/"
check "10,000 level files" [ "$(find "$RES/levels/big" -name '*.lvl' | wc -l)" -eq 10000 ]

write_save "NAF5005"
start_and_wait
menu_shown() { at_least "$(white_share "$(shot)" 80 50 420 60)" 0.05; }
list_shown() { [ "$(pixel_now 5 5)" = "10 10 20" ] && [ "$(pixel_now 29 300)" = "170 170 180" ]; }
# The detail line under the list, centred: the count of files read reaches far further left
# than a file's short place in the folder ("big/00001.lvl"). Sampled in one capture a round,
# as fast as the screen can be read: a full screenshot takes longer than the whole reading.
detail_points=()
for x in $(seq 300 2 380); do detail_points+=("$x" 552 "$x" 557 "$x" 562); done
place_detail() { at_least "$(colour_share "$1" 420 544 120 26 "190,190,210")" 0.02; }

check "the menu first" wait_until 10 menu_shown
probe 20000 "${detail_points[@]}" >"$WORK/detail.probe" &
PROBE_PID=$!
check "F2 shows the custom levels" press_until 10 F2 list_shown
shot_when 60 read place_detail >/dev/null || fail "the detail never named the picked file"
kill "$PROBE_PID" 2>/dev/null || true
wait "$PROBE_PID" 2>/dev/null || true
# The rounds that caught the count of files read, each as the pixels it saw: two different
# ones are two frames drawn while the files were read.
awk '{ for (i = 2; i <= NF; i += 3) if ($i > 120) { $1 = ""; print; break } }' "$WORK/detail.probe" \
    >"$WORK/reading.rounds"
log "$(wc -l <"$WORK/detail.probe") rounds, $(wc -l <"$WORK/reading.rounds") while the files were read"
check "the page showed while its files were read" [ -s "$WORK/reading.rounds" ]
check "and went on drawing as the count grew" [ "$(sort -u "$WORK/reading.rounds" | wc -l)" -ge 2 ]
close_game
check "exit status 0, got $STATUS" [ "$STATUS" -eq 0 ]
log "passed"
