#!/usr/bin/env bash
# Saves a picture of each window after a solve, and of the working of a solve, taken on a private
# X server, into docs/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" test
cmake -S "$root" -B "$root/build" -DSOLVER_CORE_ONLY=OFF >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target screenshot
mkdir -p "$root/docs"
for program in trisolve bisolve working; do
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" \
    "$root/build/tools/screenshot" "$program" "$root/docs/$program.png"
  echo "docs/$program.png"
done
