#!/usr/bin/env bash
# Times the conversion to PDF of the large corpus documents by our converter against
# LibreOffice's headless conversion. The two run in turn (ours, LibreOffice's, ours, ...)
# and the ratio is taken pair by pair, so a drift of the machine's speed touches both.
# Per document it prints the median wall seconds and peak memory of each, the median
# ratio, and the converter's own breakdown of its last run (--time).
#
# Usage: scripts/bench-corpus.sh [-n RUNS] [FILE...]
#   RUNS pairs per document (default 5); FILEs default to the large corpus documents.
#   VELMO_CONVERT (default build/tools/velmo-convert), SOFFICE (default soffice) and
#   VELMO_CORPUS (default /work/shared/corpus) override where things are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=5
if [ "${1:-}" = "-n" ]; then runs=$2; shift 2; fi
convert=${VELMO_CONVERT:-$root/build/tools/velmo-convert}
soffice=${SOFFICE:-soffice}
corpus=${VELMO_CORPUS:-/work/shared/corpus}
if [ $# -eq 0 ]; then set -- "$corpus/docx/poi-document_bug65649.docx" "$corpus"/docx/poi-integration_stress*.docx; fi
[ -x "$convert" ] || { echo "no converter at $convert (build the velmo-convert target)" >&2; exit 2; }

work=$(mktemp -d /tmp/bench-corpus.XXXXXX)
trap 'rm -rf "$work"' EXIT
# A profile of its own: LibreOffice refuses a second instance on a profile in use.
profile="file://$work/profile"

# Runs the command after "--" under /usr/bin/time; prints "WALL PEAK_KB".
timed() {
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/err" || {
    echo "failed: $* ($(tail -1 "$work/err"))" >&2; echo "nan 0"; return; }
  cat "$work/time"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

ours() { timed "$convert" --pdf "$work/ours.pdf" "$1"; }
theirs() { timed "$soffice" -env:UserInstallation="$profile" --headless --convert-to pdf --outdir "$work/lo" "$1"; }

printf "%-34s %9s %9s %7s %10s %10s\n" document ours_s lo_s ratio ours_MiB lo_MiB
for file in "$@"; do
  ours "$file" >/dev/null; theirs "$file" >/dev/null  # warm-up: caches and LibreOffice's profile
  : >"$work/pairs"
  for _ in $(seq "$runs"); do echo "$(ours "$file") $(theirs "$file")" >>"$work/pairs"; done
  ow=$(awk '{ print $1 }' "$work/pairs" | median)
  lw=$(awk '{ print $3 }' "$work/pairs" | median)
  ratio=$(awk '{ print ($3 > 0) ? $1 / $3 : "nan" }' "$work/pairs" | median)
  om=$(awk '{ print $2 / 1024 }' "$work/pairs" | median)
  lm=$(awk '{ print $4 / 1024 }' "$work/pairs" | median)
  printf "%-34s %9.2f %9.2f %7.3f %10.0f %10.0f\n" "$(basename "$file")" "$ow" "$lw" "$ratio" "$om" "$lm"
  "$convert" --time --pdf "$work/ours.pdf" "$file" | tr '\n' ' ' | sed 's/^/    /; s/ $/\n/'
done
