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

# The window tests (label "window") need a display, and some move the pointer and click: each
# runs on a virtual display of its own, which ctest hands out from a resource spec file, two side by
# side (they wait on frames more than they compute).
stage "Window tests under Xvfb"
lanes=$((jobs < 2 ? 1 : 2))
displays=$(mktemp -d)
display_pids=()
stop_displays() { [ ${#display_pids[@]} = 0 ] || kill "${display_pids[@]}" 2>/dev/null || true; rm -rf "$displays"; }
trap 'stop_displays; rm -f "$times_file"' EXIT
ids=()
for lane in $(seq "$lanes"); do
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$displays/$lane" 2>"$displays/$lane.log" &
  display_pids+=($!)
  # The server writes its display's number once it takes clients.
  for _ in $(seq 100); do [ -s "$displays/$lane" ] && break; sleep 0.1; done
  [ -s "$displays/$lane" ] || { cat "$displays/$lane.log"; echo "Xvfb did not start"; exit 1; }
  ids+=("{ \"id\": \"$(tr -d '\n' <"$displays/$lane")\", \"slots\": 1 }")
done
printf '{ "version": { "major": 1, "minor": 0 }, "local": [ { "displays": [ %s ] } ] }\n' \
  "$(IFS=,; echo "${ids[*]}")" >"$displays/spec.json"
ctest --preset default -j "$lanes" -L window --resource-spec-file "$displays/spec.json"
stop_displays
display_pids=()
if [ "$quick" = 1 ]; then
  finish
  exit 0
fi

# The Windows program: its libraries (cross-built once per system, then taken from the user's
# cache folder); the 32-bit Galdmere.exe and its folder and zip, as a build check (this machine
# runs no 32-bit programs); the same program built for 64-bit Windows, with its folder and zip; the
# tests of the Windows entry and file calls under wine64; and the 64-bit program played from its
# folder under wine64 on the virtual display, for a user whose folder's name has Polish letters,
# started again to read its saved settings, with its sound measured. The game's code is built in
# unity batches through ccache: the same code was compiled and tested above.
stage "Windows: the libraries"
# The two systems' libraries are built side by side: much of it is configure checks, one at a time.
deps64_file=$(mktemp)
Tools/build-windows-deps.sh --print-prefix x86_64-w64-mingw32 >"$deps64_file" &
deps64_build=$!
deps=$(Tools/build-windows-deps.sh --print-prefix)
wait "$deps64_build"
deps64=$(cat "$deps64_file")
rm -f "$deps64_file"

stage "Windows: the 32-bit Galdmere.exe and its folder"
cmake --preset windows -DGALDMERE_WINDOWS_DEPS="$deps"
cmake --build --preset windows -j "$jobs"
# Its folder is checked as the 64-bit one's below; the program itself cannot run here.
GALDMERE_WINDOWS_RELEASE=$PWD/build-windows/Galdmere-Windows-i686 \
  xvfb-run -a -s "-screen 0 1920x1080x24" ctest --preset default -j 1 -L window -R '^WindowPlayTest\.TheWindowsFolder'

stage "Windows: the 64-bit Galdmere.exe and its folder"
cmake --preset windows64 -DGALDMERE_WINDOWS_DEPS="$deps64"
cmake --build --preset windows64 -j "$jobs"

stage "Windows: the Windows tests and the 64-bit program under wine64"
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/galdmere
export WINEPREFIX=$cache/wine64 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
if [ -x "$wine64" ] && timeout 300 "$wine64" cmd.exe /c exit 0 >/dev/null 2>&1; then
  # A project of its own, which does not read cmake/Build: ccache is named here.
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S Tests/Windows -B build-windows-tests -G Ninja "${launcher[@]}" \
    --toolchain "$PWD/cmake/Toolchain-x86_64-w64-mingw32.cmake"
  cmake --build build-windows-tests -j "$jobs"
  ctest --test-dir build-windows-tests --output-on-failure
  # The play test's Wine session is its own, started on the virtual display: one that a program
  # without a display began would open no window.
  "$(dirname "$wine64")/wineserver" -w || true
  # The window play test's Windows cases: the program that a player copies, played by pointer into
  # the first fight and started again (screenshots in build/WindowPlayTest), and its main menu's
  # music measured.
  GALDMERE_WINDOWS_RELEASE=$PWD/build-windows64/Galdmere-Windows-x86_64 GALDMERE_WINE64=$wine64 \
    xvfb-run -a -s "-screen 0 1920x1080x24" ctest --preset default -j 1 -L window -R '^WindowPlayTest\.TheWindows'
  # Wine's server outlives its last program by a few seconds; nothing is left running.
  "$(dirname "$wine64")/wineserver" -w || true
else
  echo "Windows tests skipped: wine64 cannot start here ($wine64)"
fi
unset WINEPREFIX WINEDEBUG WINEDLLOVERRIDES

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
