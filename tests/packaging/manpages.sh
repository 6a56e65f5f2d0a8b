#!/usr/bin/env bash
# The manual pages tell what the programs do: every option of their --help, the README's whole
# table of keyboard shortcuts, the conversions in words and the exit statuses of quantara-cli,
# and the date of the release in the header.
set -euo pipefail
build=$1 source=$2
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
# The page as a reader sees it, on lines long enough that no name is broken or hyphenated.
text() { groff -man -Tutf8 -rLL=400n -rHY=0 "$build/packaging/man/$1.1" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g; s/.\x08//g'; }
quantara=$(text quantara)
cli=$(text quantara-cli)

for program in quantara quantara-cli; do
  page=$([ $program = quantara ] && echo "$quantara" || echo "$cli")
  exe=$([ $program = quantara ] && echo "$build/src/ui/quantara" || echo "$build/src/cli/quantara-cli")
  options=$("$exe" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
  [ -n "$options" ] || fail "$program --help names no option"
  for option in $options; do
    grep -qe "$option\b" <<<"$page" || fail "$program.1 does not name $option"
  done
  th=$(grep -m1 '^\.TH' "$build/packaging/man/$program.1")
  [[ $th =~ \"[0-9]{4}-[0-9]{2}-[0-9]{2}\" ]] || fail "$program.1 has no date: $th"
done

# The README's shortcut table: each key of its first column, in the manual page of the window.
keys=$(sed -n '/^### Keyboard shortcuts/,/^#/p' "$source/README.md" | grep '^| [^-K]' | cut -d'|' -f2 |
  sed 's/^ *//; s/ *$//; s/, /\n/g')
[ "$(wc -l <<<"$keys")" -gt 20 ] || fail "the README's shortcut table was not found"
while IFS= read -r key; do
  grep -qF -- "$key" <<<"$quantara" || fail "quantara.1 does not name the shortcut $key"
done <<<"$keys"

# quantara-cli: the words forms and every exit status of its --help.
for part in "CONVERSIONS IN WORDS" "5 mi to km" " to, in, as and -> join" "convert --all"; do
  grep -qF -- "$part" <<<"$cli" || fail "quantara-cli.1 lacks \"$part\""
done
statuses=$("$build/src/cli/quantara-cli" --help | sed -n '/^exit status:/,$p' | grep -o '[0-9] [a-z]' | cut -c1)
[ "$(echo $statuses)" = "0 1 2" ] || fail "quantara-cli --help gives the exit statuses '$(echo $statuses)'"
exit_section=$(sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"$cli")
for s in $statuses; do
  grep -qE "^ +$s\b" <<<"$exit_section" || fail "quantara-cli.1 does not explain exit status $s"
done
grep -q "several readings" <<<"$exit_section" || fail "quantara-cli.1: exit status 2 for words with several readings"
exit $status
