#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then builds the
# fuzz targets with clang (in their own build folder) and runs each for a short time, and
# last the thread stress tests under ThreadSanitizer (also in their own build folder).
# Ends with how long each stage took, also when one fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
times=()
report() { printf '== stage times\n'; printf '%s\n' "${times[@]}"; printf '%-10s %5d s\n' total "$SECONDS"; }
trap report EXIT
stage() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  times+=("$(printf '%-10s %5d s' "$name" $((SECONDS - start)))")
}
stage install "$root/scripts/install-deps.sh"
build="${VELMO_BUILD_DIR:-$root/build}"
stage configure cmake -S "$root" -B "$build" -G Ninja
stage build cmake --build "$build" -j "$("$root/scripts/build-jobs.sh")"
stage ctest bash -c 'cd "$1" && ctest --output-on-failure -j "$(nproc)"' _ "$build"
"$root/scripts/skipped-tests.sh" "$build"
stage fuzz "$root/scripts/fuzz.sh" "${VELMO_FUZZ_SECONDS:-20}"
stage tsan "$root/scripts/tsan.sh"
