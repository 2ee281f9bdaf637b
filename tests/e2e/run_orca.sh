#!/usr/bin/env bash
# Runs heard.py against a program with Orca listening: one screen-reader session (orca/session.sh)
# in a PID and a mount namespace of its own, so that nothing it starts outlives it or meets another
# session's Orca, with its own D-Bus session. The session's files stay in a folder under the build tree.
# usage: run_orca.sh PROGRAM-BINARY RUN-FOLDER
set -euo pipefail
binary=$1
run=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/requirements.sh"
require_commands Xvfb dbus-run-session dbus-update-activation-environment unshare orca \
  speech-dispatcher openbox xdotool
[ -x /usr/libexec/at-spi-bus-launcher ] || missing "the accessibility bus (at-spi2-core)"
require_pyatspi

rm -rf "$run"
mkdir -p "$run"
# A whole session takes about a minute and a half; this only ends one that hangs.
limit=240
status=0
# The namespace sees its own processes alone in a /proc of its own (Orca refuses to start beside
# another Orca of the same user, which it finds there). unshare --mount-proc would first make every
# mount private from the root down, which a chroot refuses (its root is no mount point): /proc
# alone is made private, so that the new /proc stays inside the namespace.
# Without root, a user namespace of its own, in which the session is root, allows the other two.
own_user=()
[ "$(id -u)" -eq 0 ] || own_user=(--user --map-root-user)
timeout $limit unshare "${own_user[@]}" --pid --fork --mount --propagation unchanged -- \
  bash -c 'mount --make-private /proc && mount -t proc proc /proc && exec "$@"' own-proc \
  dbus-run-session -- bash "$here/orca/session.sh" "$run" \
  /usr/bin/python3 "$here/heard.py" "$binary" > "$run/session.out" 2>&1 || status=$?
# What the driver said, without the bus daemons' chatter.
grep -v -e '^dbus-daemon' -e '^dbus-run-session' "$run/session.out" || true
if [ $status -ne 0 ]; then
  [ $status -ne 124 ] || echo "FAIL: the session did not end within $limit s"
  echo "(the session's logs: $run)"
fi
exit $status
