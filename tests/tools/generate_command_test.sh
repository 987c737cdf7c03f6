#!/bin/bash
# velmora-solve --generate as a player runs it. Every bad argument gets one sentence on
# stderr, status 2 and no file (the output folder is not even made); a good run twice gives
# the same files, which velmora-solve proves winnable and its check finds every tile needed
# and every cell visited.
# usage: generate_command_test.sh VELMORA_SOLVE
set -u
solve=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faults=0
fault() { echo "FAULT: $*"; faults=$((faults + 1)); }

touch "$work/a-file"
refused() {  # what, arguments...
    local what=$1
    shift
    rm -rf "$work/out"
    "$solve" "$@" >"$work/stdout" 2>"$work/stderr"
    local status=$?
    [ "$status" -eq 2 ] || fault "$what: status $status, not 2"
    [ "$(wc -l <"$work/stderr")" -eq 1 ] || fault "$what: not one line on stderr: $(cat "$work/stderr")"
    grep -q '^velmora-solve: [A-Z-].*\.$' "$work/stderr" || fault "$what: not a sentence: $(cat "$work/stderr")"
    [ -s "$work/stdout" ] && fault "$what: printed $(cat "$work/stdout")"
    [ -e "$work/out" ] && fault "$what: made the output folder"
    [ -s "$work/a-file" ] && fault "$what: wrote into a file"
    echo "ok   $what: $(cat "$work/stderr")"
}
out="$work/out"
refused "band 0"                 --generate 1 --seed 1 --band 0 --out "$out"
refused "band 6"                 --generate 1 --seed 1 --band 6 --out "$out"
refused "band not a number"      --generate 1 --seed 1 --band two --out "$out"
refused "seed not a number"      --generate 1 --seed abc --band 2 --out "$out"
refused "seed negative"          --generate 1 --seed -1 --band 2 --out "$out"
refused "seed past 64 bits"      --generate 1 --seed 18446744073709551616 --band 2 --out "$out"
refused "seed missing its value" --generate 1 --band 2 --out "$out" --seed
refused "no seed"                --generate 1 --band 2 --out "$out"
refused "no band"                --generate 1 --seed 1 --out "$out"
refused "no folder"              --generate 1 --seed 1 --band 2
refused "no count"               --generate --seed 1 --band 2 --out "$out"
refused "count 0"                --generate 0 --seed 1 --band 2 --out "$out"
refused "unknown kind"           --generate 1 --seed 1 --band 2 --kinds 'o2i>' --out "$out"
refused "a wall as a kind"       --generate 1 --seed 1 --band 2 --kinds 'o#' --out "$out"
refused "only ice"               --generate 1 --seed 1 --band 2 --kinds i --out "$out"
refused "a key without its door" --generate 1 --seed 1 --band 2 --kinds oK --out "$out"
refused "empty kinds"            --generate 1 --seed 1 --band 2 --kinds '' --out "$out"
refused "folder is a file"       --generate 1 --seed 1 --band 2 --out "$work/a-file"
refused "folder under a file"    --generate 1 --seed 1 --band 2 --out "$work/a-file/levels"
refused "seed without generate"  --seed 1 --band 2 --out "$out"
refused "generate with a level"  --generate 1 --seed 1 --band 2 --out "$out" 3

for run in first second; do
    "$solve" --generate 5 --seed 42 --band 2 --out "$work/$run" >"$work/$run.txt" || fault "$run run: status $?"
done
[ "$(ls "$work/first" | wc -l)" -eq 5 ] || fault "not five files: $(ls "$work/first")"
diff -r "$work/first" "$work/second" >/dev/null || fault "the same seed gave different files"
cut -d' ' -f1 "$work/first.txt" | diff - <(ls "$work/first") >/dev/null || fault "the lines do not name the files"
ls "$work/first" | grep -v '^band2-4[2-6]\.lvl$' && fault "files not named by band and seed"
"$solve" "$work/first" >"$work/proof.txt" || fault "velmora-solve does not prove the folder: $(cat "$work/proof.txt")"
[ "$(grep -c ' shortest ' "$work/proof.txt")" -eq 5 ] || fault "not five proofs: $(cat "$work/proof.txt")"
# The par printed when generated is the par proven.
for file in "$work"/first/*.lvl; do
    name=$(basename "$file")
    made=$(grep "^$name " "$work/first.txt" | sed 's/.* par *\([0-9]*\) .*/\1/')
    proven=$(grep "$name" "$work/proof.txt" | sed 's/.* shortest *\([0-9]*\) .*/\1/')
    [ "$made" = "$proven" ] || fault "$name: par $made when made, $proven proven"
done
"$solve" --check "$work"/first/*.lvl >"$work/check.txt" || fault "--check fails: $(cat "$work/check.txt")"
[ "$(grep -c 'unneeded: none' "$work/check.txt")" -eq 5 ] || fault "an unneeded tile: $(cat "$work/check.txt")"
[ "$(grep -c 'unvisited: none' "$work/check.txt")" -eq 5 ] || fault "an unvisited cell: $(cat "$work/check.txt")"
# Level k of a run is the level of seed S+k alone.
"$solve" --generate 1 --seed 44 --band 2 --out "$work/alone" >/dev/null || fault "seed 44 alone: status $?"
cmp -s "$work/alone/band2-44.lvl" "$work/first/band2-44.lvl" || fault "seed 44 alone differs from the third of the run"

[ "$faults" -eq 0 ] || { echo "$faults faults"; exit 1; }
echo "every case as expected"
