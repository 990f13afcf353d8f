#!/usr/bin/env bash
# dead-keys.sh EDITOR WORK: starts the built editor under Xvfb on a Czech keyboard, types
# dead_caron d, dead_acute o and dead_caron Shift+T into the new document, saves it with
# Ctrl+S through the file dialog, and checks that the file holds "ďóŤ" and that the
# caption names it. The keys go through the input method, as a user's do.
set -uo pipefail
editor=$1 work=$2
rm -rf "$work" && mkdir -p "$work/xdg"
unset QT_QPA_PLATFORM
export XDG_DATA_HOME="$work/xdg" XDG_CONFIG_HOME="$work/xdg"
"$(dirname "$0")/xvfb.sh" bash -c '
  editor=$1 out=$2
  setxkbmap cz || exit 1
  "$editor" >"$out.log" 2>&1 &
  pid=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "VELMO Editor" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "no window; the editor printed:"; cat "$out.log"; kill $pid; exit 1; }
  sleep 1
  xdotool windowfocus --sync "$window"
  # On a busy machine the toolkit may take the focus after the first key has come: a dead key
  # and a space, taken back, go first (its caron, or a space, and the Backspace that deletes it).
  xdotool key --delay 100 dead_caron space BackSpace
  xdotool key --delay 100 dead_caron d dead_acute o dead_caron shift+t
  xdotool key --delay 100 ctrl+s
  # The save dialog is the editor'"'"'s other window; on a busy machine it takes a while to come.
  dialog=
  for _ in $(seq 150); do
    dialog=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -vx "$window" | head -1)
    [ -n "$dialog" ] && break
    sleep 0.2
  done
  [ -n "$dialog" ] || { echo "no save dialog"; kill $pid; exit 1; }
  xdotool windowfocus --sync "$dialog"
  xdotool type --delay 20 "$out"
  xdotool key Return
  expected="VELMO Editor - ($(basename "$out"))"
  for _ in $(seq 150); do
    caption=$(xdotool getwindowname "$window")
    [ -s "$out" ] && [ "$caption" = "$expected" ] && break
    sleep 0.2
  done
  kill $pid
  wait $pid 2>/dev/null
  [ "$caption" = "$expected" ] || { echo "the caption is \"$caption\""; exit 1; }
' dead-keys "$editor" "$work/dead-keys.docx" || exit 1
text=$(unzip -p "$work/dead-keys.docx" word/document.xml | grep -o "<w:t[^>]*>[^<]*</w:t>" | sed 's/<[^>]*>//g' | tr -d '\n')
if [ "$text" != "ďóŤ" ]; then
  echo "FAILED: the document holds \"$text\", not \"ďóŤ\""
  exit 1
fi
echo "ok: ďóŤ"
