#!/bin/sh
# The caption the desktop shows for an opened file names the program once:
# "VELMO Editor - (a.txt)". Usage: WindowCaption.sh EDITOR WORK-FOLDER, under an X server.
set -u
editor=$1
work=$2/window-caption
rm -rf "$work" && mkdir -p "$work" && printf 'Dobrý den\n' > "$work/a.txt"
expected="VELMO Editor - (a.txt)"
QT_QPA_PLATFORM=xcb "$editor" "$work/a.txt" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
name=""
for _ in $(seq 200); do
  name=$(xdotool search --name '^VELMO Editor' getwindowname %@ 2>/dev/null | grep -m 1 '(a.txt)')
  [ -n "$name" ] && break
  sleep 0.05
done
[ "$name" = "$expected" ] && exit 0
echo "the desktop shows '$name', not '$expected'" >&2
exit 1
