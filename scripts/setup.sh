#!/usr/bin/env bash
# Installs what building and testing need, where it is missing (Debian 12 / Ubuntu).
# usage: scripts/setup.sh run|test|fuzz|bench
set -euo pipefail

packages=(g++ make cmake pkg-config binutils qt6-base-dev fonts-liberation2)
if [ "${1:-run}" = bench ]; then
  packages+=(libbenchmark-dev xvfb xauth python3-xlib)
fi
if [ "${1:-run}" = test ] || [ "${1:-run}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi
if [ "${1:-run}" = test ]; then
  packages+=(clang-format libgtest-dev libbenchmark-dev valgrind locales xvfb xauth dbus at-spi2-core python3-pyatspi
            desktop-file-utils appstream lintian dpkg-dev file gzip)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Not root and no sudo: install ${missing[*]} by hand." >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
