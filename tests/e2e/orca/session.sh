#!/bin/bash
# One whole screen-reader session, inside a PID namespace and a D-Bus session of its own: a private
# Xvfb with a window manager, the accessibility bus, speech-dispatcher speaking into a log, and
# Orca; once Orca has greeted, the driver runs; at the end everything started here is stopped.
# usage: session.sh RUN-FOLDER DRIVER [ARGUMENTS...]
# The driver finds the log in SPEECH_LOG; the display in DISPLAY.
set -u
run=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../xvfb.sh"
mkdir -p "$run"/{home,config,data,cache,runtime}
chmod 700 "$run/runtime"
export HOME=$run/home XDG_CONFIG_HOME=$run/config XDG_DATA_HOME=$run/data \
       XDG_CACHE_HOME=$run/cache XDG_RUNTIME_DIR=$run/runtime
export SPEECH_LOG=$run/speech.log SPEECHD_ADDRESS=unix_socket:$run/runtime/sd.sock
echo "default_driver=null" > "$HOME/.libao"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME/orca"
cp "$here/speechd.conf" "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
sed "s|@SPEAKER@|$here/speak_slowly.sh|" "$here/slowlog.conf.in" \
  > "$XDG_CONFIG_HOME/speech-dispatcher/modules/slowlog.conf"
cp "$here/user-settings.conf" "$XDG_DATA_HOME/orca/"
: > "$SPEECH_LOG"

pids=()  # stopped at exit, the last started first
cleanup() {
  local pid i
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null
    for i in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  done
}
trap cleanup EXIT
started() { pids=("$1" "${pids[@]}"); }
# Waits up to 30 s for the command to succeed; else says what did not come, and fails.
wait_for() {
  local what=$1 i
  shift
  for i in $(seq 600); do "$@" && return 0; sleep 0.05; done
  echo "FAIL: $what did not come within 30 s"
  return 1
}

start_xvfb "$run" || exit 1
started "$xvfb_pid"
dbus-update-activation-environment DISPLAY HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME \
  XDG_RUNTIME_DIR SPEECHD_ADDRESS SPEECH_LOG
# Without a window manager the focus does not come back to the window when a dialog closes.
openbox --sm-disable > "$run/openbox.err" 2>&1 &
started $!
/usr/libexec/at-spi-bus-launcher --launch-immediately > "$run/atspi.err" 2>&1 &
started $!
speech-dispatcher -s -t 0 -C "$XDG_CONFIG_HOME/speech-dispatcher" -c unix_socket \
  -S "$run/runtime/sd.sock" > "$run/speechd.err" 2>&1 &
started $!
wait_for "speech-dispatcher's socket" test -S "$run/runtime/sd.sock" || exit 1
# Never --replace: it would stop every Orca of this user, also outside this namespace.
orca --debug-file="$run/orca-debug.out" > "$run/orca.out" 2>&1 &
started $!
wait_for "Orca's greeting" grep -q $'\tend\t' "$SPEECH_LOG" || exit 1

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$@"
