#!/usr/bin/env bash
# Saves a picture of each window after a solve, and of the working of a solve, taken on a private
# X server, into docs/; and the first page of a worksheet, rendered by pdftoppm (poppler-utils).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" test
cmake -S "$root" -B "$root/build" -DSOLVER_CORE_ONLY=OFF >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target screenshot trisolve
mkdir -p "$root/docs"
for program in trisolve bisolve working; do
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" \
    "$root/build/tools/screenshot" "$program" "$root/docs/$program.png"
  echo "docs/$program.png"
done
# Seed 7, as the manual's example command writes it.
sheet=$(mktemp -d)
trap 'rm -rf "$sheet"' EXIT
"$root/build/trisolve/trisolve" --worksheet 10 --seed 7 --output "$sheet/лист.pdf"
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$sheet/лист.pdf" "$root/docs/worksheet"
echo "docs/worksheet.png"
