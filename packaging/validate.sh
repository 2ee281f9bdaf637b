#!/usr/bin/env bash
# Strict checks of the desktop integration files: any error, warning, info or hint fails.
# usage: packaging/validate.sh desktop|metainfo FILE...
set -uo pipefail
kind=$1
shift
status=0
for file in "$@"; do
  case "$kind" in
    desktop) output=$(desktop-file-validate "$file" 2>&1) ;;
    metainfo) output=$(appstreamcli validate --no-net --pedantic --no-color "$file" 2>&1) ;;
    *) echo "usage: validate.sh desktop|metainfo FILE..." >&2; exit 2 ;;
  esac
  result=$?
  findings=$(grep -E '^[EWIP]:|error|warning|hint' <<<"$output" || true)
  if [ $result -ne 0 ] || [ -n "$findings" ]; then
    echo "$file:"
    echo "$output"
    status=1
  else
    echo "$(basename "$file"): valid"
  fi
done
exit $status
