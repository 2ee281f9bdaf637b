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

echo "lintian:"
lintian --fail-on error "$deb" 2> >(grep -v 'root privileges' >&2)
echo "lintian reports no error"
