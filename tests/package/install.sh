#!/usr/bin/env bash
# install.sh BUILD SCRATCH VERSION: packs BUILD with CPack, unpacks the .deb
# into SCRATCH/root, validates its desktop entry and metadata, plays the
# installed game headless from another folder with a fresh data folder, and
# removes everything again.
set -euo pipefail
build=$1 scratch=$2 version=$3
fail() {
    echo "install test: $*" >&2
    exit 1
}
rm -rf "$scratch"
mkdir -p "$scratch/elsewhere"
trap 'rm -rf "$scratch"' EXIT

(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -B "$scratch" >cpack.log 2>&1) ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$scratch/packages/gorvane_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libc6 fonts-dotgothic16 fonts-vlgothic; do
    [[ "$depends" == *"$package"* ]] || fail "Depends lacks $package: $depends"
done

root=$scratch/root
dpkg -x "$deb" "$root"
desktop=$(ls "$root"/usr/share/applications/*.desktop)
desktop-file-validate "$desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$scratch/as.log" ||
    { cat "$scratch/as.log" >&2; fail "AppStream metadata invalid"; }
grep -qx "Categories=Game;.*" "$desktop" || fail "not in the Game category"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 32 48 64 128 256 512; do
    [ -s "$root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png" ] ||
        fail "no ${size}px icon $icon"
done

game=$root/usr/bin/gorvane
"$game" --version | grep -q "^gorvane $version (commit " || fail "--version: $("$game" --version)"
cd "$scratch/elsewhere"
log=$(env -u GORVANE_ASSETS -u GORVANE_FONT HOME="$scratch/home" \
    "$game" --headless --frames 300 --data-dir "$scratch/fresh-data" 2>&1) ||
    { echo "$log" >&2; fail "the installed game failed"; }
# Here-strings, not `echo | grep -q`: grep stops at the first match, and the
# pipe it closed would fail echo and, under pipefail, the whole check.
grep -qxF "assets from $root/usr/share/gorvane" <<<"$log" ||
    { echo "$log" >&2; fail "the installed game did not read its installed assets"; }
if grep -q "^resource " <<<"$log"; then
    echo "$log" >&2
    fail "the installed game misses resources"
fi
[ -d "$scratch/fresh-data" ] || fail "no data folder made"
echo "installed $(basename "$deb"), played 300 frames from $scratch/elsewhere"
