#!/usr/bin/env bash
# One version everywhere: both programs' --version, the metainfo's newest release, the manual
# pages, the release list and debian/changelog's top entry all repeat the project's version.
set -euo pipefail
build=$1 source=$2 id=$3 version=$4 debian_version=$5
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
same() { [ "$2" = "$3" ] || fail "$1 says '$2', the project '$3'"; }

same "quantara --version" "$("$build/src/ui/quantara" --version)" "Quantara $version"
same "quantara-cli --version" "$("$build/src/cli/quantara-cli" --version)" "quantara-cli $version"
release=$(grep -o -m1 '<release version="[^"]*"' "$build/packaging/$id.metainfo.xml" | cut -d'"' -f2)
same "the metainfo's newest release" "$release" "$version"
same "the release list's first entry" "$(grep -v '^#' "$source/packaging/releases.txt" | grep -m1 . | cut -d' ' -f1)" "$version"
for page in quantara quantara-cli; do
  th=$(grep -m1 '^\.TH' "$build/packaging/man/$page.1")
  [[ $th == *"\"Quantara $version\""* ]] || fail "$page.1 is headed '$th'"
done
same "debian/changelog" "$(sed -n '1s/^quantara (\([^)]*\)).*/\1/p' "$source/debian/changelog")" "$debian_version"
exit $status
