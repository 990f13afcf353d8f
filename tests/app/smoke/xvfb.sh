#!/usr/bin/env bash
# xvfb.sh COMMAND...: runs COMMAND with DISPLAY on an X server of its own (1400x900, 24 bits).
# Each server takes a random display number from a wide range rather than the lowest free one:
# CTest starts these tests side by side and one after another, so the lowest free number is the
# one a server has just given up, and once an editor could not connect to a server that had come
# up on such a number. A number that is taken fails the start and another is tried; the server
# writes its number to -displayfd once it accepts clients.
# -noreset: by default the server resets when its last client leaves, which drops a keyboard
# layout set by a client before the editor, and a client connecting during that reset is cut off.
set -uo pipefail
numbers=$(mktemp)
server=
for _ in $(seq 20); do
  number=$((1000 + (RANDOM * 32768 + RANDOM) % 50000))
  : >"$numbers"
  Xvfb ":$number" -displayfd 3 -screen 0 1400x900x24 -nolisten tcp -noreset 3>"$numbers" 2>/dev/null &
  server=$!
  for _ in $(seq 200); do
    [ -s "$numbers" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$numbers" ] && break
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  server=
done
rm -f "$numbers"
if [ -z "$server" ]; then
  echo "no X server started"
  exit 1
fi
DISPLAY=":$number" "$@"
status=$?
kill "$server"
wait "$server" 2>/dev/null
exit $status
