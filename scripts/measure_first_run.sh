#!/usr/bin/env bash
# How long a newcomer's first run takes on this machine, from a fresh clone of this
# repository's HEAD:
#   scripts/measure_first_run.sh demo    clone, then `scripts/run --demo` until the first reading
#                                        is logged
#   scripts/measure_first_run.sh build   clone, then the configure and build `scripts/test` does
#                                        (every target) before its first test
# Prints the wall seconds; run each a few times, the two in turn, and compare the medians
# (/usr/bin/time -v around it gives the processor time too). The packages must be installed
# already (a first scripts/run or scripts/test does that).
set -euo pipefail
what=${1:?usage: measure_first_run.sh demo|build}
SOURCE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaron-first-run.XXXXXX")
demo_pid=""
cleanup() {
  if [ -n "$demo_pid" ]; then
    kill -TERM -- "-$demo_pid" 2>/dev/null || true
    wait "$demo_pid" 2>/dev/null || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

git clone -q "$SOURCE" "$WORK/tessaron"
start=$(date +%s.%N)
case $what in
  demo)
    mkfifo "$WORK/demo.out"
    # In a process group of its own, so that the whole demo ends with it.
    setsid "$WORK/tessaron/scripts/run" --demo >"$WORK/demo.out" 2>"$WORK/demo.err" &
    demo_pid=$!
    reading=""
    while read -r line; do
      if [[ $line == "log: "* ]]; then reading=$line; break; fi
    done <"$WORK/demo.out"
    [ -n "$reading" ] || { cat "$WORK/demo.err" >&2; echo "measure_first_run: the demo logged nothing" >&2; exit 1; }
    ;;
  build)
    bash -c 'source "$1/scripts/setup.sh"; tessaron_build' _ "$WORK/tessaron" >"$WORK/build.out" 2>&1 ||
      { tail -20 "$WORK/build.out" >&2; exit 1; }
    ;;
  *)
    echo "usage: measure_first_run.sh demo|build" >&2
    exit 2
    ;;
esac
end=$(date +%s.%N)
awk -v what="$what" -v a="$start" -v b="$end" 'BEGIN { printf "%s: %.1f s\n", what, b - a }'
