#!/usr/bin/env bash
# Builds and runs every test: the unit and scenario tests, the Windows program and its tests under
# Wine, the same suite under ASan + UBSan, the fuzz targets of the parsers for a short time each,
# then the benchmarks (which only print figures).
# Usage: Tools/run-tests.sh [--quick]   (--quick: only the plain build and its tests)
set -euo pipefail
cd "$(dirname "$0")/.."

Tools/install-deps.sh
jobs=$(nproc)
quick=0
[ "${1:-}" = "--quick" ] && quick=1

step() { printf '\n=== %s\n' "$*"; }

step "Build and test (RelWithDebInfo)"
cmake --preset default
cmake --build --preset default -j "$jobs" --target all benchmarks
ctest --preset default -j "$jobs"

# The window tests skip without a display; here they run on a virtual one, one at a time because
# some of them move the pointer and click.
step "Window tests under Xvfb"
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --preset default -j 1 -R '^(Window|LabelWindow)'
[ "$quick" = 1 ] && exit 0

# The Windows program: its libraries (cross-built once, then taken from the user's cache folder),
# the 32-bit Galdmere.exe as a build check (this machine runs no 32-bit programs), and the tests of
# the Windows entry and listing, built for 64-bit Windows and run under wine64.
windows_stage() {
  local started libraries_done program_done
  started=$(date +%s)
  step "Windows: the libraries, the 32-bit Galdmere.exe, and the Windows tests under wine64"
  local deps
  deps=$(Tools/build-windows-deps.sh --print-prefix)
  libraries_done=$(date +%s)
  # A second compile of the whole game: ccache, where it is installed, keeps repeated runs short.
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake --preset windows -DGALDMERE_WINDOWS_DEPS="$deps" "${launcher[@]}"
  cmake --build --preset windows -j "$jobs"
  program_done=$(date +%s)
  local wine64 cache=${XDG_CACHE_HOME:-$HOME/.cache}/galdmere
  wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
  if [ -x "$wine64" ] && WINEPREFIX=$cache/wine64 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= \
       timeout 300 "$wine64" cmd.exe /c exit 0 >/dev/null 2>&1; then
    cmake -S Tests/Windows -B build-windows-tests -G Ninja "${launcher[@]}" \
      --toolchain "$PWD/cmake/Toolchain-x86_64-w64-mingw32.cmake"
    cmake --build build-windows-tests -j "$jobs"
    ctest --test-dir build-windows-tests --output-on-failure
  else
    echo "Windows tests skipped: wine64 cannot start here ($wine64)"
  fi
  local finished
  finished=$(date +%s)
  echo "Windows stage: $((finished - started)) s (libraries $((libraries_done - started)) s," \
       "Galdmere.exe $((program_done - libraries_done)) s, tests $((finished - program_done)) s)"
}
windows_stage

step "Build and test under AddressSanitizer + UndefinedBehaviorSanitizer"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

step "Fuzz the parsers"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"

step "Benchmarks"
shopt -s nullglob
for bench in build/Bench*; do
  [ -x "$bench" ] || continue
  echo "--- $(basename "$bench")"
  case "$(basename "$bench")" in
    BenchWindowFrame) timeout 600 xvfb-run -a -s "-screen 0 1920x1080x24" "$bench" ;;
    *) timeout 600 "$bench" ;;
  esac
done

echo
echo "All tests passed."
