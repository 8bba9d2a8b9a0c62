#!/usr/bin/env bash
# The Debian package as installed: unpacked into a fresh root with dpkg-deb -x, its programs
# answer --version with the package's version, its data pass the installed check-data, and every
# file a desktop needs is in place.
# Usage: tests/package/installed_package_test.sh build/paddock-glory_VERSION_amd64.deb
set -euo pipefail
deb=${1:?usage: $0 PACKAGE.deb}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

version=$(dpkg-deb -f "$deb" Version)
for program in paddock-glory paddock-sim; do
  # No display: --version must not need one.
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    "$root/usr/games/$program" --version) || fail "$program --version exits $?"
  [ "$answer" = "$program $version" ] || fail "$program --version says '$answer', not '$program $version'"
done

"$root/usr/games/paddock-sim" check-data --dir "$root/usr/share/paddock-glory" ||
  fail "the installed data fail the installed check-data"

metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q '^Exec=/usr/games/paddock-glory$' "$root/usr/share/applications/paddock-glory.desktop" ||
  fail "the menu entry does not start paddock-glory"
for file in usr/share/icons/hicolor/scalable/apps/paddock-glory.svg \
    usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/paddock-glory.png \
    usr/share/man/man6/paddock-glory.6.gz usr/share/man/man6/paddock-sim.6.gz \
    usr/share/doc/paddock-glory/copyright usr/share/doc/paddock-glory/changelog.gz; do
  [ -s "$root/$file" ] || fail "$file is missing"
done
for size in 16 24 32 48 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/paddock-glory.png" |
    grep -q "$size x $size" || fail "the ${size}x${size} icon has another size"
done
# Only the programs and the game's files: no test, benchmark or build leftovers.
unexpected=$(cd "$root" && find . -type f | grep -v -E '^\./usr/(games/paddock-(glory|sim)|share/(paddock-glory/Data|applications|icons|metainfo|man/man6|doc/paddock-glory|lintian/overrides)/)' || true)
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"

if ((failures)); then
  echo "installed package: $failures failures" >&2
  exit 1
fi
echo "installed package: both programs answer --version $version, the data pass check-data"
