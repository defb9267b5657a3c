#!/usr/bin/env bash
# Every catalogue matches the sources: lupdate run over them on a copy of each catalogue
# finds no text without its finished translation (new texts come in unfinished) and no
# translation whose text the sources no longer have (it turns vanished).
# Usage: catalogues-complete.sh LUPDATE SOURCE_DIR [LANGUAGE...] (all catalogues, or those named)
set -euo pipefail
lupdate=$1 root=$2
shift 2
catalogues=("$root"/i18n/*.ts)
if [ $# -gt 0 ]; then
  catalogues=()
  for language in "$@"; do catalogues+=("$root/i18n/sdvigunki_$language.ts"); done
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in "${catalogues[@]}"; do
  copy=$scratch/$(basename "$ts")
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none "$root/src" -ts "$copy" >/dev/null
  # Each problem named by the source text of its message (the line its <source> opens on).
  problems=$(awk '/<source>/ { source = $0; sub(/^ */, "", source) }
    /type="(unfinished|vanished|obsolete)"|<translation><\/translation>|<numerusform><\/numerusform>/ { print source }' "$copy" | uniq)
  if [ -n "$problems" ]; then
    echo "$(basename "$ts"): texts without a finished translation, or translations of texts no longer in the sources:"
    echo "$problems"
    status=1
  fi
  if ! cmp -s "$ts" "$copy"; then
    echo "$(basename "$ts") is not as lupdate leaves it: run scripts/update-catalogues.sh"
    diff "$ts" "$copy" | head -20
    status=1
  fi
done
exit $status
