#!/usr/bin/env bash
# editor-smoke.sh EDITOR SCREEN-GRAB PAINTED-PAGE WORK FILE...: starts the built editor
# under Xvfb with each FILE on its command line and checks, 5 s later, that it is still
# running, that the X server has its caption as "VELMO Editor - (FILE's name)" (the
# program named once) and that it shows a page with text. The screenshots stay in WORK.
set -uo pipefail
editor=$1 grab=$2 painted=$3 work=$4
shift 4
rm -rf "$work" && mkdir -p "$work/xdg"
# The tests' off-screen platform would show nothing to grab.
unset QT_QPA_PLATFORM
export XDG_DATA_HOME="$work/xdg" XDG_CONFIG_HOME="$work/xdg"
status=0
for file in "$@"; do
  shot="$work/$(basename "$file").png"
  "$(dirname "$0")/xvfb.sh" bash -c '
    "$1" "$2" >"$4.log" 2>&1 &
    editor=$!
    sleep 5
    if ! kill -0 "$editor" 2>/dev/null; then
      wait "$editor"
      echo "the editor ended with $?"
      exit 1
    fi
    "$3" "$4"
    grabbed=$?
    caption=$(xdotool search --onlyvisible --name "VELMO" getwindowname %@)
    kill "$editor"
    wait "$editor" 2>/dev/null
    if [ "$caption" != "$5" ]; then
      echo "the caption is \"$caption\", not \"$5\""
      exit 1
    fi
    exit $grabbed' smoke "$editor" "$file" "$grab" "$shot" "VELMO Editor - ($(basename "$file"))"
  result=$?
  if [ $result -eq 0 ] && "$painted" "$shot"; then
    echo "ok: $(basename "$file")"
  else
    echo "FAILED: $(basename "$file") (log: $shot.log)"
    status=1
  fi
done
exit $status
