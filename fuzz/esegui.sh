#!/usr/bin/env bash
# Builds the fuzzers with clang (ASan + UBSan + libFuzzer) in build-fuzz and runs each of them:
#   fuzz/esegui.sh [seconds per fuzzer, default 3]      a short smoke run of each
#   fuzz/esegui.sh --runs N                              N inputs each (the long run)
# Each run starts from the seeds in fuzz/corpus/<name> and works in a scratch copy of them, so the
# seeds in the repository never change. A crash, a hang, a leak or a sanitizer report fails.
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
build="$radice/build-fuzz"

limite=(-max_total_time=3)
if [ "${1:-}" = "--runs" ]; then
  limite=(-runs="${2:?quanti input?}")
elif [ -n "${1:-}" ]; then
  limite=(-max_total_time="$1")
fi

generatore=()
command -v ninja >/dev/null 2>&1 && generatore=(-G Ninja)
[ -f "$build/CMakeCache.txt" ] && generatore=()
cmake -S "$radice/fuzz" -B "$build" "${generatore[@]}" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
if ! cmake --build "$build" -j "$(nproc)" > "$build/costruzione.log" 2>&1; then
  cat "$build/costruzione.log" >&2
  exit 1
fi

lavoro="$(mktemp -d)"
trap 'rm -rf "$lavoro"' EXIT
for eseguibile in "$build"/fuzz_*; do
  [ -x "$eseguibile" ] || continue
  nome="$(basename "$eseguibile")"
  nome="${nome#fuzz_}"
  mkdir -p "$lavoro/$nome"
  [ -d "$radice/fuzz/corpus/$nome" ] && cp "$radice/fuzz/corpus/$nome"/* "$lavoro/$nome/" 2>/dev/null || true
  inizio=$(date +%s)
  if ! (cd "$lavoro" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$eseguibile" "${limite[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        "$lavoro/$nome" > "$lavoro/$nome.log" 2>&1); then
    tail -n 40 "$lavoro/$nome.log" >&2
    echo "FUZZER $nome: ERRORE (vedi sopra)" >&2
    exit 1
  fi
  fine=$(date +%s)
  eseguiti=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$lavoro/$nome.log" | grep -o '[0-9]*$' || echo '?')
  echo "fuzzer $nome: $eseguiti input in $((fine - inizio)) s, nessun errore"
done
