#!/usr/bin/env bash
# Installs the build into a throw-away prefix and checks what a desktop expects to find there:
# both programs, the icons in every size, a valid desktop entry and metainfo, readable manual pages.
set -euo pipefail
build=$1 id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null
share=$root/usr/share
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

for f in bin/quantara bin/quantara-cli; do
  [ -x "$root/usr/$f" ] || fail "$f is not installed"
done
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ ! -f "$png" ]; then
    fail "no ${size}px icon"
  elif ! file -b "$png" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA"; then
    fail "${size}px icon is $(file -b "$png")"
  fi
done

desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
if [ -f "$desktop" ]; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
  grep -qx "Categories=Utility;Calculator;" "$desktop" || fail "the desktop entry's categories"
  grep -qx "Exec=quantara --quick" "$desktop" || fail "no Quick Convert action"
else
  fail "no desktop entry $id.desktop"
fi
if [ -f "$metainfo" ]; then
  out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate failed: $out"
  if grep -Eq '^[EW]: ' <<<"$out"; then fail "appstreamcli validate: $out"; fi
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo does not launch $id.desktop"
  grep -q "<screenshot" "$metainfo" || fail "metainfo has no screenshots"
else
  fail "no metainfo $id.metainfo.xml"
fi

for page in quantara quantara-cli; do
  man=$share/man/man1/$page.1.gz
  if [ -f "$man" ]; then
    out=$(zcat "$man" | groff -man -Tutf8 -ww -z 2>&1) || fail "$page.1 does not format"
    [ -z "$out" ] || fail "$page.1: $out"
  else
    fail "no manual page $page.1"
  fi
done

# The desktop's search: the service in the program's own folder, and what the session bus,
# GNOME Shell and KRunner read to find it.
service=$(find "$root/usr" -path "*/quantara/quantara-search" -type f)
[ -n "$service" ] && [ -x "$service" ] || fail "quantara-search is not installed"
bus_file=$share/dbus-1/services/$id.SearchProvider.service
if [ -f "$bus_file" ]; then
  grep -qx "Name=$id.SearchProvider" "$bus_file" || fail "the D-Bus service file names another service"
  exec_path=$(sed -n 's/^Exec=//p' "$bus_file")
  case "$exec_path" in
    "$root"/*) fail "the D-Bus service file names the install folder" ;;
    */quantara/quantara-search) ;;
    *) fail "the D-Bus service file starts $exec_path" ;;
  esac
else
  fail "no D-Bus service file"
fi
provider=$share/gnome-shell/search-providers/$id.search-provider.ini
[ -f "$provider" ] && grep -qx "BusName=$id.SearchProvider" "$provider" && grep -qx "DesktopId=$id.desktop" "$provider" ||
  fail "no GNOME Shell search provider file for $id"
runner=$share/krunner/dbusplugins/$id.desktop
[ -f "$runner" ] && grep -qx "X-Plasma-DBusRunner-Service=$id.SearchProvider" "$runner" ||
  fail "no KRunner plugin file for $id"

# The program finds its network module from its own folder: an installed program that named
# the build folder would load a module planted there.
[ -n "$(find "$root/usr" -name quantara_network.so -path '*/quantara/*')" ] || fail "no network module installed"
for f in bin/quantara $(cd "$root/usr" && find . -name quantara_network.so); do
  perl -0777 -e 'my ($dir, $file) = @ARGV; open(my $in, "<", $file) or die; my $data = <$in>;
    my $wide = join("", map { $_ . "\0" } split(//, $dir));
    exit(index($data, $dir) >= 0 || index($data, $wide) >= 0 ? 1 : 0)' "$build" "$root/usr/$f" ||
    fail "$f names the build folder $build"
done

value=$("$root/usr/bin/quantara-cli" convert Length 1 mile meter) || fail "installed quantara-cli failed"
[ "${value:-}" = "1609.344" ] || fail "installed quantara-cli gives '${value:-}'"
exit $status
