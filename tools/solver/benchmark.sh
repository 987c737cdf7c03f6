#!/usr/bin/env bash
# Times the solver over the whole catalogue, a few runs in a row: shortest solutions proven
# (the default) and any solution depth first (--any). Usage: benchmark.sh <velmora-solve> [runs]
set -euo pipefail
solver=${1:?path of velmora-solve}
runs=${2:-3}
for mode in "" --any; do
    label=${mode:-shortest}
    for run in $(seq "$runs"); do
        start=$(date +%s%N)
        "$solver" $mode > /dev/null || true  # a level over the state budget still gets timed
        end=$(date +%s%N)
        ms=$(((end - start) / 1000000))
        printf '%-9s run %d: %d.%03d s\n' "$label" "$run" $((ms / 1000)) $((ms % 1000))
    done
done
