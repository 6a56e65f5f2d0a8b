#!/usr/bin/env bash
# Start-up time and memory of the program next to the floor of any Qt Widgets program (an
# empty main window with a menu bar, bench/floor.cpp): milliseconds from launch until the
# window is mapped, and the peak resident memory (VmHWM), the two started in turn on one
# virtual display with a throw-away home so that no real settings are read or written.
# Goals: at most 1.2x the floor's time and 1.15x its memory.
#
#   bench/startup.sh [runs]        (default 5; QUANTARA_BIN overrides build/src/ui/quantara)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${QUANTARA_BIN:-build/src/ui/quantara}
floor=build/bench/quantara_floor
runs=${1:-5}
[ -x "$bin" ] || { echo "no program at $bin: build it first" >&2; exit 1; }
[ -x "$floor" ] || { echo "no floor program at $floor: build it first" >&2; exit 1; }
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb xdotool)" >&2; exit 1; }
done

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"

# One virtual display for all runs (at a random number, so that parallel runs do not race
# for the same one). The first run starts without settings; the others load what the run
# before them saved, as a user's every later start does.
# xdotool search --sync polls only twice a second, too coarse here, so the wait is a tight
# loop over a plain search for a mapped window named exactly "Quantara". -noreset keeps the
# server from resetting between runs, when its last client has gone: a start during the
# reset cannot connect.
HOME="$home" BIN="$(realpath "$bin")" FLOOR="$(realpath "$floor")" RUNS="$runs" xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1920x1080x24 -noreset" bash -c '
  set -u
  for i in $(seq "$RUNS"); do
   for prog in floor quantara; do
    exe=$BIN; [ "$prog" = floor ] && exe=$FLOOR
    rm -rf "$HOME/run"/*
    start=$(date +%s%N)
    XDG_CONFIG_HOME="$HOME/config" XDG_RUNTIME_DIR="$HOME/run" "$exe" >"$HOME/log" 2>&1 &
    pid=$!
    deadline=$((start + 20000000000))
    until xdotool search --onlyvisible --name "^Quantara\$" >/dev/null 2>&1; do
      if [ "$(date +%s%N)" -gt "$deadline" ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "run $i: no window appeared" >&2; cat "$HOME/log" >&2; kill "$pid" 2>/dev/null; exit 1
      fi
      sleep 0.002
    done
    mapped=$(date +%s%N)
    sleep 0.5 # let the first paint settle before reading the peak
    hwm=$(awk "/^VmHWM:/ {print \$2}" "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    printf "%s run %d: %d ms to a mapped window, peak RSS %.1f MB\n" "$prog" "$i" $(((mapped - start) / 1000000)) \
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
awk -v qm="$quantara_ms" -v fm="$floor_ms" -v qb="$quantara_mb" -v fb="$floor_mb" 'BEGIN {
  printf "quantara / floor: time %.2f (goal: at most 1.2), memory %.2f (goal: at most 1.15)\n", qm / fm, qb / fb }'
