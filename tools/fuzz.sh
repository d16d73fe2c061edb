#!/usr/bin/env bash
# fuzz.sh [SECONDS] [TARGET...]: builds the libFuzzer targets of tests/fuzz with clang in build-fuzz, then
# runs each (default: all) over its seed corpus for SECONDS (default 25), all at once. Fails when any target
# finds a fault; the input that shows it is left in build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-25}"
[ $# -gt 0 ] && shift
dir="$root/build-fuzz"
if [ ! -f "$dir/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DTS_FUZZ=ON -DTS_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" -j"${TS_JOBS:-$(nproc)}" --target fuzzers

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$root"/tests/fuzz/*Fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

findings="$dir/findings"
mkdir -p "$findings"
pids=()
for t in "${targets[@]}"; do
  # New inputs go to a scratch corpus; the seeds in the repository are only read.
  scratch="$dir/corpus/$t"
  mkdir -p "$scratch" "$root/tests/fuzz/corpus/$t"
  "$dir/tests/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/$t-" "$scratch" "$root/tests/fuzz/corpus/$t" >"$dir/$t.log" 2>&1 &
  pids+=("$!")
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    echo "fuzz $t: ok ($(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$dir/$t.log" | cut -d' ' -f2) runs)"
  else
    failed=1
    echo "fuzz $t: FINDING (log: $dir/$t.log)" >&2
    tail -n 30 "$dir/$t.log" >&2
  fi
done
exit "$failed"
