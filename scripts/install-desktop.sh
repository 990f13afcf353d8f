#!/usr/bin/env bash
# Registers the editor with the desktop for the current user (XDG): its desktop file in
# $XDG_DATA_HOME/applications and the editor as the default for the MIME types it lists.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
desktop="$root/app/data/velmo-editor.desktop"
data="${XDG_DATA_HOME:-$HOME/.local/share}"
apps="$data/applications"
mkdir -p "$apps"
cp "$desktop" "$apps/velmo-editor.desktop"
list="$apps/mimeapps.list"
touch "$list"
types=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' ')
for type in $types; do
  # One entry per type: ours replaces an earlier default of that type.
  sed -i "\|^$type=|d" "$list"
  grep -q '^\[Default Applications\]' "$list" || printf '[Default Applications]\n' >> "$list"
  sed -i "/^\[Default Applications\]/a $type=velmo-editor.desktop" "$list"
done
command -v update-desktop-database >/dev/null && update-desktop-database "$apps" || true
