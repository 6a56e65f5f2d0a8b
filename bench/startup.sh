#!/usr/bin/env bash
# Start-up time and memory of the program next to the floor of any Qt Widgets program (an
# empty main window with a menu bar, bench/floor.cpp): milliseconds from launch until the
# window is mapped, and the peak resident memory (VmHWM), the two started in turn on one
# virtual display with a throw-away home so that no real settings are read or written.
# Goals: at most 1.2x the floor's time and 1.15x its memory. The time ratio is the median of
# the ratios of each start to the floor's start just before it.
#
#   bench/startup.sh [runs]        (default 5; QUANTARA_BIN overrides build/src/ui/quantara)
#
# With QUANTARA_ENGLISH_BASELINE=1 the program in the caller's language is set against the
# program itself started in English (LANG=en_US.UTF-8) instead of the floor, in the same pairs:
#   LANG=de_DE.UTF-8 QUANTARA_ENGLISH_BASELINE=1 bench/startup.sh 15   (goal: at most 1.05)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${QUANTARA_BIN:-build/src/ui/quantara}
floor=build/bench/quantara_floor
mapwait=build/bench/quantara_mapwait
runs=${1:-5}
[ -x "$bin" ] || { echo "no program at $bin: build it first" >&2; exit 1; }
[ -x "$floor" ] || { echo "no floor program at $floor: build it first" >&2; exit 1; }
[ -x "$mapwait" ] || { echo "no mapwait at $mapwait: build it first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"

# One virtual display for all runs (at a random number, so that parallel runs do not race
# for the same one). The first run starts without settings; the others load what the run
# before them saved, as a user's every later start does.
# mapwait (bench/mapwait.cpp) starts each program and hears from the X server the moment its
# window is mapped: no polling loop competes with the program for the processor.
# -noreset keeps the server from resetting between runs, when its last client has gone: a
# start during the reset cannot connect.
ENGLISH="${QUANTARA_ENGLISH_BASELINE:-}" HOME="$home" BIN="$(realpath "$bin")" FLOOR="$(realpath "$floor")" MAPWAIT="$(realpath "$mapwait")" RUNS="$runs" \
  xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1920x1080x24 -noreset" bash -c '
  set -u
  for i in $(seq "$RUNS"); do
   for prog in floor quantara; do
    exe=$BIN; lang=()
    if [ "$prog" = floor ]; then
      if [ -n "$ENGLISH" ]; then lang=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8); else exe=$FLOOR; fi
    fi
    rm -rf "$HOME/run"/*
    # The machine may have dropped some of the files from its cache since the last start (the
    # kernel pages out what has not been used for a while): both programs start from a
    # warm cache, with every file the last start of that program mapped read in again.
    [ -f "$HOME/$prog.files" ] && xargs -d "\n" cat <"$HOME/$prog.files" >/dev/null 2>&1
    if ! read -r ms pid < <(XDG_CONFIG_HOME="$HOME/config" XDG_RUNTIME_DIR="$HOME/run" "${lang[@]}" "$MAPWAIT" Quantara "$exe" 2>"$HOME/log"); then
      echo "run $i: no window appeared" >&2; cat "$HOME/log" >&2; exit 1
    fi
    sleep 0.5 # let the first paint settle before reading the peak
    hwm=$(awk "/^VmHWM:/ {print \$2}" "/proc/$pid/status")
    awk "\$6 ~ /^\\// { print \$6 }" "/proc/$pid/maps" | sort -u >"$HOME/$prog.files"
    kill "$pid"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
    printf "%s run %d: %s ms to a mapped window, peak RSS %.1f MB\n" "$prog" "$i" "$ms" \
      "$(awk "BEGIN { print $hwm / 1024 }")"
   done
  done
' | tee "$home/results"
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for prog in floor quantara; do
  ms=$(awk -v p="$prog" '$1 == p { print $4 }' "$home/results" | median)
  mb=$(awk -v p="$prog" '$1 == p { print $(NF-1) }' "$home/results" | median)
  printf "%s median: %s ms, %s MB\n" "$prog" "$ms" "$mb"
  eval "${prog}_ms=$ms ${prog}_mb=$mb"
done
# The machine's load drifts between runs; each start of the program is set against the
# floor's start just before it, and the ratios' median is the figure.
ratio=$(awk '$1 == "floor" { f = $4 } $1 == "quantara" { print $4 / f }' "$home/results" | median)
if [ -n "${QUANTARA_ENGLISH_BASELINE:-}" ]; then
  # "floor" above is the program in English.
  awk -v r="$ratio" -v qb="$quantara_mb" -v fb="$floor_mb" -v l="${LANGUAGE:-${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}}" 'BEGIN {
    printf "quantara in %s / in English: time %.3f (goal: at most 1.05), memory %.3f\n", l, r, qb / fb }'
  exit 0
fi
awk -v r="$ratio" -v qb="$quantara_mb" -v fb="$floor_mb" 'BEGIN {
  printf "quantara / floor: time %.2f (goal: at most 1.2), memory %.2f (goal: at most 1.15)\n", r, qb / fb }'
