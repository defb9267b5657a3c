#!/usr/bin/env bash
# Brings every catalogue in i18n/ up to the texts marked in the sources: new texts come
# in unfinished, for a translator to fill in (with Qt Linguist or any editor).
# A new language: scripts/update-catalogues.sh xx creates i18n/sdvigunki_xx.ts.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
catalogues=(i18n/*.ts)
if [ $# -gt 0 ]; then catalogues=("i18n/sdvigunki_$1.ts"); fi
for ts in "${catalogues[@]}"; do
  language=$(basename "$ts" .ts); language=${language#sdvigunki_}
  "$lupdate" -silent -no-obsolete -locations none -source-language ru -target-language "$language" src -ts "$ts"
done
