#!/usr/bin/env bash
# Configures the clang build folder with AddressSanitizer and UndefinedBehaviorSanitizer and prints
# its path. The fuzz targets (scripts/fuzz.sh) and the unit tests under the sanitizers
# (scripts/asan.sh) share it, so that the engine is compiled once for both.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${VELMO_FUZZ_BUILD_DIR:-$root/build-fuzz}"
# Line tables are enough for symbolised reports and compile far faster than full debug info.
opt="-O1 -gline-tables-only"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DVELMO_FUZZ=ON -DCMAKE_BUILD_TYPE=Sanitize -DVELMO_PRECOMPILED_HEADERS=ON \
  -DCMAKE_C_FLAGS_SANITIZE="$opt" -DCMAKE_CXX_FLAGS_SANITIZE="$opt" -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
echo "$build"
