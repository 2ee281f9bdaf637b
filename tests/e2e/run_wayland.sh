#!/usr/bin/env bash
# Starts a program natively on Wayland: a private headless Weston compositor, the program through
# Qt's Wayland platform, its own D-Bus session and accessibility bus; and drives it through the
# accessibility interface (drive_wayland.py unless told).
# usage: run_wayland.sh PROGRAM-BINARY QT-PLATFORM-PLUGIN-DIR [DRIVER]
# Exits 77 (skipped) only where weston or Qt's Wayland platform plugin is missing.
set -euo pipefail
binary=$1
platforms=$2
here=$(cd "$(dirname "$0")" && pwd)
driver=$here/${3:-drive_wayland.py}

if ! command -v weston >/dev/null; then
  echo "SKIPPED: weston is not installed (scripts/setup.sh test installs it)"
  exit 77
fi
if ! compgen -G "$platforms/libqwayland-*.so" >/dev/null; then
  echo "SKIPPED: no Qt Wayland platform plugin in $platforms (qt6-wayland; scripts/setup.sh installs it)"
  exit 77
fi
if ! command -v dbus-run-session >/dev/null; then
  echo "FAIL: dbus-run-session is not installed (scripts/setup.sh test installs it)"
  exit 1
fi
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "FAIL: python3-pyatspi is not installed (scripts/setup.sh test installs it)"
  exit 1
fi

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
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "FAIL: weston --backend=$backend did not start:"
    cat "$runtime/weston.log"
    exit 1
  fi
  sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
  echo "FAIL: weston made no socket $socket within 10 s"
  cat "$runtime/weston.log"
  exit 1
fi
echo "weston $(weston --version | sed 's/^weston //') on socket $socket (backend $backend)"

# Headless Weston has no seat; Qt 6.4's Wayland text input then crashes as soon as a line edit
# shows its cursor. A desktop always has a seat: here the compose input context avoids that path.
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 BINARY=$binary DRIVER=$driver
status=0
timeout 120 dbus-run-session -- bash -c '
    set -u
    "$BINARY" &
    program=$!
    /usr/bin/python3 "$DRIVER" "$(basename "$BINARY")"
    status=$?
    [ $status -le 1 ] || echo "FAIL: the driver exited with status $status"
    if kill -0 "$program" 2>/dev/null; then
      echo "FAIL: the program did not end"; status=1
      kill "$program"
      wait "$program" 2>/dev/null
    else
      wait "$program"
      code=$?
      if [ $code -ne 0 ]; then echo "FAIL: the program exited with status $code"; status=1; fi
    fi
    exit $status' || status=$?
if [ $status -ne 0 ]; then
  echo "weston's log:"
  tail -n 30 "$runtime/weston.log"
fi
exit $status
