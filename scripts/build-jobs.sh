#!/usr/bin/env bash
# Prints how many compile jobs this machine can run at once: one per core, but never more
# than the memory holds (the largest test sources need close to 3 GB each to compile).
set -euo pipefail
cores=$(nproc)
avail_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
by_memory=$(( avail_kb / (3 * 1024 * 1024) ))
jobs=$(( by_memory < cores ? by_memory : cores ))
echo $(( jobs < 1 ? 1 : jobs ))
