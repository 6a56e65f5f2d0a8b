#!/usr/bin/env bash
# Cross-compiles the conversion core and quantara-cli for 64-bit Windows with mingw-w64 and
# checks under wine that they convert exactly like the Linux build and write the same
# catalogue dumps (compared with line ends normalised).
#
#   bash scripts/windows-check.sh [--no-install] [--linux-cli PATH]
#
# Without --no-install, mingw-w64 and wine are installed when missing. With it (the test
# suite), a machine without them skips the check with exit status 77.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
install=1
linux_cli=
while [ $# -gt 0 ]; do
  case $1 in
    --no-install) install=0 ;;
    --linux-cli) linux_cli=$2; shift ;;
    *) echo "usage: bash scripts/windows-check.sh [--no-install] [--linux-cli PATH]" >&2; exit 2 ;;
  esac
  shift
done

find_wine() {
  for w in wine64 /usr/lib/wine/wine64 wine; do
    if command -v "$w" >/dev/null 2>&1; then command -v "$w"; return; fi
  done
}
cross=x86_64-w64-mingw32-g++-posix
wine=$(find_wine || true)
if ! command -v "$cross" >/dev/null 2>&1 || [ -z "$wine" ]; then
  if [ "$install" -eq 0 ]; then
    echo "windows-check: SKIPPED: needs mingw-w64 ($cross) and wine64, which are not installed;" \
         "'bash scripts/windows-check.sh' installs them" >&2
    exit 77
  fi
  echo "windows-check: installing mingw-w64 and wine64 (this may take a while)"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq || true
  if ! "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
      g++-mingw-w64-x86-64-posix wine64; then
    echo "windows-check: SKIPPED: mingw-w64 and wine64 could not be installed" >&2
    exit 77
  fi
  wine=$(find_wine)
fi

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ -z "$linux_cli" ]; then
  [ -f "$root/build/CMakeCache.txt" ] || cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$root/build" --target quantara-cli -j"$(nproc)" >/dev/null
  linux_cli=$root/build/src/cli/quantara-cli
fi
win_build=${QUANTARA_WINDOWS_BUILD:-$root/build-windows}
cmake -S "$root" -B "$win_build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DQUANTARA_BUILD_GUI=OFF -DQUANTARA_BUILD_TESTS=OFF \
  -DQUANTARA_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
if ! cmake --build "$win_build" --target quantara-cli -j"$(nproc)" >"$win_build/build.log" 2>&1; then
  cat "$win_build/build.log" >&2
  echo "windows-check: FAILED: the Windows build failed" >&2
  exit 1
fi
win_cli=$win_build/src/cli/quantara-cli.exe

# A prefix of its own, kept between runs (creating one takes half a minute); no Mono or Gecko.
export WINEPREFIX=${QUANTARA_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/quantara/wine}
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$WINEPREFIX"
work=$(mktemp -d)
server=$(dirname "$wine")/wineserver
command -v "$server" >/dev/null 2>&1 || server=wineserver
cleanup() {
  "$server" -k >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
# One server for every run, so each start of the program is quick.
"$server" -p >/dev/null 2>&1 || true

cases=0
failures=0
compare() {
  local linux_out win_out linux_rc=0 win_rc=0
  linux_out=$("$linux_cli" "$@" 2>&1) || linux_rc=$?
  win_out=$("$wine" "$win_cli" "$@" 2>&1 | tr -d '\r'; exit "${PIPESTATUS[0]}") || win_rc=$?
  # wine itself now and then fails to start a process ("wine: Unhandled page fault ...");
  # that run says nothing about the program, so it gets one more.
  if [[ $win_out == wine:* || $win_out == *$'\n'wine:* ]]; then
    echo "windows-check: wine failed, once more: quantara-cli $*" >&2
    win_rc=0
    win_out=$("$wine" "$win_cli" "$@" 2>&1 | tr -d '\r'; exit "${PIPESTATUS[0]}") || win_rc=$?
  fi
  # Under load wine now and then hands back no output at all; a real difference persists,
  # so a differing run gets one more before it counts.
  if [ "$linux_out" != "$win_out" ] || [ "$linux_rc" -ne "$win_rc" ]; then
    win_rc=0
    win_out=$("$wine" "$win_cli" "$@" 2>&1 | tr -d '\r'; exit "${PIPESTATUS[0]}") || win_rc=$?
  fi
  cases=$((cases + 1))
  if [ "$linux_out" != "$win_out" ] || [ "$linux_rc" -ne "$win_rc" ]; then
    failures=$((failures + 1))
    if [ "$failures" -le 10 ]; then
      echo "windows-check: differs: quantara-cli $*" >&2
      diff <(printf '%s\nexit %s\n' "$linux_out" "$linux_rc") <(printf '%s\nexit %s\n' "$win_out" "$win_rc") | head -20 >&2 || true
    fi
  fi
}

# The dumps, written to files by each program.
for factors in "" --factors; do
  "$linux_cli" dump $factors "$work/linux.txt" >/dev/null
  (cd "$work" && "$wine" "$win_cli" dump $factors windows.txt >/dev/null 2>&1) || true
  cases=$((cases + 1))
  if [ ! -s "$work/windows.txt" ]; then
    failures=$((failures + 1))
    echo "windows-check: the Windows program wrote no dump ${factors}" >&2
  elif ! cmp -s <(tr -d '\r' <"$work/linux.txt") <(tr -d '\r' <"$work/windows.txt"); then
    failures=$((failures + 1))
    echo "windows-check: the dumps ${factors} differ:" >&2
    diff <(tr -d '\r' <"$work/linux.txt") <(tr -d '\r' <"$work/windows.txt") | head -20 >&2 || true
  fi
  rm -f "$work/linux.txt" "$work/windows.txt"
done

# Every category in all-results mode from its first, middle and last unit, and the number
# services on values whose printing depends on the C library.
while IFS= read -r category; do
  mapfile -t units < <("$linux_cli" list "$category")
  n=${#units[@]}
  [ "$n" -gt 0 ] || continue
  first=${units[0]} middle=${units[$((n / 2))]} last=${units[$((n - 1))]}
  if [ "$category" = "Fractions" ]; then first=- middle=- last=-; fi
  compare convert --all "$category" 1 "$first"
  compare convert --all --format scientific --decimals 9 "$category" 2.5E3 "$middle"
  compare convert --all --format thousands --decimals 3 "$category" "-1/3" "$last"
done < <("$linux_cli" list)
compare convert Numbers XIV "Roman numerals" binary
compare convert Numbers 7FFFFFFFFFFFFFFF hexadecimal decimal
for v in 1E4931 1E-4940 0.1 123456789012345678901 3.14159265358979323846; do
  compare format 1 4 "$v"
  compare format 2 9 "$v"
  compare format 4 9 "$v"
  compare format g 0 "$v"
done
compare eval "2*(3+4)^2"
compare eval "SQRT(2)/3"
compare fraction --mixed 2.71828
compare fraction 0.333333333333

if [ "$failures" -gt 0 ]; then
  echo "windows-check: FAILED: $failures of $cases comparisons differ" >&2
  exit 1
fi
echo "windows-check: the Windows build under wine matches Linux in all $cases comparisons"
