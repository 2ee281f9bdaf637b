#!/usr/bin/env bash
# Starts a program natively on Wayland: a private headless Weston compositor, the program through
# Qt's Wayland platform, its own D-Bus session and accessibility bus; and drives it through the
# accessibility interface with a driver of this folder (drive_wayland.py unless told), which
# starts the program and sees it end.
# usage: run_wayland.sh PROGRAM-BINARY QT-PLATFORM-PLUGIN-DIR [DRIVER]
# SOLVER_WINDOW_TABLES names the program that prints the window tables (see harness.py).
set -euo pipefail
binary=$1
platforms=$2
here=$(cd "$(dirname "$0")" && pwd)
driver=$here/${3:-drive_wayland.py}
source "$here/requirements.sh"
require_commands weston dbus-run-session
compgen -G "$platforms/libqwayland-*.so" >/dev/null ||
  missing "Qt's Wayland platform plugin (qt6-wayland, looked for in $platforms)"
require_accessibility_bus
require_pyatspi

# Weston 10 (Debian 12) names its backends by module file, Weston 12 and later by short name.
if weston --help 2>&1 | grep -q 'headless-backend\.so'; then
  backend=headless-backend.so
else
  backend=headless
fi

# Everything the compositor and the buses make lives in a private runtime directory.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/wayland-e2e.XXXXXX")
chmod 700 "$runtime"
socket=wayland-e2e-$$
weston_pid=
cleanup() {
  if [ -n "$weston_pid" ] && kill -0 "$weston_pid" 2>/dev/null; then
    kill "$weston_pid"
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT

# No X server may be reached from here: neither Qt (no fallback to xcb) nor the key events of the
# accessibility registry, which would go to whatever desktop DISPLAY names.
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET
export XDG_RUNTIME_DIR=$runtime
weston --backend="$backend" --socket="$socket" --idle-time=0 --width=1024 --height=768 \
  --log="$runtime/weston.log" </dev/null >/dev/null 2>&1 &
weston_pid=$!
# The socket appears once Weston serves; a loaded machine may take a while to get there.
limit=30
deadline=$((SECONDS + limit))
until [ -S "$runtime/$socket" ]; do
  if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "FAIL: weston --backend=$backend did not start:"
    cat "$runtime/weston.log"
    exit 1
  fi
  if [ $SECONDS -ge $deadline ]; then
    echo "FAIL: weston made no socket $socket within $limit s"
    cat "$runtime/weston.log"
    exit 1
  fi
  sleep 0.1
done
echo "weston $(weston --version | sed 's/^weston //') on socket $socket (backend $backend)"

# Headless Weston has no seat; Qt 6.4's Wayland text input then crashes as soon as a line edit
# shows its cursor. A desktop always has a seat: here the compose input context avoids that path.
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# Each wait of the driver has its own generous limit; this one only ends a run that hangs.
run_limit=240
status=0
timeout $run_limit dbus-run-session -- /usr/bin/python3 "$driver" "$binary" || status=$?
if [ $status -ne 0 ]; then
  [ $status -ne 124 ] || echo "FAIL: the run did not end within $run_limit s"
  echo "weston's log:"
  tail -n 30 "$runtime/weston.log"
fi
exit $status
