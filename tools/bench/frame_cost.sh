#!/usr/bin/env bash
# What a frame of the game costs next to a bare SFML loop drawing the same board
# (bare_frame.cpp). Both run one after the other on one Xvfb display, 10 s in each of nine
# screens: the main menu, a level at rest, the level selection, the records overview over
# it, play with a key every 0.3 s, a level at rest in fullscreen on Xvfb's 1280 x 1024
# screen (against the bare program in the same fullscreen window), the custom-levels list
# (F2 in the menu, showing the sample pack), the options screen (F3 in the menu) and the
# editor (velmora --edit on a sample level). Prints per screen the medians over the
# repetitions of the CPU time used in the 10 s, the resident memory at the end, and the
# time from start to the first mapped window, for the game and the bare program, and their
# ratios.
# Then it times how long a close request takes to end the game when 500 key presses are
# still queued before it.
# Usage: tools/bench/frame_cost.sh [build folder] [repetitions]   (defaults: build 5)
# VELMORA_BENCH_SCREENS names the screens to measure (all nine by default).
# Both programs run without an audio device unless VELMORA_BENCH_AUDIO names an OpenAL Soft
# output (null: a silent one); then the bare program plays the game's music too, so the
# comparison stays one of frames.
# With VELMORA_BENCH_SHOTS=<folder> it keeps a screenshot of each screen measured, to see
# that every run showed what it was meant to.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
reps=${2:-5}
seconds=10

# close_window is the whole-program tests' helper: a close request as a window manager sends.
cmake --build "$build" --target velmora velmora-bare-frame velmora-launch-mapped close_window >/dev/null
game="$build/velmora"
bare="$build/tools/bench/velmora-bare-frame"
launch="$build/tools/bench/velmora-launch-mapped"
close_window="$build/tests/program/close_window"

source "$here/display.sh"
bare_music=()
[ -z "${VELMORA_BENCH_AUDIO:-}" ] || bare_music=(Ressources/music.wav)

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_mb() { awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

# The save file each screen starts from (normal colours, AZERTY, French, 480 x 320) and
# the keys that lead there from the first frame.
save_for() { case $1 in selection | overview) echo NAF1005 ;; *) echo NAF100-1 ;; esac; }
keys_for() {
    case $1 in
    menu) ;;
    rest | play | fullscreen) echo Return ;;
    selection) echo Down Return ;;
    overview) echo Down Return Tab ;;
    custom) echo F2 ;;
    options) echo F3 ;;
    esac
}

# The editor opens from the command line, on a level of the sample pack.
game_args_for() { [ "$1" != editor ] || echo --edit Ressources/levels/sample/1-lacets.lvl; }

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

# start <game|bare> <screen>: starts the program in a fresh working folder, leads it to the
# screen and sets pid and ms (time to its first mapped window).
start() {
    local program=$1 screen=$2
    rm -rf "$work/run"
    mkdir "$work/run"
    cp -r "$build/Ressources" "$work/run/Ressources"
    rm -f "$work/run/Ressources/save.sav"
    save_for "$screen" | tr -d '\n' >"$work/run/Ressources/save.sav"
    # Fullscreen: the game starts so, as its file says; the bare program is told.
    local -a bare_mode=()
    if [ "$screen" = fullscreen ]; then
        printf 'velmora-fullscreen 1\non\n' >"$work/run/Ressources/fullscreen.sav"
        bare_mode=(--fullscreen)
    fi
    if [ "$program" = game ]; then
        local -a game_args
        read -r -a game_args <<<"$(game_args_for "$screen")"
        (cd "$work/run" && "$launch" 20 "$game" "${game_args[@]}") >"$work/launched" 2>>"$work/output.log"
    else
        (cd "$work/run" && "$launch" 20 "$bare" "${bare_mode[@]}" Ressources/tileset.png "${bare_music[@]}") \
            >"$work/launched" 2>>"$work/output.log"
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
}

# The program is not our child (the launcher started it): watch its process entry.
ended() { [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }
wait_end() {
    while ! ended "$1"; do sleep 0.01; done
    running=""
}

# measure <game|bare> <screen>: adds "screen program cpu_seconds rss_mb mapped_ms" to the
# results and prints it readably.
measure() {
    local program=$1 screen=$2 pid ms
    start "$program" "$screen"
    local keys_pid="" before after rss
    [ "$screen" != play ] || { play_keys & keys_pid=$!; }
    before=$(cpu_ticks "$pid")
    sleep "$seconds"
    after=$(cpu_ticks "$pid")
    rss=$(rss_mb "$pid")
    [ -z "${VELMORA_BENCH_SHOTS:-}" ] || import -window root "$VELMORA_BENCH_SHOTS/$screen-$program.png"
    [ -z "$keys_pid" ] || { kill "$keys_pid"; wait "$keys_pid" 2>/dev/null || true; }
    kill -9 "$pid"
    wait_end "$pid"
    local cpu
    cpu=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" 'BEGIN {printf "%.2f", t / hz}')
    echo "$screen $program $cpu $rss $ms" >>"$work/results"
    printf '%-9s %-4s cpu %5.2f s  rss %6.1f MB  window after %6.1f ms\n' "$screen" "$program" "$cpu" "$rss" "$ms"
}

# close_after_burst: milliseconds from a close request, sent right behind 500 queued key
# presses in a level, to the end of the game.
close_after_burst() {
    local pid ms window keys t0
    start game rest
    window=$(xdotool search --name '^Velmora$' | head -n 1)
    keys=$(for _ in $(seq 125); do printf 'Right Down Left Up '; done)
    xdotool key --delay 0 $keys
    t0=$EPOCHREALTIME
    "$close_window" "$window"
    wait_end "$pid"
    awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.0f", (b - a) * 1000}'
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# VELMORA_BENCH_SCREENS="overview fullscreen" measures some of them only.
read -r -a screens <<<"${VELMORA_BENCH_SCREENS:-menu rest selection overview play fullscreen custom options editor}"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for rep in $(seq "$reps"); do
    for screen in "${screens[@]}"; do
        for program in game bare; do
            printf 'run %d  ' "$rep"
            measure "$program" "$screen"
        done
    done
done
for rep in $(seq "$reps"); do
    ms=$(close_after_burst)
    echo "$ms" >>"$work/closes"
    echo "run $rep  close after 500 queued keys: $ms ms"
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
echo
echo "Close after 500 queued keys: median $(median <"$work/closes") ms, slowest $(sort -n "$work/closes" | tail -n 1) ms"
