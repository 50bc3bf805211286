#!/usr/bin/env bash
# The check of the installed program, run by the test command: builds the Debian package, lets
# lintian judge it (no error allowed), unpacks it into a scratch root, runs numerello-sistemi from
# there, and starts the program under Xvfb with an empty home: its folder must be laid out and its
# window must appear. Then the README's command examples run on a laid-out program folder.
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
build="$radice/build-pacchetto"

deb="$("$radice/scripts/pacchetto.sh" "$build" | tail -n 1)"
echo "pacchetto: $deb"
lintian --fail-on error "$deb"

prova="$(mktemp -d)"
trap 'rm -rf "$prova"' EXIT
dpkg -x "$deb" "$prova/radice"
"$prova/radice/usr/bin/numerello-sistemi" --help >/dev/null
echo "ok numerello-sistemi --help"

casa="$prova/casa"
mkdir -p "$casa"
# A headless machine has no sound card: GStreamer's OpenAL sink would wait on JACK there, so it
# is left out of GStreamer's choice (a setting of GStreamer's, not of the program).
# shellcheck disable=SC2016
HOME="$casa" XDG_RUNTIME_DIR="$prova" GST_PLUGIN_FEATURE_RANK=openalsink:NONE xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$1/usr/bin/numerello" >"$2/numerello.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 180); do
    if xwininfo -root -tree 2>/dev/null | grep -q "\"Numerello v"; then
      # A second start hands its file to the open program and ends at once.
      if ! timeout 30 "$1/usr/bin/numerello" "$HOME/Numerello/sistena/10N03506.SIS" >>"$2/numerello.log" 2>&1; then
        echo "il secondo avvio non ha passato il file al programma aperto" >&2; kill "$pid"; exit 1
      fi
      kill -0 "$pid" || { echo "il programma aperto si e'\'' chiuso" >&2; exit 1; }
      kill "$pid"; wait "$pid" 2>/dev/null || true; exit 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  kill "$pid" 2>/dev/null || true
  echo "la finestra di Numerello non e'\'' apparsa" >&2; cat "$2/numerello.log" >&2; exit 1
' prova "$prova/radice" "$prova"
for f in dati/estraz09.txt sistena/SISTEMI.TXT sistena/valori.tab Manuale.txt POP.WAV Note.txt; do
  [ -f "$casa/Numerello/$f" ] || { echo "manca $f nella cartella preparata" >&2; exit 1; }
done
cmp "$casa/Numerello/dati/estraz09.txt" "$radice/assets/dati/estraz09.txt"
echo "ok numerello installato: finestra aperta, cartella ~/Numerello preparata"

"$radice/scripts/installa.sh" "$build/numerello" "$prova/programma" >/dev/null
"$radice/scripts/esempi_readme.sh" "$prova/programma"
