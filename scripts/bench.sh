#!/usr/bin/env bash
# Builds a release tree and prints every performance figure beside its target: start-up time and
# idle memory against a plain Qt window, the latency of a solve and of an undo storm on screen, and
# a worksheet of 100 systems written without a display; and, for information, the solve against
# its floor. The window figures are taken on a private X server (Xvfb).
# usage: scripts/bench.sh [ROUNDS]   (start-up rounds per program, default 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-10}
"$root/scripts/setup.sh" bench
build=$root/build-bench
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target solver_bench working_bench floor_window latency_bench \
  undo_storm_bench picture_bench trisolve bisolve

echo "== machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1)"
echo "== solver (Google Benchmark, repetitions interleaved)"
"$build/bench/solver_bench" --benchmark_repetitions=20 --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.05 >"$build/solver_bench.txt" 2>/dev/null
grep -E '_median ' "$build/solver_bench.txt" || true
grep -E 'floor|target:' "$build/solver_bench.txt" >"$build/summary.txt"
echo "== the working by each method (Google Benchmark)"
"$build/bench/working_bench" --benchmark_repetitions=5 --benchmark_min_time=0.05 \
  >"$build/working_bench.txt" 2>/dev/null
grep -E 'target:' "$build/working_bench.txt" | tee -a "$build/summary.txt"

xvfb=(xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset")
echo "== start-up and idle memory"
"${xvfb[@]}" /usr/bin/python3 "$root/bench/startup.py" "$build" "$rounds" | tee -a "$build/summary.txt"
echo "== interaction latency"
QT_QPA_PLATFORM=xcb "${xvfb[@]}" "$build/bench/latency_bench" 200 2>/dev/null |
  tee -a "$build/summary.txt"
QT_QPA_PLATFORM=xcb "${xvfb[@]}" "$build/bench/undo_storm_bench" 50 2>/dev/null |
  tee -a "$build/summary.txt"

echo "== a frame of the picture at 800x600, turning (target: well under 16 ms)"
"$build/bench/picture_bench" --benchmark_min_time=0.2 2>/dev/null | grep -E '^BM_' |
  tee -a "$build/summary.txt"

echo "== a worksheet of 100 systems, without a display"
/usr/bin/python3 "$root/bench/worksheet.py" "$build" | tee -a "$build/summary.txt"

echo
echo "== every figure and its target"
cat "$build/summary.txt"
