#!/usr/bin/env bash
# `cmake --install` into a temporary prefix lays out every file of the game, and each
# passes its own checker: the desktop entry, the AppStream metainfo, the manual pages,
# the icon's SVG and PNGs; the installed programs run.
#   install.sh BUILD_DIR APP_ID
set -euo pipefail
BUILD=${1:?usage: $0 BUILD_DIR APP_ID}
APP_ID=${2:?usage: $0 BUILD_DIR APP_ID}
PREFIX=$(mktemp -d "${TMPDIR:-/tmp}/sdv-install.XXXXXX")
trap 'rm -rf "$PREFIX"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "-- $*"; }
export LC_ALL=C.UTF-8

note "install into $PREFIX"
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null

SIZES="16 22 24 32 48 64 128 256"
expected="bin/sdvigunki
bin/sdvigunki-reg
share/applications/$APP_ID.desktop
share/doc/sdvigunki/changelog.gz
share/doc/sdvigunki/copyright
share/icons/hicolor/scalable/apps/$APP_ID.svg
share/man/man1/sdvigunki-reg.1.gz
share/man/man6/sdvigunki.6.gz
share/man/ru/man1/sdvigunki-reg.1.gz
share/man/ru/man6/sdvigunki.6.gz
share/metainfo/$APP_ID.metainfo.xml"
for size in $SIZES; do
    expected+=$'\n'"share/icons/hicolor/${size}x$size/apps/$APP_ID.png"
done
actual=$(cd "$PREFIX" && find . -type f -printf '%P\n' | sort)
[ "$actual" = "$(sort <<<"$expected")" ] || fail "installed files differ:
$(diff <(sort <<<"$expected") <(echo "$actual"))"
[ -x "$PREFIX/bin/sdvigunki" ] && [ -x "$PREFIX/bin/sdvigunki-reg" ] || fail "the programs are not executable"

note "desktop entry"
desktop=$PREFIX/share/applications/$APP_ID.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Name)" = "Sdvigunki" ] || fail "Name is '$(key Name)'"
[ "$(key 'Name\[ru\]')" = "Сдвигунки" ] || fail "Name[ru] is '$(key 'Name\[ru\]')'"
for k in GenericName Comment; do
    [ -n "$(key $k)" ] && ! grep -qP '\p{Cyrillic}' <<<"$(key $k)" || fail "$k is not English: '$(key $k)'"
    grep -qP '\p{Cyrillic}' <<<"$(key "$k\[ru\]")" || fail "$k[ru] is not Russian: '$(key "$k\[ru\]")'"
done
# Every language the game has a catalogue for names and describes it in its own words.
languages=$(cd "$(dirname "$0")/../../i18n" && ls sdvigunki_*.ts | sed 's/^sdvigunki_//; s/\.ts$//' | grep -vx en)
[ -n "$languages" ] || fail "no catalogues found beside the tests"
for l in $languages; do
    for k in Name GenericName Comment Keywords; do
        v=$(key "$k\[$l\]")
        [ -n "$v" ] || fail "$k[$l] is missing"
        [ "$l" = uk ] || ! grep -qP '\p{Cyrillic}' <<<"$v" || fail "$k[$l] is Russian: '$v'"
    done
done
[ "$(key Categories)" = "Game;BoardGame;" ] || fail "Categories are '$(key Categories)'"
[ "$(key Icon)" = "$APP_ID" ] || fail "Icon is '$(key Icon)'"
[ "$(key StartupWMClass)" = "$APP_ID" ] || fail "StartupWMClass is '$(key StartupWMClass)'"
[ -x "$PREFIX/bin/$(key Exec)" ] || fail "Exec '$(key Exec)' is not an installed program"

note "metainfo"
metainfo=$PREFIX/share/metainfo/$APP_ID.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<id>$APP_ID</id>" "$metainfo" || fail "the metainfo's id is not $APP_ID"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" || fail "the metainfo launches no $APP_ID.desktop"
grep -q "<name>Sdvigunki</name>" "$metainfo" || fail "the metainfo's name is not English"
grep -q '<name xml:lang="ru">Сдвигунки</name>' "$metainfo" || fail "the metainfo has no Russian name"
for l in $languages; do
    for tag in name summary p li caption; do
        grep -q "<$tag xml:lang=\"$l\">" "$metainfo" || fail "the metainfo has no $tag in $l"
    done
done

note "manual pages"
for page in man6/sdvigunki.6.gz man1/sdvigunki-reg.1.gz ru/man6/sdvigunki.6.gz ru/man1/sdvigunki-reg.1.gz; do
    warnings=$(man --warnings -E UTF-8 -l "$PREFIX/share/man/$page" 2>&1 >/dev/null) || fail "man $page"
    [ -z "$warnings" ] || fail "man $page warns:
$warnings"
    [ "$(man -E UTF-8 -l "$PREFIX/share/man/$page" 2>/dev/null | wc -l)" -gt 20 ] || fail "man $page is nearly empty"
done
# `man sdvigunki` answers once the prefix's bin/ is on the PATH, as ~/.local/bin is.
for name in sdvigunki sdvigunki-reg; do
    found=$(env -u MANPATH PATH="$PREFIX/bin:$PATH" man -w "$name" 2>/dev/null | head -1)
    [[ "$found" == "$PREFIX"/* ]] || fail "man $name finds '$found', not the installed page"
    # In Russian, man finds the Russian page.
    found=$(env -u MANPATH PATH="$PREFIX/bin:$PATH" man -L ru -w "$name" 2>/dev/null | head -1)
    [[ "$found" == "$PREFIX/share/man/ru/"* ]] || fail "man $name in a Russian locale finds '$found', not the Russian page"
done

note "icons"
icons=$PREFIX/share/icons/hicolor
rsvg-convert -w 64 -h 64 "$icons/scalable/apps/$APP_ID.svg" -o "$PREFIX/svg.png" || fail "the SVG icon does not load"
[ "$(identify -format '%wx%h' "$PREFIX/svg.png")" = 64x64 ] || fail "the SVG icon renders at the wrong size"
for size in $SIZES; do
    got=$(identify -format '%m %wx%h' "$icons/${size}x$size/apps/$APP_ID.png") || fail "the ${size}px icon does not load"
    [ "$got" = "PNG ${size}x$size" ] || fail "the ${size}px icon is '$got'"
done

note "the installed companion program runs, in the locale's language"
# Its catalogue is inside it: English in the C locale, Russian when LANGUAGE says so.
env -u LANGUAGE "$PREFIX/bin/sdvigunki-reg" --help | grep -q '^Usage: sdvigunki-reg' || fail "sdvigunki-reg --help in English"
LANGUAGE=ru "$PREFIX/bin/sdvigunki-reg" --help | grep -q '^Использование: sdvigunki-reg' || fail "sdvigunki-reg --help in Russian"
note "passed"
