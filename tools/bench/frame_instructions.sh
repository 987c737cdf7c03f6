#!/usr/bin/env bash
# Instructions a frame, counted by callgrind: a figure the machine's load does not move,
# where frame_cost.sh's CPU times vary by a fifth from run to run. Runs the game on one
# screen (or the bare loop) under valgrind on an Xvfb display of its own, counts every
# thread's instructions over a stretch of frames and divides by the frames shown.
# The software renderer compiles its shaders the first times a state is drawn; under
# valgrind those first frames last long enough to fall into the stretch, so the
# compiler's instructions (LLVMGetPointerToGlobal and under) are given apart and left out
# of the figure.
# Usage: tools/bench/frame_instructions.sh <build folder> <screen> [seconds]
#   screen: menu rest selection overview custom options editor bare   (seconds: 120)
set -euo pipefail

build=$(cd "$1" && pwd)
screen=$2
seconds=${3:-120}

source "$(dirname "$0")/display.sh"

mkdir "$work/run"
cp -r "$build/Ressources" "$work/run/Ressources"
rm -f "$work/run/Ressources/save.sav"
case $screen in selection | overview) printf NAF1005 ;; *) printf NAF100-1 ;; esac >"$work/run/Ressources/save.sav"

program=("$build/velmora")
keys=()
case $screen in
menu) ;;
rest) keys=(Return) ;;
selection) keys=(Down Return) ;;
overview) keys=(Down Return Tab) ;;
custom) keys=(F2) ;;
options) keys=(F3) ;;
editor) program+=(--edit Ressources/levels/sample/1-lacets.lvl) ;;
bare) program=("$build/tools/bench/velmora-bare-frame" Ressources/tileset.png) ;;
*) echo "unknown screen: $screen" >&2; exit 2 ;;
esac

(cd "$work/run" && exec valgrind --tool=callgrind --callgrind-out-file="$work/out" "${program[@]}") \
    2>"$work/valgrind.log" &
running=$!
for _ in $(seq 600); do xdotool search --name Velmora >/dev/null 2>&1 && break; sleep 0.2; done
# Under valgrind a frame takes about a second: time to settle, and for each key to act.
sleep 45
xdotool mousemove 150 150
for key in "${keys[@]}"; do
    xdotool key "$key"
    sleep 15
done
sleep 30
callgrind_control -z "$running" >/dev/null 2>&1
sleep "$seconds"
callgrind_control -d "$running" >/dev/null 2>&1
sleep 1
[ -z "${VELMORA_BENCH_SHOTS:-}" ] || import -window root "$VELMORA_BENCH_SHOTS/instructions-$screen.png"

python3 - "$work/out.1" "$screen" <<'EOF'
import re, subprocess, sys
path, screen = sys.argv[1], sys.argv[2]
annotated = subprocess.run(["callgrind_annotate", "--inclusive=yes", path],
                           capture_output=True, text=True, check=True).stdout
total = compiler = 0
for line in annotated.splitlines():
    m = re.match(r"\s*([\d,]+) \(.*?\)\s+(.*)", line)
    if not m:
        continue
    count = int(m.group(1).replace(",", ""))
    if "PROGRAM TOTALS" in m.group(2):
        total = count
    elif "LLVMGetPointerToGlobal" in m.group(2) and not compiler:
        compiler = count
# Frames: the calls of sf::Window::display, whoever names the function first.
names, callee, frames = {}, None, 0
for line in open(path):
    m = re.match(r"(c?fn)=\((\d+)\)(?: (.*))?", line)
    if m:
        if m.group(3):
            names[m.group(2)] = m.group(3)
        callee = names.get(m.group(2), "") if m.group(1) == "cfn" else None
        continue
    if line.startswith("calls=") and callee is not None:
        if callee.startswith("sf::Window::display()"):
            frames += int(line.split()[0][len("calls="):])
        callee = None
if frames == 0:
    sys.exit(f"{screen}: no frame shown in the stretch")
print(f"{screen}: {frames} frames, {(total - compiler) / frames / 1e6:.2f} M instructions a frame "
      f"(shader compiles left out: {compiler / 1e6:.0f} M)")
EOF
