#!/usr/bin/env bash
# Copies the program to PREFIX/bin with its assets at the installed place,
# runs it headless from an unrelated folder and checks where it read them from.
set -euo pipefail
program=$1 assets=$2 prefix=$3 installed=$4
rm -rf "$prefix"
mkdir -p "$prefix/bin" "$prefix/elsewhere"
cp "$program" "$prefix/bin/gorvane"
target=$(realpath -m "$prefix/bin/$installed")
mkdir -p "$(dirname "$target")"
cp -r "$assets" "$target"
cd "$prefix/elsewhere"
log=$(env -u GORVANE_ASSETS "$prefix/bin/gorvane" --headless --frames 60 --data-dir data 2>&1)
# A here-string, not `echo | grep -q`: grep stops at the first line, and the
# pipe it closed would fail echo and, under pipefail, the check.
grep -qxF "assets from $target" <<<"$log" || {
    echo "expected the assets from $target; the program said:" >&2
    echo "$log" >&2
    exit 1
}
