# shellcheck shell=bash
# A private X server for one run, on a display that no other X server can hold at the same time,
# however many runs there are and whatever namespaces they start in.
# The server picks its number itself (-displayfd): the first display whose socket it can bind,
# told once it serves. It listens on no file (-nolisten unix) and on no port, only on the
# abstract socket, which bind() claims for one server alone and frees with it; with -displayfd
# it takes no lock file either. So nothing a run leaves behind, nor a lock file naming a
# process that another PID namespace cannot see, nor a socket file of a server in another
# network namespace, can give two servers one display. A number chosen before the server starts
# (xvfb-run -a looks for a free lock file) could: two runs may choose the same one.
# Qt, xdotool, openbox, Orca and xclip all reach a display by the abstract socket.
# usage (sourced): start_xvfb FOLDER; ...; stop_xvfb
# start_xvfb keeps the server's number and errors in FOLDER and exports DISPLAY.

xvfb_pid=

start_xvfb() {
  local folder=$1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -nolisten unix -noreset \
    3> "$folder/display" < /dev/null > /dev/null 2> "$folder/xvfb.err" &
  xvfb_pid=$!
  # A loaded machine may take a while to start the server; 30 s, as every other wait.
  for _ in $(seq 600); do
    if [ -s "$folder/display" ]; then
      DISPLAY=:$(cat "$folder/display")
      export DISPLAY
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "FAIL: the X server did not start:"
  cat "$folder/xvfb.err"
  stop_xvfb
  return 1
}

stop_xvfb() {
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  xvfb_pid=
}
