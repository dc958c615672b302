#!/usr/bin/env bash
# Instructions per input byte of each engine benchmark (bench/engine_bench.cpp), counted by
# callgrind, which gives the same count on a busy machine as on a quiet one: one pass over the
# benchmark's 1 MiB input (its set-up included); MemchrAppendFloor is the floor the others are
# held against.
# Usage: scripts/measure_engine_instructions.sh [BUILD_DIR] [BENCHMARK...]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${1:-$ROOT/build}"
shift || true
command -v valgrind >/dev/null || { echo "valgrind is needed (apt-get install valgrind)" >&2; exit 1; }
benchmarks=("$@")
[ ${#benchmarks[@]} -gt 0 ] || benchmarks=(SingleField TenDelimitedFields FixedLengthByteCount MemchrAppendFloor)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for name in "${benchmarks[@]}"; do
  count() {
    valgrind --tool=callgrind --callgrind-out-file="$work/out" --collect-atstart=no \
      --toggle-collect="tessaron::(anonymous namespace)::$name(benchmark::State&)" \
      "$BUILD_DIR/bench/engine_bench" --benchmark_filter="^$name\$" --benchmark_min_time=0 \
      --benchmark_repetitions=1 >"$work/log" 2>&1
    callgrind_annotate "$work/out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}'
  }
  total=$(count)
  iterations=$(awk -v n="$name" '$1 == n {print $6}' "$work/log")
  echo "$name: $(awk -v t="$total" -v i="$iterations" 'BEGIN {printf "%.1f instructions per byte (%d passes of 1 MiB)", t / (i * 1048576), i}')"
done
