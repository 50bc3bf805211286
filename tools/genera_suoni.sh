#!/usr/bin/env bash
# Makes the program's sounds into assets/suoni (or the folder given): the click POP.WAV, the spoken
# welcome PARLATO1.wav and the spoken page names PARLATO2..8.wav (espeak-ng, Italian voice, trimmed
# and levelled with sox), and the music SONG.mid written by our own generator genera_midi.
# Usage: tools/genera_suoni.sh [folder] [path of genera_midi]
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
uscita="${1:-$radice/assets/suoni}"
genera_midi="${2:-$radice/build-dev/genera_midi}"
mkdir -p "$uscita"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# 22 kHz mono 16-bit keeps the files small; silence cut at both ends, short fades, level -1 dB.
# -R: repeatable dither and noise, so the same script makes the same files.
rifinisci() {
  sox -R "$1" -r 22050 -c 1 -b 16 "$2" \
    silence 1 0.02 0.4% reverse silence 1 0.02 0.4% fade t 0.04 reverse \
    fade t 0.01 pad 0.03 0.05 norm -1
}

parla() {
  local file="$1" testo="$2"
  espeak-ng -v it -s 145 -p 48 -g 2 -w "$tmp/voce.wav" "$testo"
  rifinisci "$tmp/voce.wav" "$uscita/$file"
}

# The click: a short falling tone with a soft knock under it.
sox -R -n -r 22050 -c 1 -b 16 "$tmp/tono.wav" synth 0.07 sine 1500:420 fade h 0.001 0.07 0.062
sox -R -n -r 22050 -c 1 -b 16 "$tmp/colpo.wav" synth 0.02 pinknoise fade h 0.001 0.02 0.018 gain -14
sox -R -m "$tmp/tono.wav" "$tmp/colpo.wav" -b 16 "$uscita/POP.WAV" norm -3

parla PARLATO1.wav "Benvenuto in Numerello! Buon divertimento, e buona fortuna."
pagine=(Sestine Ricerche Statistiche Combinazioni Sistemi Previsioni Estrazioni)
for i in "${!pagine[@]}"; do
  parla "PARLATO$((i + 2)).wav" "${pagine[$i]}"
done

if [ -x "$genera_midi" ]; then
  "$genera_midi" "$uscita/SONG.mid"
else
  echo "genera_midi non trovato ($genera_midi): costruirlo con cmake --build build-dev --target genera_midi" >&2
  exit 1
fi
ls -l "$uscita"
