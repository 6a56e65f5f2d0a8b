#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quantara.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Quantara is built (build/src/ui/quantara), but there is no display to show its window on." >&2
  echo "Start it from a graphical session, or under a virtual display: xvfb-run -a build/src/ui/quantara" >&2
  exit 1
fi
exec build/src/ui/quantara "$@"
