#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it; arguments go to the editor
# (a document to open).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="${VELMO_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" -j "$("$root/scripts/build-jobs.sh")" --target velmo-editor
exec "$build/app/velmo-editor" "$@"
