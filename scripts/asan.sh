#!/usr/bin/env bash
# Builds every program that CTest runs in the clang AddressSanitizer and UndefinedBehaviorSanitizer
# folder that the fuzz targets use too (scripts/sanitizer-tree.sh) and runs the whole suite there:
# a memory fault, a leak or undefined behaviour fails its test, with the report in CTest's output.
# Run before scripts/fuzz.sh, the fuzz targets reuse its engine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$("$root/scripts/sanitizer-tree.sh")
# Also for the build itself: each test program lists its tests when it is linked.
export ASAN_OPTIONS="detect_stack_use_after_return=1:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# The table of suppressions used would reach the output that some tests read.
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cmake --build "$build" -j "$("$root/scripts/build-jobs.sh")" --target velmo_test_programs
(cd "$build" && ctest --output-on-failure -j "$(nproc)")
"$root/scripts/skipped-tests.sh" "$build"
