#!/usr/bin/env bash
# Builds Numerello and numerello-sistemi, lays out the program folder in ~/Numerello and starts it.
# User data already in the folder (archive, library index and matrices, slip layout, the notes in
# Note.txt) is never overwritten.
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
"$radice/scripts/dipendenze.sh"

build="$radice/build-release"
generatore=()
command -v ninja >/dev/null 2>&1 && generatore=(-G Ninja)
[ -f "$build/CMakeCache.txt" ] && generatore=()
cmake -S "$radice" -B "$build" "${generatore[@]}" -DCMAKE_BUILD_TYPE=Release -DNUMERELLO_TESTS=OFF >/dev/null
cmake --build "$build" --target numerello numerello-sistemi -j "$(nproc)"

destinazione="${NUMERELLO_HOME:-$HOME/Numerello}"
"$radice/scripts/installa.sh" "$build/numerello" "$destinazione"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Nessuno schermo: avvio Numerello su uno schermo virtuale (Xvfb)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$destinazione/numerello"
fi
exec "$destinazione/numerello"
