#!/usr/bin/env bash
# The words field as a user meets it on a 1280 x 1024 screen: the real program's first start
# (its window 80 % of the screen wide, 1024 pixels), driven from outside through the X server:
# Ctrl+K, "5 oz", Enter. The message that the unit is ambiguous and every reading to choose
# from must show whole, inside the window, none of them in the bar's overflow.
# Usage: words.sh PROGRAM PLUGIN_DIR (the witness plug-in, witness.cpp, under PLUGIN_DIR/generic).
# Exits 77, skipped, where no virtual display can start.
set -u
program=$1 plugins=$2
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/deps.sh installs it): skipped"; exit 77; }
done

dir=$(mktemp -d)
xvfb= app=
cleanup() {
  if [ -n "$app" ]; then
    kill "$app" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$app" 2>/dev/null
  fi
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

# Xvfb picks a free display of its own and names it once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$dir/display" ]; then
  echo "Xvfb did not start: skipped"
  cat "$dir/xvfb.log"
  exit 77
fi
export DISPLAY=:$(head -n 1 "$dir/display")

report=$dir/report
mkdir -p "$dir/home" "$dir/config"
mkdir -m 700 "$dir/run"
env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u LANGUAGE \
  HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/run" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
  QT_QPA_PLATFORM=xcb QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=quantarawitness \
  QUANTARA_WITNESS_REPORT="$report" "$program" >"$dir/program.log" 2>&1 &
app=$!

fail() {
  echo "FAIL: $*"
  echo "--- what the program showed last:"
  [ -f "$report" ] && cat "$report"
  echo "--- the program's output:"
  cat "$dir/program.log"
  exit 1
}
# Waits up to 30 s for an awk condition over the report to hold.
await() {
  local what=$1 condition=$2
  for _ in $(seq 300); do
    [ -f "$report" ] && awk -F '\t' "$condition" "$report" && return 0
    kill -0 "$app" 2>/dev/null || fail "the program ended while waiting for $what"
    sleep 0.1
  done
  fail "no $what within 30 s"
}
seen() { echo "BEGIN { found = 0 } $1 { found = 1 } END { exit !found }"; }

await "main window" "$(seen '$1 == "txt_In"')"
window=$(xdotool search --onlyvisible --name '^Quantara$' | head -n 1)
[ -n "$window" ] || fail "no window named Quantara on the display"
xdotool windowfocus "$window"
await "active main window" "$(seen '$1 == "active" && $2 == "frm_Main"')"

xdotool key ctrl+k
await "words field with the focus" "$(seen '$1 == "focus" && $2 == "txt_Words"')"
xdotool type --delay 40 "5 oz"
await "the typed words" "$(seen '$1 == "txt_Words" && $9 == "5 oz"')"
xdotool key Return
await "message" "$(seen '$1 == "lab_WordsMessage" && index($9, "is ambiguous")')"

awk -F '\t' '
  $1 == "frm_Main" { width = $8 }
  $1 == "lab_WordsMessage" { message = $0; if ($5 != 1 || $6 != 1) bad = bad "\n  message not whole in sight: " $0 }
  $1 == "cmd_WordsCandidate" { ++readings; if ($5 != 1 || $6 != 1) bad = bad "\n  reading not whole in sight: " $0 }
  $1 == "qt_toolbar_ext_button" && $2 == "bar_Words" { bad = bad "\n  the bar shows its overflow button" }
  END {
    if (width !~ /^1024,/) bad = bad "\n  the window is not 1024 pixels wide: " width
    if (readings < 2) bad = bad "\n  " readings + 0 " readings shown"
    if (bad != "") { print "FAIL:" bad; exit 1 }
    print "the message and " readings " readings in sight in a window " width " pixels: " message
  }' "$report" || fail "see above"
