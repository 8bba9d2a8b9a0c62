#!/usr/bin/env bash
# Installs the Debian 12 packages the game, its tests and its screenshots need, if any are missing.
set -euo pipefail
packages=(build-essential cmake ninja-build qt6-base-dev qt6-multimedia-dev qt6-charts-dev fonts-ipafont-gothic
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n  # the translations
          libgtest-dev libbenchmark-dev xvfb xauth
          openbox xdotool x11-utils imagemagick  # the game driven on a real desktop
          dbus-daemon at-spi2-core python3-pyatspi  # ... and read as a screen reader reads it
          clang libclang-rt-14-dev llvm python3  # the hardening checks: fuzzing, symbolised reports
          dpkg-dev file librsvg2-bin lintian desktop-file-utils appstream)  # the Debian package
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
