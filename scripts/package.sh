#!/usr/bin/env bash
# Builds the Debian package (quantara_<version>_<architecture>.deb) into dist/ the way a
# distribution builds it: debian/ with debhelper, through dpkg-buildpackage. The build runs in
# a copy of the sources under build-package/, where dpkg-buildpackage also leaves the package
# of debugging symbols and the .changes file. Extra arguments go to CMake, for example
#   bash scripts/package.sh -DQUANTARA_MAKER_WEB_SITE=https://example.org
# (each one word). Install the package with: sudo apt-get install ./dist/quantara_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
apt() { "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@"; }

# The packaging tools, then what debian/control says the build needs.
if ! command -v dpkg-buildpackage >/dev/null || ! command -v dh >/dev/null || ! command -v fakeroot >/dev/null; then
  apt update -qq || true
  apt install -y --no-install-recommends build-essential dpkg-dev debhelper fakeroot
fi
if ! dpkg-checkbuilddeps >/dev/null 2>&1; then
  apt update -qq || true
  apt build-dep -y ./
fi

version=$(dpkg-parsechangelog -S Version)
work=build-package
rm -rf "$work"
mkdir -p "$work/quantara-$version"
# The sources as the repository holds them (without builds, results or editor files).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # (a file deleted but not yet committed is left out)
  git ls-files -z --cached --others --exclude-standard |
    xargs -0 -r sh -c 'for f; do [ ! -f "$f" ] || cp --parents -t "$0" "$f"; done' "$work/quantara-$version"
else
  tar -c --exclude='./build*' --exclude=./dist --exclude=./.git . | tar -x -C "$work/quantara-$version"
fi
(
  cd "$work/quantara-$version"
  export QUANTARA_CMAKE_OPTIONS="$*"
  dpkg-buildpackage -us -uc -b -j"$(nproc)"
)
mkdir -p dist
for deb in "$work"/quantara_"$version"_*.deb; do
  cp "$deb" dist/
  echo "Built dist/$(basename "$deb")"
done
