#!/usr/bin/env bash
# `cpack -G DEB` builds the Debian package from the build tree: it holds the game's
# files, with the game in /usr/games, its shared-library dependencies computed, the
# fonts and the sound theme named; lintian finds no error in it.
#   package.sh BUILD_DIR APP_ID
set -euo pipefail
BUILD=${1:?usage: $0 BUILD_DIR APP_ID}
APP_ID=${2:?usage: $0 BUILD_DIR APP_ID}
OUT=$(mktemp -d "${TMPDIR:-/tmp}/sdv-package.XXXXXX")
trap 'rm -rf "$OUT"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "-- $*"; }

note "cpack -G DEB"
(cd "$BUILD" && cpack -G DEB -B "$OUT") >"$OUT/cpack.log" 2>&1 || fail "cpack: $(cat "$OUT/cpack.log")"
deb=$(find "$OUT" -maxdepth 1 -name 'sdvigunki_*.deb')
[ -n "$deb" ] || fail "cpack made no sdvigunki_*.deb: $(cat "$OUT/cpack.log")"

note "contents"
files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
echo "$files"
for path in ./usr/games/sdvigunki ./usr/games/sdvigunki-reg \
    "./usr/share/applications/$APP_ID.desktop" "./usr/share/metainfo/$APP_ID.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$APP_ID.svg" "./usr/share/icons/hicolor/48x48/apps/$APP_ID.png" \
    ./usr/share/man/man6/sdvigunki.6.gz ./usr/share/man/man1/sdvigunki-reg.1.gz \
    ./usr/share/man/ru/man6/sdvigunki.6.gz ./usr/share/man/ru/man1/sdvigunki-reg.1.gz \
    ./usr/share/doc/sdvigunki/copyright ./usr/share/doc/sdvigunki/changelog.gz; do
    grep -qx -- "$path" <<<"$files" || fail "the package lacks $path"
done

note "dependencies"
dpkg-deb -I "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
# Computed by dpkg-shlibdeps from the programs' own libraries, with versions; since
# Debian 13 some of these libraries carry the 64-bit time transition's t64 in their name.
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libsqlite3-0; do
    grep -Eq "(^|, )$lib(t64)? \(>= [^)]+\)" <<<"$depends" || fail "Depends has no computed $lib: $depends"
done
# The libraries the game loads when it first needs them are named, each by its package.
for lib in libcanberra libtiff libwebp libwebpdemux libde265- libdav1d libjxl libheif libuemf; do
    grep -Eq "(^|, )$lib[0-9][^ ,]*(,|$)" <<<"$depends" || fail "Depends does not name ${lib%-}'s package: $depends"
done
for pkg in fonts-liberation fonts-dejavu-core; do
    grep -Eq "(^|, )$pkg(,|$)" <<<"$depends" || fail "Depends lacks $pkg: $depends"
done
for pkg in sound-theme-freedesktop qt6-translations-l10n; do
    grep -Eq "(^|, )$pkg(,|$)" <<<"$recommends" || fail "Recommends lacks $pkg: $recommends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the section is not games"

note "lintian"
status=0
lintian --fail-on error --no-tag-display-limit "$deb" >"$OUT/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$OUT/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors"
note "passed"
