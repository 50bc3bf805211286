#!/usr/bin/env bash
# Runs every command example of the README (the indented lines starting "./numerello-sistemi")
# in order, from a scratch copy of a laid-out program folder, and fails when one of them fails.
#   scripts/esempi_readme.sh CARTELLA_PROGRAMMA
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
origine="$(cd "${1:?uso: esempi_readme.sh CARTELLA_PROGRAMMA}" && pwd)"
[ -x "$origine/numerello-sistemi" ] || { echo "manca $origine/numerello-sistemi" >&2; exit 1; }

lavoro="$(mktemp -d)"
trap 'rm -rf "$lavoro"' EXIT
cp -a "$origine/." "$lavoro/"

mapfile -t esempi < <(grep -E '^    \./numerello-sistemi ' "$radice/README.md" | sed -e 's/^    //')
[ ${#esempi[@]} -gt 0 ] || { echo "nessun esempio nel README" >&2; exit 1; }

falliti=0
for esempio in "${esempi[@]}"; do
  if (cd "$lavoro" && timeout 300 bash -o pipefail -c "$esempio" >"$lavoro/.uscita" 2>&1); then
    echo "ok      $esempio"
  else
    echo "FALLITO $esempio" >&2
    sed -e 's/^/        /' "$lavoro/.uscita" | tail -n 5 >&2
    falliti=$((falliti + 1))
  fi
done
[ "$falliti" -eq 0 ] || { echo "$falliti esempi del README falliti" >&2; exit 1; }
