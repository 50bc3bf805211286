#!/usr/bin/env bash
# Builds the Debian package of Numerello (Release, Debian's hardening flags) with CPack and prints
# its path on the last line. Dependencies come from dpkg-shlibdeps.
#   scripts/pacchetto.sh [CARTELLA_BUILD]      (build-pacchetto by default)
set -euo pipefail
radice="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$radice/build-pacchetto}"

opzioni=()
command -v ninja >/dev/null 2>&1 && [ ! -f "$build/CMakeCache.txt" ] && opzioni+=(-G Ninja)
command -v ccache >/dev/null 2>&1 && opzioni+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$radice" -B "$build" "${opzioni[@]}" -DCMAKE_BUILD_TYPE=Release -DNUMERELLO_TESTS=OFF \
  -DNUMERELLO_BENCH=OFF -DNUMERELLO_SANITIZE=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
# Only what the package holds (the generators and tools are not in it).
cmake --build "$build" --target numerello numerello-sistemi testi_pacchetto -j "$(nproc)"
rm -f "$build"/numerello_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/numerello_*.deb
