#!/usr/bin/env bash
# Typing speed of Send Keystrokes against `xdotool type --delay 0`, on a private Xvfb:
# 2000 characters of mixed-case text and digits (or N), InterCharDelay 0, into a text box and
# into a bare key recorder. Every character of every run is checked.
# Usage: scripts/measure_keys.sh [N]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${TESSARON_BUILD_DIR:-$ROOT/build-keys}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$BUILD_DIR" keys_speed keys_target >/dev/null
command -v xdotool >/dev/null || { echo "xdotool is needed (apt-get install xdotool)" >&2; exit 1; }
# keys_speed starts its own X server; DISPLAY only has to be set.
DISPLAY="${DISPLAY:-:0}" "$BUILD_DIR/tests/e2e_keys/keys_speed" "${1:-2000}" 2>/dev/null
