#!/usr/bin/env bash
# Builds the Debian package from a configured release build tree and checks it: the files it
# must hold, and no error from lintian. usage: packaging/check-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
cd "$build"
cpack -G DEB >/dev/null
deb=$(ls -t "$build"/*.deb | head -n 1)
echo "package: $deb"

listing=$(dpkg-deb -c "$deb" | awk '{print $NF}')
missing=0
for id in trisolve bisolve; do
  for path in usr/bin/$id \
      usr/share/applications/net.trisolve.$id.desktop \
      usr/share/metainfo/net.trisolve.$id.metainfo.xml \
      usr/share/icons/hicolor/16x16/apps/net.trisolve.$id.png \
      usr/share/icons/hicolor/32x32/apps/net.trisolve.$id.png \
      usr/share/icons/hicolor/48x48/apps/net.trisolve.$id.png \
      usr/share/icons/hicolor/scalable/apps/net.trisolve.$id.svg \
      usr/share/man/man1/$id.1.gz; do
    grep -qx "./$path" <<<"$listing" || { echo "missing from the package: $path"; missing=1; }
  done
done
for path in usr/share/doc/trisolve/copyright usr/share/doc/trisolve/changelog.Debian.gz; do
  grep -qx "./$path" <<<"$listing" || { echo "missing from the package: $path"; missing=1; }
done
[ $missing -eq 0 ] || exit 1
echo "the package holds the programs, desktop entries, metainfo, icons, manual pages and docs"

# Qt's own texts in Bulgarian, beside the libraries.
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
grep -Eq '(^|, )qt6-translations-l10n(,|$| )' <<<"$depends" ||
  { echo "the package does not depend on qt6-translations-l10n"; exit 1; }
# Qt SVG, which the SVG writer's module opens on first use.
grep -Eq '(^|, )libqt6svg6(,|$| |\()' <<<"$depends" ||
  { echo "the package does not depend on libqt6svg6"; exit 1; }

# What a desktop needs beside the package: Liberation Sans 2, Qt's Wayland platform and the
# DejaVu faces of a worksheet, each recommended under a name that this system's apt knows (or has
# installed).
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "recommends: $recommends"
for needed in 'fonts-liberation (>= 1:2.1) | fonts-liberation2' qt6-wayland fonts-dejavu-core; do
  grep -Fq "$needed" <<<"$recommends" || { echo "the package does not recommend $needed"; exit 1; }
done
IFS=',' read -ra groups <<<"$recommends"
for group in "${groups[@]}"; do
  known=0
  for name in $(sed 's/([^)]*)//g; s/|/ /g' <<<"$group"); do
    if dpkg-query -W "$name" >/dev/null 2>&1 || apt-cache show "$name" >/dev/null 2>&1; then
      known=1
    fi
  done
  [ $known -eq 1 ] || { echo "no package of '$group' is known here"; exit 1; }
done

echo "lintian:"
lintian --fail-on error "$deb" 2> >(grep -v 'root privileges' >&2)
echo "lintian reports no error"
