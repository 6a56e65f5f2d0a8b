#!/usr/bin/env bash
# Builds the Debian package from the build, unpacks it into a throw-away root and runs the
# packaged command line program there.
set -euo pipefail
build=$1 version=$2 email=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  exit 1
fi
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one package, got: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
expected=quantara_${version}_$(dpkg --print-architecture).deb
[ "$(basename "$deb")" = "$expected" ] || fail "package is named $(basename "$deb"), not $expected"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ $maintainer == *"<$email>"* ]] || fail "maintainer is '$maintainer'"
depends=$(dpkg-deb -f "$deb" Depends)
for d in libc6 libstdc++6 libqt6widgets6 libqt6svg6 qt6-qpa-plugins; do
  [[ $depends == *"$d"* ]] || fail "Depends lacks $d: $depends"
done

dpkg -x "$deb" "$out/root"
for f in usr/bin/quantara usr/bin/quantara-cli usr/share/man/man1/quantara.1.gz; do
  [ -e "$out/root/$f" ] || fail "the package lacks /$f"
done
ls "$out"/root/usr/share/applications/*.desktop >/dev/null 2>&1 || fail "the package lacks the desktop entry"
value=$("$out/root/usr/bin/quantara-cli" convert Length 1 mile meter) || fail "packaged quantara-cli failed"
[ "${value:-}" = "1609.344" ] || fail "packaged quantara-cli gives '${value:-}'"
exit $status
