#!/usr/bin/env bash
# Installs what building and testing need, where it is missing (Debian 12 and 13, Ubuntu LTS).
# Every name is one that these releases all know; none carries a version where an unversioned
# name exists (libclang-rt-dev follows the default clang, as clang and clang-format do).
# usage: scripts/setup.sh run|test|fuzz|bench
set -euo pipefail

# libgmp-dev: the exact rationals (GMP and its C++ interface). qt6-svg-dev: a picture written as
# SVG (QSvgGenerator, in a module opened on first use). qt6-wayland: the programs run natively
# on a Wayland desktop, and the Wayland test runs them so. qt6-translations-l10n: Qt's own texts (the
# file dialogs, a text field's context menu) in Bulgarian, as the programs load them. libxcb1-dev: the runtime asks the X11
# clipboard's owner itself (runtime/clipboard_owner.cpp). orca, speech-dispatcher, dbus-x11, xdotool
# and openbox: the screen reader's test hears the window through Orca, its speech captured as text,
# on a private X server with a window manager, driven from the keyboard. man-db: the manual pages
# are checked as man renders them.
packages=(g++ make cmake pkg-config binutils libgmp-dev qt6-base-dev qt6-svg-dev qt6-wayland
          libxcb1-dev qt6-translations-l10n)
if [ "${1:-run}" = bench ]; then
  packages+=(libbenchmark-dev xvfb xauth python3-xlib)
fi
if [ "${1:-run}" = test ] || [ "${1:-run}" = fuzz ]; then
  packages+=(clang libclang-rt-dev)
fi
if [ "${1:-run}" = test ]; then
  packages+=(clang-format libgtest-dev libbenchmark-dev valgrind locales xvfb xauth dbus at-spi2-core python3-pyatspi
            weston xclip desktop-file-utils appstream lintian man-db dpkg-dev file gzip poppler-utils
            fonts-dejavu-core
            orca speech-dispatcher dbus-x11 xdotool openbox)
fi

installed() {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)" = "install ok installed" ]
}

# The windows are laid out for Liberation Sans 2. Debian 12 ships it as fonts-liberation2 (its
# fonts-liberation is the older 1.07); Debian 13 ships it as fonts-liberation, fonts-liberation2
# being only a transitional package there. Either installed will do; which to install is asked of
# apt once its lists are fresh.
liberation_sans_installed() {
  installed fonts-liberation2 && return 0
  installed fonts-liberation &&
    dpkg --compare-versions "$(dpkg-query -W -f='${Version}' fonts-liberation)" ge 1:2.1
}
liberation_sans_package() {
  local candidate
  candidate=$(apt-cache policy fonts-liberation 2>/dev/null | sed -n 's/^ *Candidate: *//p')
  if [ -n "$candidate" ] && [ "$candidate" != "(none)" ] &&
     dpkg --compare-versions "$candidate" ge 1:2.1; then
    echo fonts-liberation
  else
    echo fonts-liberation2
  fi
}

missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
need_font=0
liberation_sans_installed || need_font=1
[ ${#missing[@]} -eq 0 ] && [ $need_font -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    [ $need_font -eq 1 ] && missing+=("fonts-liberation2 (Debian 12) or fonts-liberation (Debian 13)")
    echo "Not root and no sudo: install ${missing[*]} by hand." >&2
    exit 1
  fi
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
[ $need_font -eq 1 ] && missing+=("$(liberation_sans_package)")
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
