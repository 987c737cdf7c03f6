#!/usr/bin/env bash
# What a frame of the game costs next to a bare SFML loop drawing the same board
# (bare_frame.cpp). Both run one after the other on one Xvfb display, 10 s in each of four
# screens: the main menu, a level at rest, the level selection, and play with a key every
# 0.3 s. Prints per screen the medians over the repetitions of the CPU time used in the
# 10 s, the resident memory at the end, and the time from start to the first mapped
# window, for the game and the bare program, and their ratios.
# Usage: tools/bench/frame_cost.sh [build folder] [repetitions]   (defaults: build 5)
# With VELMORA_BENCH_SHOTS=<folder> it keeps a screenshot of each screen measured, to see
# that every run showed what it was meant to.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
reps=${2:-5}
seconds=10

cmake --build "$build" --target velmora velmora-bare-frame velmora-launch-mapped >/dev/null
game="$build/velmora"
bare="$build/tools/bench/velmora-bare-frame"
launch="$build/tools/bench/velmora-launch-mapped"

work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-bench.XXXXXX")
xvfb_pid=""
running=""
cleanup() {
    [ -z "$running" ] || kill -9 "$running" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
export ALSOFT_DRIVERS=null  # no sound card here; OpenAL Soft's silent output

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_mb() { awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

# The save file each screen starts from (normal colours, AZERTY, French, 480 x 320) and
# the keys that lead there from the first frame.
save_for() { case $1 in selection) echo NAF1005 ;; *) echo NAF100-1 ;; esac; }
keys_for() { case $1 in menu) ;; rest | play) echo Return ;; selection) echo Down Return ;; esac; }

# Presses a move or a restart every 0.3 s until killed: the block walks, crumbles floors,
# and the restart brings the level back.
play_keys() {
    while :; do
        for key in Right Down Left Up r; do
            xdotool key "$key"
            sleep 0.3
        done
    done
}

# measure <game|bare> <screen>: adds "screen program cpu_seconds rss_mb mapped_ms" to the
# results and prints it readably.
measure() {
    local program=$1 screen=$2 pid ms
    rm -rf "$work/run"
    mkdir "$work/run"
    cp -r "$build/Ressources" "$work/run/Ressources"
    rm -f "$work/run/Ressources/save.sav"
    save_for "$screen" | tr -d '\n' >"$work/run/Ressources/save.sav"
    if [ "$program" = game ]; then
        (cd "$work/run" && "$launch" 20 "$game") >"$work/launched" 2>>"$work/output.log"
    else
        (cd "$work/run" && "$launch" 20 "$bare" Ressources/tileset.png) >"$work/launched" 2>>"$work/output.log"
    fi
    read -r pid ms <"$work/launched"
    running=$pid
    sleep 1  # start-up ends and the window reaches its place
    xdotool mousemove 150 150  # the pointer over the window gives it the keyboard
    for key in $(keys_for "$screen"); do
        xdotool key "$key"
        sleep 0.3
    done
    sleep 1
    local keys_pid="" before after rss
    [ "$screen" != play ] || { play_keys & keys_pid=$!; }
    before=$(cpu_ticks "$pid")
    sleep "$seconds"
    after=$(cpu_ticks "$pid")
    rss=$(rss_mb "$pid")
    [ -z "${VELMORA_BENCH_SHOTS:-}" ] || import -window root "$VELMORA_BENCH_SHOTS/$screen-$program.png"
    [ -z "$keys_pid" ] || { kill "$keys_pid"; wait "$keys_pid" 2>/dev/null || true; }
    kill -9 "$pid"
    while [ -e "/proc/$pid" ] && [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ]; do sleep 0.05; done
    running=""
    local cpu
    cpu=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" 'BEGIN {printf "%.2f", t / hz}')
    echo "$screen $program $cpu $rss $ms" >>"$work/results"
    printf '%-9s %-4s cpu %5.2f s  rss %6.1f MB  window after %6.1f ms\n' "$screen" "$program" "$cpu" "$rss" "$ms"
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

screens=(menu rest selection play)
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for rep in $(seq "$reps"); do
    for screen in "${screens[@]}"; do
        for program in game bare; do
            printf 'run %d  ' "$rep"
            measure "$program" "$screen"
        done
    done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

pick() { awk -v s="$1" -v p="$2" -v f="$3" '$1 == s && $2 == p {print $f}' "$work/results" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", (b > 0) ? a / b : 0}'; }
echo
echo "Medians of $reps runs, CPU seconds over $seconds s:"
printf '| %-9s | %8s | %8s | %5s | %8s | %8s | %5s | %9s | %9s | %5s |\n' screen "game CPU" "bare CPU" ratio \
    "game RSS" "bare RSS" ratio "game map" "bare map" ratio
printf '|%s|\n' "-----------|----------|----------|-------|----------|----------|-------|-----------|-----------|-------"
for screen in "${screens[@]}"; do
    gc=$(pick "$screen" game 3); bc=$(pick "$screen" bare 3)
    gr=$(pick "$screen" game 4); br=$(pick "$screen" bare 4)
    gm=$(pick "$screen" game 5); bm=$(pick "$screen" bare 5)
    printf '| %-9s | %6.2f s | %6.2f s | %5s | %5.1f MB | %5.1f MB | %5s | %6.0f ms | %6.0f ms | %5s |\n' \
        "$screen" "$gc" "$bc" "$(ratio "$gc" "$bc")" "$gr" "$br" "$(ratio "$gr" "$br")" \
        "$gm" "$bm" "$(ratio "$gm" "$bm")"
done
