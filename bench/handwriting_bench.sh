#!/usr/bin/env bash
# The handwriting recogniser: how well it reads writers and tablets its training never saw,
# how long the program takes per digit, and its memory.
#   bench/handwriting_bench.sh [BUILD-DIR] [SAMPLES] [RUNS]
#
# Accuracy is leave-one-site-out: for each recording site of the samples, the model is trained
# on the other sites' digits (train_digits TRAINING MODEL SITE) and reads that site's; the
# figure is the mean over the sites, each site's figure and confusions printed on the way.
# Time per digit: the built program run on the whole samples file (`abacolo --recognise`,
# process start included), the median of RUNS runs, divided by the number of digits. Memory:
# the program's peak resident set reading one digit against reading none (the model is loaded
# with the first digit), and reading the samples ten times over (read as a stream).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
samples=${2:-$root/../shared/handwriting/unipen-digits-train.txt}
runs=${3:-5}
source "$root/bench/common.sh"

program="$build/app/abacolo"
train="$build/tools/handwriting/train_digits"
for needed in "$program" "$train"; do
    [[ -x $needed ]] || { echo "build abacolo and train_digits first: $needed is missing" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "load: $(uptime)"
echo "== leave one site out ($samples)"
sites=$(sed -n 's/^# *[0-9] \+\([^ ]*\).*/\1/p' "$samples" | sort -u)
total=0
count=0
for site in $sites; do
    echo "\$ $train $samples \$model $site"
    result=$("$train" "$samples" "$work/model" "$site" 2>/dev/null)
    echo "$result"
    figure=$(sed -n 's/.*read right, \([0-9.]*\) %.*/\1/p' <<<"$result")
    total=$(awk -v a="$total" -v b="$figure" 'BEGIN { print a + b }')
    count=$((count + 1))
done
awk -v t="$total" -v n="$count" 'BEGIN { printf "mean over %d sites: %.2f %%\n", n, t / n }'

echo "== time per digit"
digits=$(grep -c '^#' "$samples")
echo "\$ $program --recognise $samples  ($digits digits, $runs runs)"
times=$(for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$program" --recognise "$samples" >/dev/null
    echo $((($(date +%s%N) - start) / 1000))
done)
micros=$(median <<<"$times")
awk -v us="$micros" -v n="$digits" 'BEGIN { printf "median %.3f s, %.3f ms per digit\n", us / 1e6, us / 1e3 / n }'

echo "== memory (peak resident set)"
awk 'BEGIN { RS = ""; ORS = "\n\n" } NR == 1' "$samples" >"$work/one.txt"
: >"$work/none.txt"
for ((i = 0; i < 10; i++)); do cat "$samples"; echo; done >"$work/ten.txt"
for input in none one ten; do
    /usr/bin/time -f "%M" -o "$work/rss" "$program" --recognise "$work/$input.txt" >/dev/null
    echo "$input: $(cat "$work/rss") KiB"
done
echo "(none: nothing read, no model loaded; one: one digit; ten: the samples ten times over)"
