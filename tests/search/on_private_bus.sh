#!/bin/sh
# Runs a test on a session bus of its own, which starts the search service on demand as a
# desktop's bus does, with a home, settings and runtime folder of its own.
# Usage: on_private_bus.sh BUS_NAME SERVICE TEST [ARGS...]
set -eu
bus_name=$1 service=$2
shift 2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/share/dbus-1/services" "$dir/config" "$dir/home"
mkdir -m 700 "$dir/run"
printf '[D-BUS Service]\nName=%s\nExec=%s --record %s\n' "$bus_name" "$service" "$dir/record" \
  > "$dir/share/dbus-1/services/$bus_name.service"
export XDG_DATA_DIRS="$dir/share" XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/run" HOME="$dir/home"
locale=${SEARCH_TEST_LOCALE:-C.UTF-8}
export QUANTARA_SEARCH_RECORD="$dir/record" LANG="$locale" LC_ALL="$locale" LANGUAGE=
unset DBUS_SESSION_BUS_ADDRESS
exec dbus-run-session -- "$@"
