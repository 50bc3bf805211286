#!/usr/bin/env bash
# Two rules of the layers, checked before every test run:
# 1. the core builds without Qt: no file outside a ui/ folder includes a Qt header;
# 2. arrows point down only: a folder includes only itself and the folders listed for it below.
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
cd "$radice"
esito=0

violazioni=$(grep -rlE '#include\s*[<"](Q[A-Z]|Qt[A-Z])' src tools/genera_archivio.cpp --include='*.h' --include='*.cpp' \
  | grep -v '/ui/' | grep -vE '^src/main\.cpp$' || true)
if [ -n "$violazioni" ]; then
  echo "Questi file fuori da una cartella ui/ includono intestazioni Qt:" >&2
  echo "$violazioni" >&2
  esito=1
fi

# The folders each folder of src/ may include (besides itself). A ui/ folder may also include
# its own logic. app/ is the top: only main.cpp, the tests and the tools include it.
declare -A permessi=(
  [common]=""
  [odds]="common"
  [common/ui]="common"
  [archive]="common"
  [archive/ui]="common common/ui stats stats/ui"
  [stats]="common archive odds"
  [stats/ui]="common common/ui archive archive/ui odds"
  [search]="common archive stats odds"
  [search/ui]="common common/ui archive stats stats/ui odds"
  [library]="common"
  [library/ui]="common common/ui archive"
  [slips]="common"
  [slips/ui]="common common/ui"
  [systems]="common archive library odds"
  [systems/ui]="common common/ui archive library stats stats/ui odds"
  [check]="common archive stats library systems odds"
  [check/ui]="common common/ui archive stats stats/ui library systems odds"
  [forecast]="common archive stats library odds"
  [forecast/ui]="common common/ui archive stats stats/ui library odds"
  [cli]="common archive stats library systems check odds"
  [app]="common archive stats search library slips systems check forecast odds"
  [app/ui]="common common/ui archive archive/ui stats stats/ui search search/ui library library/ui slips slips/ui systems systems/ui check check/ui forecast forecast/ui odds"
)

cartella_di() {  # src/a/b/c.h -> a/b without the file; a folder below a subsystem's ui counts as that ui
  local d; d="$(dirname "${1#src/}")"
  case "$d" in */ui/*) d="${d%%/ui/*}/ui" ;; esac
  echo "$d"
}

while IFS= read -r file; do
  da="$(cartella_di "$file")"
  [ "$file" = "src/main.cpp" ] && continue
  if [ -z "${permessi[$da]+x}" ]; then
    echo "Cartella senza regole di inclusione: src/$da (aggiungerla in scripts/controlla_core.sh)" >&2
    esito=1; continue
  fi
  consentite=" $da ${permessi[$da]} "
  case "$da" in */ui) consentite+=" ${da%/ui} " ;; esac
  while IFS= read -r incluso; do
    [ -f "src/$incluso" ] || continue
    verso="$(cartella_di "src/$incluso")"
    if [[ "$consentite" != *" $verso "* ]]; then
      echo "Inclusione verso l'alto: $file include \"$incluso\" (src/$da non puo' includere src/$verso)" >&2
      esito=1
    fi
  done < <(sed -nE 's/^\s*#\s*include\s*"([^"]+)".*/\1/p' "$file")
done < <(find src -name '*.h' -o -name '*.cpp' | sort)

exit $esito
