#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and runs them all, then
# checks the Debian package and the README's examples.
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
"$radice/scripts/dipendenze.sh"
"$radice/scripts/controlla_core.sh"

build="$radice/build-test"
generatore=()
command -v ninja >/dev/null 2>&1 && generatore=(-G Ninja)
[ -f "$build/CMakeCache.txt" ] && generatore=()
cmake -S "$radice" -B "$build" "${generatore[@]}" -DCMAKE_BUILD_TYPE=Debug -DNUMERELLO_SANITIZE=ON \
  -DNUMERELLO_TESTS=ON -DNUMERELLO_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
# A short run of each file-reader fuzzer (clang, libFuzzer, ASan + UBSan), a few seconds each.
"$radice/fuzz/esegui.sh" 3
# The installed program: the package built, judged by lintian, unpacked and started; then the
# README's command examples on a laid-out program folder.
"$radice/scripts/prova_pacchetto.sh"
