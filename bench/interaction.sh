#!/usr/bin/env bash
# Latency of the real window's interactions on the offscreen platform, one line per case:
# NAME MEDIAN_MS. Goals: keystroke under 0.5, keystroke_all under 3, switch under 2,
# locate under 20.
#
#   bench/interaction.sh [runs]     (default 200)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/bench/quantara_interaction_bench
[ -x "$bin" ] || { echo "no $bin: build it first (cmake --build build)" >&2; exit 1; }
QT_QPA_PLATFORM=offscreen "$bin" "${1:-200}"
