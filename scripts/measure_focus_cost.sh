#!/usr/bin/env bash
# What the focus checks of Send Keystrokes cost in typing speed: this tree against REV (by
# default the commit before the checks came), with the same probes built against both, each
# run RUNS times (3) in turn: 2000 characters into a text box and 20000 into a bare key
# recorder (keys_speed, mixed case: a Shift change every other character or so, no window
# manager) and 200 records into gnumeric under openbox (gnumeric_speed). Prints every run and
# the median characters per second of each.
# Usage: scripts/measure_focus_cost.sh [REV [RUNS]]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
REV="${1:-3c106e0^}"
RUNS="${2:-3}"
BUILD_DIR="${TESSARON_BUILD_DIR:-$ROOT/build-keys}"
BASE_DIR="${TMPDIR:-/tmp}/tessaron-focus-base"
PROBES="gnumeric_speed keys_speed keys_target"
command -v gnumeric >/dev/null || { echo "gnumeric is needed (scripts/setup.sh installs it)" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is needed (apt-get install xdotool)" >&2; exit 1; }

if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$BUILD_DIR" -j "${JOBS:-4}" $PROBES >/dev/null

# REV's sources with today's probes.
rm -rf "$BASE_DIR" && mkdir -p "$BASE_DIR/src"
git -C "$ROOT" archive "$REV" | tar -x -C "$BASE_DIR/src"
cp "$ROOT"/tests/e2e_keys/* "$BASE_DIR/src/tests/e2e_keys/"
cmake -S "$BASE_DIR/src" -B "$BASE_DIR/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$BASE_DIR/build" -j "${JOBS:-4}" $PROBES >/dev/null

OUT="$(mktemp)"
trap 'rm -f "$OUT"' EXIT
for run in $(seq "$RUNS"); do
  for side in before after; do
    dir="$BASE_DIR/build"; [ "$side" = after ] && dir="$BUILD_DIR"
    # The probes start their own X servers; DISPLAY only has to be set.
    for probe in "keys_speed 2000 '' textbox" "keys_speed 20000 '' light" gnumeric_speed; do
      eval "set -- $probe"
      name="$1"; shift
      DISPLAY="${DISPLAY:-:0}" timeout 300 "$dir/tests/e2e_keys/$name" "$@" 2>/dev/null |
        sed "s/^/$side $run $name: /" | tee -a "$OUT"
    done
  done
done

python3 - "$OUT" <<'PY'
import re, statistics, sys
rates, target = {}, {}
for line in open(sys.argv[1]):
    side, run, probe, rest = re.match(r"(\w+) (\d+) (\w+): (.*)", line).groups()
    if not rest.startswith(" "):
        target[(side, probe)] = rest.rstrip(":")
        continue
    m = re.match(r"\s+tessaron:\s+(\d+) chars/s.*(exact|MISMATCH)", rest)
    if m:
        rates.setdefault((target[(side, probe)], side), []).append((int(m.group(1)), m.group(2)))
print("\nmedian characters per second:")
for name in sorted({k[0] for k in rates}):
    b = statistics.median(r for r, _ in rates.get((name, "before"), [(0, "")]))
    a = statistics.median(r for r, _ in rates.get((name, "after"), [(0, "")]))
    exact = all(e == "exact" for k in ((name, "before"), (name, "after")) for _, e in rates.get(k, []))
    change = (a - b) / b * 100 if b else float("nan")
    print(f"  {name:40s} before {b:6.0f}  after {a:6.0f}  ({change:+.1f} %){'' if exact else '  MISMATCH in a run'}")
PY
