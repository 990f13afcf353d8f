#!/usr/bin/env bash
# The built editor on each FILE, on an X server of its own, given the navigation keys a
# user presses: Page Down and Up, Ctrl+End and Ctrl+Home and the arrows, plain and with
# Shift, first at once while the background layout runs, then again once it has had time
# to finish. Prints one line a file, "ok", "NO WINDOW", "CRASH (signal N)" or "ENDED (exit N)",
# then the counts; exits 1 unless every file is "ok".
#
# Usage: scripts/navigation-keys.sh FILE...   (or a folder: every DOC, DOCX, DOCM, DOTX and
#   RTF below it). VELMO_BUILD_DIR (default build) holds app/velmo-editor; JOBS (default 4)
#   editors run side by side; LANG is passed on (try cs_CZ.UTF-8 too).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
editor=${VELMO_BUILD_DIR:-$root/build}/app/velmo-editor
xvfb=$root/tests/app/smoke/xvfb.sh
[ -x "$editor" ] || { echo "no editor at $editor"; exit 2; }

files=()
for argument in "$@"; do
  if [ -d "$argument" ]; then
    while IFS= read -r file; do files+=("$file"); done < <(find "$argument" -type f \( -iname '*.doc' -o -iname '*.docx' \
      -o -iname '*.docm' -o -iname '*.dotx' -o -iname '*.rtf' \) | sort)
  else
    files+=("$argument")
  fi
done

# Runs on the X server xvfb.sh started: the editor on $1, the keys, and whether it still runs.
one_file() {
  local file=$1 work
  work=$(mktemp -d)
  XDG_DATA_HOME=$work XDG_CONFIG_HOME=$work "$editor" "$file" >"$work/log" 2>&1 &
  local pid=$! window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "VELMO" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  local round="Next Next Next Prior ctrl+End Prior Up Left ctrl+Home Down Right Next
    shift+Next shift+Next shift+Prior shift+ctrl+End shift+Prior shift+Up shift+Left shift+ctrl+Home
    shift+Down shift+Right Right ctrl+End shift+Prior shift+Prior Left ctrl+Home"
  if [ -n "$window" ]; then
    xdotool windowfocus --sync "$window" 2>/dev/null
    for pause in 0 3; do
      sleep "$pause"
      # shellcheck disable=SC2086
      xdotool key --clearmodifiers --delay 60 $round 2>/dev/null
    done
    sleep 1
  fi
  if kill -0 "$pid" 2>/dev/null; then
    [ -n "$window" ] && echo "ok $file" || echo "NO WINDOW $file"
    kill "$pid"
    wait "$pid" 2>/dev/null
  else
    wait "$pid"
    local status=$?
    [ "$status" -gt 128 ] && echo "CRASH (signal $((status - 128))) $file" || echo "ENDED (exit $status) $file"
  fi
  rm -rf "$work"
}
export -f one_file
export editor

results=$(printf '%s\0' "${files[@]}" | xargs -0 -P "${JOBS:-4}" -I{} "$xvfb" bash -c 'one_file "$1" 2>/dev/null' _ {} | sort)
echo "$results"
echo "$results" | sed 's/ \/.*//' | sort | uniq -c
! grep -qv '^ok ' <<<"$results"
