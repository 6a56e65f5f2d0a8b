#!/usr/bin/env bash
# Takes the screenshots in docs/screenshots (light) and docs/screenshots/dark under a
# virtual display: the main window, every window its commands open, the words field, the
# favorites and the quick popup; and the main window and Preferences in each language shipped,
# under docs/screenshots/<language>. Run it again whenever a window is added or changes. Arguments: [OUTPUT-DIRECTORY]; QT_SCALE_FACTOR=2 in
# the environment takes them at 200 %.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
bash scripts/deps.sh
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target quantara_screenshots
mkdir -p "$out"
unset WAYLAND_DISPLAY
export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
for language in "" de es fr; do
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" \
    build/packaging/quantara_screenshots "$out" $language
done
