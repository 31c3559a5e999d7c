#!/usr/bin/env bash
# Builds and runs every benchmark of bench/, five repetitions each, and shows
# the mean, median, standard deviation and coefficient of variation of each.
#   bash scripts/bench.sh                  all of them
#   bash scripts/bench.sh 'SAC|Pdf'        those whose name matches
# Run on a quiet machine: other work in parallel shows in the figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
filtro=()
[ $# -gt 0 ] && filtro=(--benchmark_filter="$1")
for programa in "$root"/build/bench/bench_*; do
    [ -f "$programa" ] && [ -x "$programa" ] || continue
    echo "== $(basename "$programa")"
    "$programa" --benchmark_repetitions=5 --benchmark_display_aggregates_only=true "${filtro[@]}"
done
