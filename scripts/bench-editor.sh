#!/usr/bin/env bash
# The editor on a generated 500-page DOCX document (nine paragraphs of about 450
# characters a page, every other one bold and justified, a 2×2 table on every page):
# how long opening it takes to show the first page, and how long a typed key takes to
# reach the screen while the background formatter lays the rest out, measured through
# the main window on a virtual X display.
#
# Usage: scripts/bench-editor.sh [PAGES]   (default 500; needs xvfb-run)
#   VELMO_BUILD_DIR (default build) is where velmo-convert and velmo-editor-latency are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pages=${1:-500}
build=${VELMO_BUILD_DIR:-$root/build}
work=$(mktemp -d /tmp/bench-editor.XXXXXX)
trap 'rm -rf "$work"' EXIT

text="Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt"
awk -v pages="$pages" -v text="$text" 'BEGIN {
  printf "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\n"
  line = ""; while (length(line) < 450) line = line text " "; line = substr(line, 1, 450)
  for (p = 0; p < pages; p++) {
    for (i = 0; i < 9; i++) printf "\\pard%s %s%s\\par\n", (i % 2) ? "\\qj" : "", (i % 2) ? "\\b " : "", line (i % 2 ? "\\b0" : "")
    for (r = 0; r < 2; r++) printf "\\trowd\\cellx2000\\cellx4000\\pard\\intbl cell\\cell cell\\cell\\row\n"
  }
  printf "\\pard\\par}\n"
}' >"$work/generated.rtf"
"$build/tools/velmo-convert" "$work/generated.rtf" "$work/generated.docx"
echo "document: $("$build/tools/velmo-convert" --pages "$work/generated.docx")"
xvfb-run -a -s "-screen 0 1400x900x24" "$build/tools/velmo-editor-latency" "$work/generated.docx"
