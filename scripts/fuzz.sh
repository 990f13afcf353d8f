#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, in the
# build folder the sanitizer test run shares (scripts/sanitizer-tree.sh), and runs each for a bounded
# time (seconds per target, default 60), as many side by side as there are cores. Crashes are
# kept in the build folder's fuzz-artifacts/. scripts/test.sh runs it after the tests, so a change
# that breaks the clang build or a fuzz target fails the test run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds="${1:-60}"
build=$("$root/scripts/sanitizer-tree.sh")
targets=(dxOLEDocument dxOLECryptoContainer DocCommand DocFileStructures DocOfficeArtContent DocStyleSheet
         DocImport DocRoundTrip DocFormatting HtmlExport HtmlRoundTrip HtmlTokenizer HtmlTableCorrector HtmlImport PlainTextLoad CssParser RtfImport RtfRoundTrip
         DocxMainPart OpenXmlImport DocxRoundTrip SpellCheckerAutoCorrectLists HtmlClipboard ReportReader ImageScales DroppedData
         ServerStreamLoad NumberFormat IniFile)
cmake --build "$build" -j "$("$root/scripts/build-jobs.sh")" --target "${targets[@]/#/fuzz_}"
mkdir -p "$build/fuzz-artifacts" "$build/fuzz-logs"
# Real DOC files framed into CORPUS: the tests' own and, where it lies beside the tree, the
# shared corpus.
doc_seeds() {
  local folders=("$root/tests/data/doc") shared="${VELMO_CORPUS:-$root/../shared/corpus}/doc"
  if [ -d "$shared" ]; then folders+=("$shared"); fi
  python3 "$root/scripts/doc-fuzz-seeds.py" "$1" "${folders[@]}"
}
# Each target is one process on one core: several run side by side, each with its own log,
# printed whole when the target fails (a crash, a leak, a time-out or the memory limit).
fuzz_one() {
  local target=$1 corpus="$build/fuzz-corpus/$1" log="$build/fuzz-logs/$1.log"
  mkdir -p "$corpus"
  cp "$root"/tests/data/encrypted/*.docx "$corpus/"
  if [ -d "$root/fuzz/corpus/$target" ]; then cp "$root/fuzz/corpus/$target"/* "$corpus/"; fi
  # The DOC targets read framed streams, so real DOC files are seeds only once framed.
  case $target in
    DocImport|DocRoundTrip) doc_seeds "$corpus" ;;
  esac
  if "$build/fuzz/fuzz_$target" "$corpus" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
      -malloc_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$target-" >"$log" 2>&1; then
    echo "== $target for ${seconds}s: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs"
  else
    echo "== $target FAILED"; cat "$log"; return 1
  fi
}
export -f fuzz_one doc_seeds
export root build seconds
printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c 'fuzz_one "$1"' _ {}
