#!/usr/bin/env bash
# Starts a program on a private X server (Xvfb) with its own D-Bus session and accessibility bus,
# and drives it with a driver of this folder (drive.py unless told), which starts the program and
# sees it end.
# usage: run_e2e.sh PROGRAM-BINARY [DRIVER [PROGRAM-ARGUMENTS...]]
# SOLVER_WINDOW_TABLES names the program that prints the window tables (see harness.py).
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
driver=$here/${2:-drive.py}
shift $(($# < 2 ? $# : 2))
source "$here/requirements.sh"
source "$here/xvfb.sh"
require_commands Xvfb dbus-run-session
require_accessibility_bus
require_pyatspi

server=$(mktemp -d "${TMPDIR:-/tmp}/e2e-xvfb.XXXXXX")
trap 'stop_xvfb; rm -rf "$server"' EXIT
start_xvfb "$server"
# Each wait of a driver has its own generous limit; this one only ends a run that hangs.
limit=240
status=0
timeout $limit dbus-run-session -- env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  NO_AT_BRIDGE=0 /usr/bin/python3 "$driver" "$binary" "$@" || status=$?
[ $status -ne 124 ] || echo "FAIL: the run did not end within $limit s"
exit $status
