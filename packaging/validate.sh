#!/usr/bin/env bash
# Strict checks of the desktop integration files: the validator's exit status, and any error,
# warning, info or hint it prints, fail the check (but for the one known info allowed below). A
# manual page fails on any line that man prints rendering it, or on a placeholder of its template
# left in it.
# usage: packaging/validate.sh desktop|metainfo|manual FILE...
set -uo pipefail
kind=$1
shift

# The metainfo names its developer in the AppStream 1.0 form, <developer id="..."><name>, which
# AppStream 1.0 (Debian 13) asks for: it reports the older <developer_name> as deprecated. The 0.16
# series (Debian 12) validates that form as well, exit status 0, but does not know the tag yet and
# says so with one info line; no one file gives no finding on both. So on 0.16, and there only,
# that one info is allowed; any other finding, and any finding at all on other versions, fails.
allowed=''
if [ "$kind" = metainfo ]; then
  appstream_version=$(appstreamcli --version 2>/dev/null | sed -n 's/^AppStream version: *//p')
  case "$appstream_version" in
    0.16.*) allowed='^I: [^ ]+:[0-9]+: unknown-tag developer$' ;;
  esac
fi

status=0
for file in "$@"; do
  case "$kind" in
    desktop) output=$(desktop-file-validate "$file" 2>&1) ;;
    metainfo) output=$(appstreamcli validate --no-net --pedantic --no-color "$file" 2>&1) ;;
    manual)
      output=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null
               sed -n '/@[A-Z_]*@/{=;p}' "$file" | sed 'N;s/^/placeholder left on line /;s/\n/: /') ;;
    *) echo "usage: validate.sh desktop|metainfo|manual FILE..." >&2; exit 2 ;;
  esac
  result=$?
  if [ "$kind" = manual ]; then
    findings=$output
  else
    findings=$(grep -E '^[EWIP]:|error|warning|hint' <<<"$output" || true)
  fi
  known=''
  if [ -n "$allowed" ]; then
    known=$(grep -E "$allowed" <<<"$findings" || true)
    findings=$(grep -Ev "$allowed" <<<"$findings" || true)
  fi
  if [ $result -ne 0 ] || [ -n "$findings" ]; then
    echo "$file:"
    echo "$output"
    status=1
  elif [ -n "$known" ]; then
    echo "$(basename "$file"): valid (the known info of AppStream $appstream_version allowed)"
  else
    echo "$(basename "$file"): valid"
  fi
done
exit $status
