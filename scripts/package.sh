#!/usr/bin/env bash
# Builds the Debian package build/paddock-glory_VERSION_amd64.deb from a release build of the
# two programs in build-release/ (with Debian's hardening flags), then runs Debian's checkers on
# it: lintian on the package, desktop-file-validate on the menu entry, appstreamcli on the
# software centre metadata. Any error of a checker fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The packaged programs are stripped, so debug information would only cost build time; the
# optimisation level is Debian's own (-O2), not CMake's Release -O3.
export DEB_CXXFLAGS_MAINT_STRIP=-g
# Debian keeps games' programs in /usr/games.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=games \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
# Only what the package holds: the tests and benchmarks are built by scripts/test.sh.
cmake --build build-release --target paddock-glory paddock-sim install_files
rm -f build-release/paddock-glory_*.deb  # one package to pick up below, this version's
(cd build-release && cpack -G DEB >/dev/null)
mkdir -p build
rm -f build/paddock-glory_*_amd64.deb  # an older version would be taken for this one
deb=$(ls build-release/paddock-glory_*_amd64.deb)
cp "$deb" build/
deb=build/$(basename "$deb")
echo "built $deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/paddock-glory.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
# Errors fail the package; warnings are shown (packaging/lintian-overrides holds the ones meant).
# Run as root, lintian wants to be told it may.
lintian --fail-on error --allow-root --info "$deb"
echo "lintian: no errors"
