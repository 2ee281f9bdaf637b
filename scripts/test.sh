#!/usr/bin/env bash
# Builds everything and runs every test: the source format, the solver core built with -O3
# -march=native (fused multiply-adds would show as failures), the core under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets for a bounded time (FUZZ_SECONDS, default 60 each),
# the Debian package with its checks, and the full build with all its tests. Every build fails on
# any compiler warning (SOLVER_WERROR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" test
jobs=$(nproc)

stage() {
  local dir=$1
  shift
  echo "== $dir"
  cmake -S "$root" -B "$root/$dir" -DSOLVER_WERROR=ON "$@" >/dev/null
  cmake --build "$root/$dir" -j "$jobs"
  ctest --test-dir "$root/$dir" -j "$jobs" --output-on-failure
}

echo "== format"
"$root/scripts/check-format.sh"

stage build-native -DSOLVER_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS="-O3 -march=native"
stage build-sanitize -DSOLVER_CORE_ONLY=ON -DSOLVER_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
echo "== fuzz (each target for ${FUZZ_SECONDS:-60} s)"
"$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-60}" -DSOLVER_WERROR=ON

echo "== build-package"
cmake -S "$root" -B "$root/build-package" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DSOLVER_CORE_ONLY=OFF -DSOLVER_SANITIZE=OFF -DSOLVER_WERROR=ON >/dev/null
cmake --build "$root/build-package" -j "$jobs"
"$root/packaging/check-package.sh" "$root/build-package"

stage build -DSOLVER_CORE_ONLY=OFF -DSOLVER_SANITIZE=OFF
