#!/usr/bin/env bash
# Builds the programs and opens one: scripts/run.sh [trisolve|bisolve]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-trisolve}
case "$program" in
  trisolve | bisolve) ;;
  *) echo "usage: scripts/run.sh [trisolve|bisolve]" >&2; exit 2 ;;
esac
"$root/scripts/setup.sh" run
cmake -S "$root" -B "$root/build-app" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-app" -j "$(nproc)" --target "$program"
exec "$root/build-app/$program/$program"
