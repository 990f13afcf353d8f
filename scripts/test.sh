#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then builds the
# fuzz targets with clang (in their own build folder) and runs each for a short time, and
# last the thread stress tests under ThreadSanitizer (also in their own build folder).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="${VELMO_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" -j "$("$root/scripts/build-jobs.sh")"
(cd "$build" && ctest --output-on-failure -j "$(nproc)")
"$root/scripts/fuzz.sh" "${VELMO_FUZZ_SECONDS:-20}"
"$root/scripts/tsan.sh"
