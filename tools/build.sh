#!/usr/bin/env bash
# build.sh DIR [--target NAME] [cmake options...]: configure once, then build incrementally (all targets,
# or only NAME).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
target=()
if [ "${1:-}" = "--target" ]; then
  target=(--target "$2"); shift 2
fi

# One compiler job takes up to about 0.6 GB (the test files): on a busy machine cores alone would start
# more jobs than memory holds, and the kernel kills the compiler.
jobs() {
  local cores per_job_kb=734003 available_kb jobs
  cores="$(nproc)"
  available_kb="$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || true)"
  jobs="$cores"
  if [ -n "$available_kb" ]; then
    jobs=$((available_kb / per_job_kb))
    [ "$jobs" -gt "$cores" ] && jobs="$cores"
  fi
  [ "$jobs" -lt 1 ] && jobs=1
  echo "$jobs"
}

if [ ! -f "$root/$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$root/$dir" -G Ninja "$@" >/dev/null
fi
cmake --build "$root/$dir" -j"$(jobs)" "${target[@]}"
