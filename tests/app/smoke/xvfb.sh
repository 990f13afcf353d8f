#!/usr/bin/env bash
# xvfb.sh COMMAND...: runs COMMAND with DISPLAY on an X server of its own (1400x900, 24 bits). The
# server takes a free display number itself (-displayfd), so that servers started side by side, as
# CTest starts these tests, never pick one number between them. -noreset: by default the server
# resets when its last client leaves, which drops a keyboard layout set by a client before the
# editor, and cuts off a client that connects during the reset.
set -uo pipefail
numbers=$(mktemp)
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp -noreset 3>"$numbers" 2>/dev/null &
server=$!
for _ in $(seq 200); do
  [ -s "$numbers" ] && break
  sleep 0.05
done
number=$(head -1 "$numbers")
rm -f "$numbers"
if [ -z "$number" ]; then
  echo "no X server started"
  kill "$server" 2>/dev/null
  exit 1
fi
DISPLAY=":$number" "$@"
status=$?
kill "$server"
wait "$server" 2>/dev/null
exit $status
