#!/usr/bin/env bash
# Installs the Debian packages Quantara needs to build, test, package and run, when they are
# missing. The optional tools are installed by the scripts that use them: clang by
# scripts/fuzz.sh, mingw-w64 and wine by scripts/windows-check.sh.
set -euo pipefail
packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-private-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  libfontconfig-dev libxcb1-dev
  xvfb xauth xdotool fonts-dejavu-core
  desktop-file-utils appstream dpkg-dev file groff-base
  dbus-daemon dbus-bin
  build-essential debhelper fakeroot lintian
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq || true
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
