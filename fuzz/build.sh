#!/bin/sh
# Builds the fuzz harnesses with clang, ASan and UBSan into build-fuzz/ beside the sources.
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../build-fuzz}
cxx=$(command -v clang++ || command -v clang++-14)
cmake -S "$here" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ninja -C "$out"
