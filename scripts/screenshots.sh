#!/usr/bin/env bash
# Saves a picture of each window after a solve, and of the working of a solve, taken on a private
# X server, into docs/; and the first page of a worksheet, rendered by pdftoppm (poppler-utils).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" test
cmake -S "$root" -B "$root/build" -DSOLVER_CORE_ONLY=OFF >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target screenshot trisolve bisolve
mkdir -p "$root/docs"
for program in trisolve bisolve working; do
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" \
    "$root/build/tools/screenshot" "$program" "$root/docs/$program.png"
  echo "docs/$program.png"
done
# The pictures of five systems, as --picture draws them: one point, parallel lines, one line
# twice, three planes through a point, three planes without a common point.
picture() { "$root/build/$1/$1" --picture "$root/docs/$2.png" --size 640x480 "${@:3}"; echo "docs/$2.png"; }
picture bisolve picture-point '2x + 3y = 8' 'x - y = -1'
picture bisolve picture-parallel 'x + y = 1' '2x + 2y = 6'
picture bisolve picture-same-line 'x - 2y = 2' '-2x + 4y = -4'
picture trisolve picture-planes-point 'x + y + z = 6' '2x - y + z = 3' 'x + 2y - z = 2,5'
picture trisolve picture-planes-none 'x + y + z = 1' 'x + y + z = 4' 'x - y = 0'
# Seed 7, as the manual's example command writes it.
sheet=$(mktemp -d)
trap 'rm -rf "$sheet"' EXIT
"$root/build/trisolve/trisolve" --worksheet 10 --seed 7 --output "$sheet/лист.pdf"
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$sheet/лист.pdf" "$root/docs/worksheet"
echo "docs/worksheet.png"
