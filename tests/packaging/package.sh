#!/usr/bin/env bash
# The Debian package as a user gets it. scripts/package.sh builds it with dpkg-buildpackage
# from a copy of the sources, for a maker's web site that is a stand-in on 127.0.0.1; lintian
# finds nothing to report; the copy and its build folder are deleted; the package is
# installed, its update check is answered by the stand-in, and it is removed again.
# Installing needs root: skipped (77) otherwise, and where a quantara package is installed.
set -euo pipefail
source=$1 version=$2
here=$(cd "$(dirname "$0")" && pwd)
if [ "$(id -u)" -ne 0 ]; then echo "SKIP: installing a package needs root"; exit 77; fi
if dpkg-query -W -f='${Status}' quantara 2>/dev/null | grep -q "ok installed"; then
  echo "SKIP: a quantara package is installed here, which this test would replace"; exit 77
fi
for tool in dpkg-buildpackage dh fakeroot lintian perl; do
  command -v $tool >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done

# Everything the build needs is there already (scripts/deps.sh): scripts/package.sh then
# installs nothing, and the test stays off the network.
if ! (cd "$source" && dpkg-checkbuilddeps); then
  echo "FAIL: the build dependencies are not installed (scripts/deps.sh installs them)" >&2; exit 1
fi

work=$(mktemp -d)
site_pid=
installed=0
cleanup() {
  [ -n "$site_pid" ] && kill "$site_pid" 2>/dev/null
  # (installed only while this test holds the lock)
  if [ $installed = 1 ]; then
    env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=300 quantara >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# The stand-in site, up for the whole test (the build names its address).
perl "$here/standin-site.pl" 9.9.1 "$work/port" "$work/requests" 3000 &
site_pid=$!
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
[ -s "$work/port" ] || { echo "FAIL: the stand-in site did not start" >&2; exit 1; }
site=http://localhost:$(cat "$work/port")

# The build, in a copy of the sources of its own.
mkdir "$work/src"
(cd "$source" && git ls-files -z --cached --others --exclude-standard 2>/dev/null ||
  find . -path ./.git -prune -o -path './build*' -prune -o -path ./dist -prune -o -type f -print0) |
  (cd "$source" && xargs -0 -r sh -c 'for f; do [ ! -f "$f" ] || cp --parents -t "$0" "$f"; done' "$work/src")
rm -rf "$work/src/dist" "$work/src/build-package"
# A compiler cache where there is one; the file-prefix map and a fixed base make its entries
# independent of where the copy lies.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$work/src CCACHE_NOHASHDIR=1
fi
if ! bash "$work/src/scripts/package.sh" -DQUANTARA_MAKER_WEB_SITE="$site" >"$work/build.log" 2>&1; then
  tail -50 "$work/build.log" >&2
  echo "FAIL: the package does not build" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)
deb=$work/src/dist/quantara_${version}_$arch.deb
[ -f "$deb" ] || { echo "FAIL: no $(basename "$deb") in dist/: $(ls "$work/src/dist")" >&2; exit 1; }

changes=$(ls "$work"/src/build-package/quantara_*.changes)
if ! lintian --fail-on error,warning "$changes" >"$work/lintian.log" 2>&1 ||
  grep -E '^[EW]: ' "$work/lintian.log" >&2; then
  cat "$work/lintian.log" >&2
  fail "lintian reports errors or warnings"
fi
depends=$(dpkg-deb -f "$deb" Depends)
for d in libc6 libstdc++6 libqt6widgets6 libqt6svg6 qt6-qpa-plugins qt6-translations-l10n; do
  [[ $depends == *"$d"* ]] || fail "Depends lacks $d: $depends"
done
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "the package's version is $(dpkg-deb -f "$deb" Version)"

# Nothing of the build is left to fall back on.
cp "$deb" "$work/"
deb=$work/$(basename "$deb")
rm -rf "$work/src"

# One package test at a time installs (others on this machine may run the suite too).
lockdir=/run/lock
[ -d $lockdir ] || lockdir=/var/lock
exec 9>>$lockdir/quantara-package-test.lock
flock -w 900 9 || { echo "FAIL: another package test holds the lock" >&2; exit 1; }
installed=1
env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 "$deb" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "the package does not install"; }
for f in /usr/bin/quantara /usr/bin/quantara-cli /usr/share/man/man1/quantara.1.gz /usr/share/doc/quantara/copyright \
  /usr/share/metainfo/localhost.Quantara.metainfo.xml /usr/share/applications/localhost.Quantara.desktop \
  /usr/libexec/quantara/quantara-search /usr/share/dbus-1/services/localhost.Quantara.SearchProvider.service; do
  [ -e "$f" ] || fail "the package lacks $f"
done
module=$(dpkg -L quantara | grep '/quantara_network\.so$' || true)
[[ $module == /usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/quantara/quantara_network.so ]] ||
  fail "the network module is installed as '$module'"
value=$(quantara-cli convert Length 1 mile meter) || fail "the installed quantara-cli failed"
[ "${value:-}" = 1609.344 ] || fail "the installed quantara-cli gives '${value:-}'"
file -L /usr/bin/quantara-cli | grep -q "dynamically linked" || fail "quantara-cli is not linked dynamically"

answer=$(cd / && env -u http_proxy -u https_proxy -u all_proxy quantara --check-update 2>&1) ||
  fail "the installed update check failed"
grep -qx "Latest version available: 9.9.1" <<<"$answer" || fail "the installed update check says: $answer"
grep -qx "You are using version: $version" <<<"$answer" || fail "the installed update check says: $answer"
grep -q "^GET /latestversion.asp?product=Quantara " "$work/requests" || fail "the stand-in site was not asked"

env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=300 quantara >"$work/remove.log" 2>&1 ||
  { cat "$work/remove.log" >&2; fail "the package does not remove"; }
installed=0
for f in /usr/bin/quantara /usr/bin/quantara-cli "$module"; do
  [ ! -e "$f" ] || fail "$f is left after removing the package"
done
exit $status
