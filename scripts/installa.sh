#!/usr/bin/env bash
# Lays out the program folder: the program and its command line, data folders, media and manual.
# Files the user owns (archive, library, slip layout, the notes file Note.txt) are copied or created
# only when they are not there yet.
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
binario="$1"
destinazione="$2"
mkdir -p "$destinazione/dati" "$destinazione/sistena"

install -m 755 "$binario" "$destinazione/numerello"
# The command line, when it was built next to the program.
riga_comando="$(dirname "$binario")/numerello-sistemi"
[ -f "$riga_comando" ] && install -m 755 "$riga_comando" "$destinazione/numerello-sistemi"

# Media and manual belong to the program: always refreshed.
for f in "$radice"/assets/suoni/* "$radice"/assets/Manuale.txt; do
  [ -f "$f" ] && install -m 644 "$f" "$destinazione/"
done

# User data: copied once, never overwritten.
copia_se_manca() {
  local origine="$1" cartella="$2"
  [ -f "$origine" ] || return 0
  local nome; nome="$(basename "$origine")"
  [ -e "$cartella/$nome" ] || install -m 644 "$origine" "$cartella/$nome"
}
for f in "$radice"/assets/dati/*; do copia_se_manca "$f" "$destinazione/dati"; done
for f in "$radice"/assets/sistena/*; do copia_se_manca "$f" "$destinazione/sistena"; done

# The player's notes, shown by the help window after the manual: started empty, never replaced.
[ -e "$destinazione/Note.txt" ] || : > "$destinazione/Note.txt"
echo "Numerello installato in $destinazione"
