#!/usr/bin/env bash
# The search service next to an empty Qt Core D-Bus service, both started by a session bus of
# their own (dbus-run-session) as a desktop's bus starts them.
# Goals: the first answer after activation within 1.2x the empty service's; one question to
# the running service within 1 ms (median).
#
#   bench/search.sh [rounds]     (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
service=$(realpath build/src/search/quantara-search)
bench=$(realpath build/bench/quantara_search_bench)
[ -x "$service" ] && [ -x "$bench" ] || { echo "build first: cmake --build build" >&2; exit 1; }
name=$(sed -n 's/^Name=//p' build/src/search/*.SearchProvider.service)
path=$(sed -n 's/^ObjectPath=//p' build/src/search/*.search-provider.ini)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/share/dbus-1/services" "$work/config"
printf '[D-BUS Service]\nName=%s\nExec=%s\n' "$name" "$service" > "$work/share/dbus-1/services/$name.service"
printf '[D-BUS Service]\nName=example.Empty\nExec=%s --empty-service example.Empty\n' "$bench" \
  > "$work/share/dbus-1/services/example.Empty.service"
XDG_DATA_DIRS="$work/share" XDG_CONFIG_HOME="$work/config" \
  dbus-run-session -- "$bench" "$name" "$path" example.Empty "${1:-30}" 2> >(grep -v '^dbus-daemon' >&2)
