#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then builds the
# fuzz targets with clang (in their own build folder) and runs each for a short time, and
# last the thread stress tests under ThreadSanitizer (also in their own build folder).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# Paths below the checkout are hashed relative to it, so a clone elsewhere on this machine
# reuses what an earlier build of the same sources left in the compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR=1
build="${VELMO_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" -j "$("$root/scripts/build-jobs.sh")"
(cd "$build" && ctest --output-on-failure -j "$(nproc)")
"$root/scripts/skipped-tests.sh" "$build"
"$root/scripts/fuzz.sh" "${VELMO_FUZZ_SECONDS:-20}"
"$root/scripts/tsan.sh"
