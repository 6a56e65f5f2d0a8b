#!/usr/bin/env bash
# The cost of one quantara-cli conversion next to an empty process (/bin/true) and, when it is
# installed, GNU units: whole processes started round after round from a small C driver, so
# that all of them meet the same machine state; only the ratios of the medians are compared.
# Goals: at most 1.05x /bin/true for a conversion, 1.1x for a conversion in words ("5 mi to km"),
# at least 5x faster than units.
#
#   bench/cli.sh [runs]     (default 2000; QUANTARA_CLI overrides build/src/cli/quantara-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${QUANTARA_CLI:-build/src/cli/quantara-cli}
runs=${1:-2000}
[ -x "$cli" ] || { echo "no quantara-cli at $cli: build it first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/spawntime" bench/spawntime.c

cmds=(-- /bin/true -- "$(realpath "$cli")" convert Length 1 mile meter -- "$(realpath "$cli")" "5 mi to km")
units_bin=$(command -v units || true)
if [ -n "$units_bin" ]; then
  cmds+=(-- "$units_bin" -t "1 mile" m)
else
  echo "GNU units is not installed (apt-get install units): its ratio is skipped"
fi
mapfile -t med < <("$work/spawntime" "$runs" "${cmds[@]}")
printf "median over %d interleaved runs: /bin/true %s us, quantara-cli %s us, in words %s us\n" "$runs" "${med[0]}" "${med[1]}" "${med[2]}"
awk -v t="${med[0]}" -v q="${med[1]}" 'BEGIN { printf "quantara-cli / true: %.3f (goal: at most 1.05)\n", q / t }'
awk -v t="${med[0]}" -v q="${med[2]}" 'BEGIN { printf "quantara-cli \"5 mi to km\" / true: %.3f (goal: at most 1.1)\n", q / t }'
if [ -n "$units_bin" ]; then
  printf "units: %s us\n" "${med[3]}"
  awk -v u="${med[3]}" -v q="${med[1]}" 'BEGIN { printf "units / quantara-cli: %.2f (goal: at least 5)\n", u / q }'
fi
