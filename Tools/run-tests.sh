#!/usr/bin/env bash
# Builds and runs every test: the unit and scenario tests, the same suite under ASan + UBSan, the
# fuzz targets of the parsers for a short time each, then the benchmarks (which only print figures).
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
