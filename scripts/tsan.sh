#!/usr/bin/env bash
# Builds the model, layout, view, control and platform tests that drive threads against each other (names with Stress or
# Concurrent) with clang and ThreadSanitizer in their own build folder and runs them; the first
# race reported fails the run. scripts/test.sh runs it after the fuzz targets.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${VELMO_TSAN_BUILD_DIR:-$root/build-tsan}"
# Line tables are enough for symbolised reports and compile far faster than full debug info.
opt="-O1 -gline-tables-only"
flags="-fsanitize=thread -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DVELMO_PRECOMPILED_HEADERS=ON -DVELMO_THREAD_TESTS=ON \
  -DCMAKE_C_FLAGS_SANITIZE="$opt" -DCMAKE_CXX_FLAGS_SANITIZE="$opt" -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build "$build" -j "$("$root/scripts/build-jobs.sh")" --target velmo_tests_threads
export QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE="$root/tests/fonts/fonts.conf" VELMO_TEST_DATA="$root/tests/data"
# Qt, GLib and the other libraries are not built with the sanitizer: it sees their memory
# accesses only in its interceptors (memcpy, malloc, free), not the futex-based locks that order
# them, so it took Qt's own hand-offs (painting split over Qt's pool of threads, its event queue)
# for races. The interceptors called from those libraries leave their accesses out; the pthread
# locks the libraries take still count, and our own code is checked as before. Set the same for
# any other program run under the sanitizer.
TSAN_OPTIONS="halt_on_error=1 ignore_noninstrumented_modules=1 ${TSAN_OPTIONS:-}" "$build/tests/velmo_tests_threads" --gtest_filter='*Stress*:*Concurrent*'
