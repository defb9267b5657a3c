#!/usr/bin/env bash
# The game links none of the libraries it loads when it first needs them: a link that brought
# one back would load it, and the libraries it needs, with every start again.
# Usage: loaded-libraries-unlinked.sh EXECUTABLE SONAME...
set -euo pipefail
executable=$1
shift
needed=$(readelf -d "$executable" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
[ -n "$needed" ] || { echo "FAIL: readelf finds no linked library in $executable" >&2; exit 1; }
status=0
for soname in "$@"; do
  if grep -qxF -- "$soname" <<<"$needed"; then
    echo "FAIL: $executable links $soname, which it loads when first needed" >&2
    status=1
  fi
done
exit $status
