#!/usr/bin/env bash
# The core must build without Qt: no file outside a ui/ folder may include a Qt header.
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
cd "$radice"
violazioni=$(grep -rlE '#include\s*[<"](Q[A-Z]|Qt[A-Z])' src tools/genera_archivio.cpp --include='*.h' --include='*.cpp' \
  | grep -v '/ui/' | grep -vE '^src/main\.cpp$' || true)
if [ -n "$violazioni" ]; then
  echo "Questi file fuori da una cartella ui/ includono intestazioni Qt:" >&2
  echo "$violazioni" >&2
  exit 1
fi
