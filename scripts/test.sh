#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then, side by side, builds
# the fuzz targets with clang (in their own build folder) and runs each for a short time, and
# builds and runs the thread stress tests under ThreadSanitizer (also in their own build folder).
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
# A second of plain text checks first: a machine number that follows the locale fails here, not
# after the build.
stage numbers "$root/scripts/check-machine-numbers.sh"
stage install "$root/scripts/install-deps.sh"
build="${VELMO_BUILD_DIR:-$root/build}"
stage configure cmake -S "$root" -B "$build" -G Ninja
stage build cmake --build "$build" -j "$("$root/scripts/build-jobs.sh")"
stage ctest bash -c 'cd "$1" && ctest --output-on-failure -j "$(nproc)"' _ "$build"
"$root/scripts/skipped-tests.sh" "$build"
# The two clang builds run side by side, the fuzz targets' (the larger) with 57% of the compile
# jobs, so that both end about together; each one's output is printed whole when both have
# ended, so that the log reads in order.
logs=$(mktemp -d)
side_stage() {
  local name=$1 percent=$2 start=$SECONDS
  shift 2
  VELMO_BUILDS_BESIDE=2 VELMO_BUILD_PERCENT=$percent "$@" >"$logs/$name.log" 2>&1
  printf '%-10s %5d s' "$name" $((SECONDS - start)) >"$logs/$name.time"
}
side_stage fuzz 57 "$root/scripts/fuzz.sh" "${VELMO_FUZZ_SECONDS:-20}" & fuzz=$!
side_stage tsan 43 "$root/scripts/tsan.sh" & tsan=$!
failed=0
wait "$fuzz" || failed=1
wait "$tsan" || failed=1
for name in fuzz tsan; do
  cat "$logs/$name.log"
  if [ -f "$logs/$name.time" ]; then times+=("$(cat "$logs/$name.time")"); else times+=("$name       failed"); fi
done
exit "$failed"
