#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, seeds
# them from the number corpus in tests/data and runs each for a bounded time.
# usage: scripts/fuzz.sh [SECONDS-PER-TARGET]   (default 60; CI uses the default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$root/scripts/setup.sh" fuzz
build=$root/build-fuzz
cmake -S "$root" -B "$build" -DSOLVER_CORE_ONLY=ON -DSOLVER_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc)" --target text_to_number_fuzz solve_fuzz read_system_fuzz

# One seed file per text of the corpus (column 64 on), made once.
seeds=$build/seeds
if [ ! -d "$seeds" ]; then
  mkdir -p "$seeds.tmp"
  cat "$root"/tests/data/parse-number/*.txt | cut -c65- | sort -u |
    awk -v dir="$seeds.tmp" '{ file = sprintf("%s/%05d", dir, NR); printf "%s", $0 > file; close(file) }'
  mv "$seeds.tmp" "$seeds"
fi

for target in text_to_number_fuzz solve_fuzz read_system_fuzz; do
  corpus=$build/corpus-$target
  mkdir -p "$corpus"
  log=$build/$target.log
  echo "== $target for ${seconds}s"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -max_len=20000 -print_final_stats=1 \
    -artifact_prefix="$build/$target-" "$corpus" "$seeds" >"$log" 2>&1; then
    tail -n 40 "$log"
    exit 1
  fi
  # The coverage (cov: edges reached, ft: features) as the run began and as it ended.
  grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)' "$log"
  grep '^stat::' "$log"
done
