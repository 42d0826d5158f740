#!/usr/bin/env bash
# Builds and runs every test: the unit and scenario tests, the window tests on a virtual display,
# the Windows program and its tests under Wine, then one clang build under ASan + UBSan that runs
# the same suite and each parser's fuzz target for a short time, then the benchmarks (which only
# print figures). Every stage ends with its wall time and the CPU time (user + system) of the
# commands it ran.
# Usage: Tools/run-tests.sh [--quick]   (--quick: only the plain build and its tests)
set -euo pipefail
cd "$(dirname "$0")/.."

quick=0
[ "${1:-}" = "--quick" ] && quick=1
jobs=$(nproc)

# cpu_ms: the CPU time of the finished child processes in milliseconds. "times" runs in this shell
# (a subshell would count only its own children).
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
read_cpu() {
  times >"$times_file"
  cpu_ms=$(awk 'NR == 2 {
    total = 0
    for (i = 1; i <= 2; ++i) { split($i, part, "m"); total += part[1] * 60 + part[2] }
    printf "%d", total * 1000 }' "$times_file")
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }

stage_name=""
stage_wall=0
stage_cpu=0
run_wall=$(now_ms)
# Ends the running stage with its figures.
end_stage() {
  [ -n "$stage_name" ] || return 0
  read_cpu
  printf -- '--- %s: %d s wall, %d s CPU\n' "$stage_name" \
    $((($(now_ms) - stage_wall) / 1000)) $(((cpu_ms - stage_cpu) / 1000))
  stage_name=""
}
stage() {
  end_stage
  stage_name="$*"
  stage_wall=$(now_ms)
  read_cpu
  stage_cpu=$cpu_ms
  printf '\n=== %s\n' "$stage_name"
}
finish() {
  end_stage
  read_cpu
  printf -- '--- all stages: %d s wall, %d s CPU, %d cores\n' $((($(now_ms) - run_wall) / 1000)) $((cpu_ms / 1000)) "$jobs"
}

stage "Dependencies"
Tools/install-deps.sh

stage "Build (RelWithDebInfo)"
cmake --preset default
cmake --build --preset default -j "$jobs" --target all benchmarks

stage "Tests"
ctest --preset default -j "$jobs" -LE window

# The window tests (label "window") need a display: they run on a virtual one, one at a time
# because some of them move the pointer and click.
stage "Window tests under Xvfb"
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --preset default -j 1 -L window
if [ "$quick" = 1 ]; then
  finish
  exit 0
fi

# The Windows program: its libraries (cross-built once, then taken from the user's cache folder),
# the 32-bit Galdmere.exe as a build check (this machine runs no 32-bit programs), and the tests of
# the Windows entry and listing, built for 64-bit Windows and run under wine64. Only the program and
# those tests are built, the game's code in unity batches: the same code was compiled and tested
# above, this proves that it builds for Windows.
stage "Windows: the libraries"
deps=$(Tools/build-windows-deps.sh --print-prefix)

stage "Windows: the 32-bit Galdmere.exe"
cmake --preset windows -DGALDMERE_WINDOWS_DEPS="$deps"
cmake --build --preset windows -j "$jobs"

stage "Windows: the Windows tests under wine64"
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/galdmere
if [ -x "$wine64" ] && WINEPREFIX=$cache/wine64 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= \
     timeout 300 "$wine64" cmd.exe /c exit 0 >/dev/null 2>&1; then
  # A project of its own, which does not read cmake/Build: ccache is named here.
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S Tests/Windows -B build-windows-tests -G Ninja "${launcher[@]}" \
    --toolchain "$PWD/cmake/Toolchain-x86_64-w64-mingw32.cmake"
  cmake --build build-windows-tests -j "$jobs"
  ctest --test-dir build-windows-tests --output-on-failure
else
  echo "Windows tests skipped: wine64 cannot start here ($wine64)"
fi

stage "Build under AddressSanitizer + UndefinedBehaviorSanitizer (clang), with the fuzz targets"
cmake --preset asan
cmake --build --preset asan -j "$jobs"

stage "Tests and the parsers' fuzz targets under AddressSanitizer + UndefinedBehaviorSanitizer"
ctest --preset asan -j "$jobs" -LE window

stage "Benchmarks"
shopt -s nullglob
for bench in build/Bench*; do
  [ -x "$bench" ] || continue
  echo "--- $(basename "$bench")"
  case "$(basename "$bench")" in
    BenchWindowFrame | BenchStartup | BenchArtStartup | BenchPlayCost) timeout 600 xvfb-run -a -s "-screen 0 1920x1080x24" "$bench" ;;
    *) timeout 600 "$bench" ;;
  esac
done

finish
echo
echo "All tests passed."
