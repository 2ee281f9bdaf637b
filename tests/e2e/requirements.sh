# shellcheck shell=bash
# What the runners of this folder need, checked before a run. A missing piece fails the test
# rather than skipping it: a skipped test in CI would hide a missing install step.
# usage (sourced): require_commands COMMAND...; require_accessibility_bus; require_pyatspi

missing() {
  echo "FAIL: $1 is not installed (scripts/setup.sh test installs it)"
  exit 1
}

require_commands() {
  local command
  for command in "$@"; do
    command -v "$command" >/dev/null || missing "$command"
  done
}

# The session bus starts the accessibility bus on the first program that asks for it, from the
# service file that at-spi2-core installs; it looks for service files where these lines do.
require_accessibility_bus() {
  local dir service exec
  local IFS=:
  for dir in ${XDG_DATA_HOME:-${HOME:-/nonexistent}/.local/share} \
             ${XDG_DATA_DIRS:-/usr/local/share:/usr/share} /usr/local/share /usr/share; do
    service=$dir/dbus-1/services/org.a11y.Bus.service
    [ -f "$service" ] || continue
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$service")
    [ -n "$exec" ] && [ -x "$exec" ] && return 0
  done
  missing "the accessibility bus (at-spi2-core)"
}

# pyatspi imports only into the system's Python, which a python3 on PATH may not be.
require_pyatspi() {
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing "python3-pyatspi"
}
