#!/usr/bin/env bash
# Prints how many compile jobs this machine can run at once: one per core, but never more than the
# memory holds. A job takes at most 1.2 GB, except the few heavy sources (2.2 GB), which compile in a
# pool of VELMO_HEAVY_COMPILE_JOBS (cmake/VelmoTargets.cmake, 3 by default): their extra is set aside.
# Builds that run side by side set VELMO_BUILDS_BESIDE to their count and VELMO_BUILD_PERCENT to
# the part of those jobs each takes.
set -euo pipefail
cores=$(nproc)
builds=${VELMO_BUILDS_BESIDE:-1}
percent=${VELMO_BUILD_PERCENT:-100}
avail_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
heavy_extra_kb=$(( builds * ${VELMO_HEAVY_COMPILE_JOBS:-3} * 1024 * 1024 ))
by_memory=$(( (avail_kb - heavy_extra_kb) / (1200 * 1024) ))
all=$(( by_memory < cores ? by_memory : cores ))
jobs=$(( (all * percent + 50) / 100 ))
echo $(( jobs < 1 ? 1 : jobs ))
