#!/usr/bin/env bash
# Starts a program on a private X server (Xvfb) with its own D-Bus session and accessibility bus,
# and drives it with a driver of this folder (drive.py unless told).
# usage: run_e2e.sh PROGRAM-BINARY [DRIVER [PROGRAM-ARGUMENTS...]]
# Exits 77 (skipped) only where no X server can be had.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
driver=$here/${2:-drive.py}
shift $(($# < 2 ? $# : 2))
for tool in Xvfb xvfb-run dbus-run-session; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/setup.sh test installs it)"
    exit 77
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "SKIPPED: python3-pyatspi is not installed"
  exit 77
fi

export BINARY=$binary DRIVER=$driver
exec timeout 120 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" \
  dbus-run-session -- bash -c '
    set -u
    export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
    "$BINARY" "$@" &
    program=$!
    /usr/bin/python3 "$DRIVER" "$(basename "$BINARY")"
    status=$?
    if kill -0 "$program" 2>/dev/null; then
      if [ "$(basename "$DRIVER")" = drive.py ]; then
        echo "FAIL: the program did not end"; status=1
      fi
      kill "$program"
    fi
    wait "$program" 2>/dev/null
    exit $status' run_e2e "$@"
