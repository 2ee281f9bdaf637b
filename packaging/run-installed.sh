#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed trisolve on Xvfb, to show that
# the installed program finds everything it needs.
# usage: packaging/run-installed.sh BUILD_DIR RUN_E2E_SCRIPT
set -euo pipefail
build=$1
run_e2e=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for id in trisolve bisolve; do
  entry="$prefix/share/applications/net.trisolve.$id.desktop"
  [ -f "$entry" ] || { echo "no desktop entry $entry"; exit 1; }
  program=$(sed -n 's/^Exec=//p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -x "$prefix/bin/$program" ] || { echo "Exec=$program is not installed"; exit 1; }
  for size in 16x16 32x32 48x48; do
    [ -f "$prefix/share/icons/hicolor/$size/apps/$icon.png" ] || { echo "no $size icon $icon"; exit 1; }
  done
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "no scalable icon"; exit 1; }
done
echo "installed into $prefix; running the installed trisolve"
"$run_e2e" "$prefix/bin/trisolve"
