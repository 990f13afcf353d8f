#!/usr/bin/env bash
# Prints each test that the last CTest run in a build folder skipped, with the reason the test gave
# (CTest itself names skipped tests without their reasons).
set -euo pipefail
log="${1:?build folder}/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
awk '
  /^[0-9]+\/[0-9]+ Test: / { name = $3; reason = ""; grab = 0 }
  grab && /^\[  SKIPPED \]/ { grab = 0 }
  grab { reason = reason (reason == "" ? "" : " ") $0 }
  /: Skipped$/ { grab = 1 }
  /^Skip regular expression found in output/ { print "Skipped " name ": " reason }
' "$log"
