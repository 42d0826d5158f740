#!/usr/bin/env bash
# Builds and runs every test: the unit and scenario tests, the window tests on a virtual display,
# then one clang build under ASan + UBSan that runs the same suite and each parser's fuzz target for
# a short time, then the benchmarks (which only print figures). Every stage ends with its wall time
# and the CPU time (user + system) of the commands it ran.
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
ctest --preset default -j "$jobs"

# The window tests skip without a display; here they run on a virtual one, one at a time because
# some of them move the pointer and click.
stage "Window tests under Xvfb"
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --preset default -j 1 -R '^(Window|LabelWindow)'
if [ "$quick" = 1 ]; then
  finish
  exit 0
fi

stage "Build under AddressSanitizer + UndefinedBehaviorSanitizer (clang), with the fuzz targets"
cmake --preset asan
cmake --build --preset asan -j "$jobs"

stage "Tests and the parsers' fuzz targets under AddressSanitizer + UndefinedBehaviorSanitizer"
ctest --preset asan -j "$jobs"

stage "Benchmarks"
shopt -s nullglob
for bench in build/Bench*; do
  [ -x "$bench" ] || continue
  echo "--- $(basename "$bench")"
  case "$(basename "$bench")" in
    BenchWindowFrame | BenchStartup) timeout 600 xvfb-run -a -s "-screen 0 1920x1080x24" "$bench" ;;
    *) timeout 600 "$bench" ;;
  esac
done

finish
echo
echo "All tests passed."
