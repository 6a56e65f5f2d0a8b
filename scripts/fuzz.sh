#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/fuzz_*.cpp) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for SECONDS (default 60) from its seed corpus in
# fuzz/corpus/<target>. Installs clang when it is missing. A failing input is kept in
# build-fuzz/artifacts/; the script then ends with status 1.
#
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
case $seconds in '' | *[!0-9]*) echo "usage: bash scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;; esac

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: installing clang"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq || true
  if ! "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends clang; then
    echo "fuzz: SKIPPED: clang could not be installed" >&2
    exit 77
  fi
fi

build=${QUANTARA_FUZZ_BUILD:-$root/build-fuzz}
# No compiler cache: it does not see a change in fuzz/coverage.allowlist.
cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Release -DQUANTARA_BUILD_FUZZ=ON -DQUANTARA_BUILD_GUI=OFF \
  -DQUANTARA_BUILD_TESTS=OFF -DQUANTARA_BUILD_BENCH=OFF -DCMAKE_CXX_COMPILER_LAUNCHER= >/dev/null
targets=()
for source in "$root"/fuzz/fuzz_*.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

mkdir -p "$build/artifacts"
failed=0
summary=()
for name in "${targets[@]}"; do
  # The seeds stay as they are; what the run finds goes into a corpus of its own.
  corpus=$build/corpus/$name
  mkdir -p "$corpus"
  seeds=()
  [ -d "$root/fuzz/corpus/$name" ] && seeds=("$root/fuzz/corpus/$name")
  dict=()
  [ -f "$root/fuzz/$name.dict" ] && dict=(-dict="$root/fuzz/$name.dict")
  echo "fuzz: $name for ${seconds}s"
  rc=0
  "$build/fuzz/$name" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" "$corpus" "${seeds[@]}" \
    >"$build/$name.log" 2>&1 || rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$name.log" | tail -1)
  if [ "$rc" -ne 0 ]; then
    failed=1
    summary+=("$name: FAILED after ${runs:-?} inputs (see $build/$name.log and $build/artifacts/)")
    grep -E "ERROR|runtime error|SUMMARY|Test unit written" "$build/$name.log" | head -10 >&2 || true
  else
    summary+=("$name: ${runs:-?} inputs without a failure")
  fi
done
printf 'fuzz: %s\n' "${summary[@]}"
exit $failed
