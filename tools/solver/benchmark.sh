#!/usr/bin/env bash
# Times the solver over the whole catalogue, a few runs in a row: solving alone (--moves)
# and solving with the difficulty rating. Usage: benchmark.sh <velmora-solve> [runs]
set -euo pipefail
solver=${1:?path of velmora-solve}
runs=${2:-5}
for mode in --moves ""; do
    label=${mode:-"with rating"}
    for run in $(seq "$runs"); do
        start=$(date +%s%N)
        "$solver" $mode > /dev/null
        end=$(date +%s%N)
        ms=$(((end - start) / 1000000))
        printf '%-12s run %d: %d.%03d s\n' "$label" "$run" $((ms / 1000)) $((ms % 1000))
    done
done
