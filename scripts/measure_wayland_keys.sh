#!/usr/bin/env bash
# Typing speed of Send Keystrokes on Wayland against `wtype`, in the same run, on a private
# headless sway: N (2000) characters of mixed-case text and digits into a foot terminal
# running `cat > FILE`, and R (200) records "<weight>{TAB}g~" into a native Wayland gnumeric
# (until Ctrl+S has written the sheet). Every character and cell is checked. As root, sway and
# the targets run as the user tessaron-test (created once), since sway refuses root.
# Usage: scripts/measure_wayland_keys.sh [N [R]]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${TESSARON_BUILD_DIR:-$ROOT/build}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$BUILD_DIR" wayland_speed >/dev/null
for tool in sway foot wtype gnumeric ssconvert; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (scripts/setup.sh installs it)" >&2; exit 1; }
done
"$BUILD_DIR/tests/e2e_wayland/wayland_speed" "${1:-2000}" "${2:-200}" 2>/dev/null
