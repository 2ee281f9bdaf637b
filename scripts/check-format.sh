#!/usr/bin/env bash
# Checks that every C++ source follows the checked-in .clang-format (tables aligned by hand sit
# between "clang-format off" and "on"). usage: scripts/check-format.sh [--fix]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t sources < <(find app bench bisolve core form fuzz runtime tests tools trisolve \
  -name '*.cpp' -o -name '*.h' | sort)
if [ "${1:-}" = --fix ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "the sources above do not follow .clang-format: scripts/check-format.sh --fix mends them" >&2
  exit 1
fi
echo "${#sources[@]} sources follow .clang-format ($(clang-format --version | head -n 1))"
