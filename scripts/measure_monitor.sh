#!/usr/bin/env bash
# Figures of the port analyzer's monitor and the runtime window's plot, on a private Xvfb with
# openbox and real pseudo terminals:
#  - a burst of MB (10) megabytes sent as fast as the pty takes it, in the Text, Hex and
#    Timestamps views: when the view has drawn the last byte, after it was written;
#  - a click on Quit while the pty floods the analyzer: when the window has gone;
#  - 100 records/s for SECONDS (10) into a runtime window, the plot closed and then open: the
#    CPU of the window's thread, and whether every record was delivered.
# Usage: scripts/measure_monitor.sh [MB [SECONDS]]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${TESSARON_BUILD_DIR:-$ROOT/build}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$BUILD_DIR" monitor_speed >/dev/null
command -v xdotool >/dev/null || { echo "xdotool is needed (apt-get install xdotool)" >&2; exit 1; }
probe="$BUILD_DIR/tests/e2e_window/monitor_speed"
# monitor_speed starts its own X server and openbox.
"$probe" burst "${1:-10}" 2>/dev/null
"$probe" close 2>/dev/null
"$probe" plot closed "${2:-10}" 2>/dev/null
"$probe" plot open "${2:-10}" 2>/dev/null
