#!/usr/bin/env bash
# Finds the first seeds on which the play-through bot beats the Lady at 1.9 (the alternate road),
# the rule the roads test keeps for its alternate seeds, and says whether they are still the ones
# the test plays. Run it after a change to the fights, the foes or the bot: when they have moved,
# it says so and exits 1; --write then puts the new ones into the test.
# Usage: Tools/alternate-seeds.sh [-j JOBS] [--count N] [--up-to LAST] [--write]
#   -j       games at once (default 2; the machine is shared)
#   --count  how many seeds the test plays (default 3)
#   --up-to  the last seed tried (default 400); the Lady falls on about one seed in twenty-five
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=2
count=3
last=400
write=0
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs="$2"; shift 2 ;;
    --count) count="$2"; shift 2 ;;
    --up-to) last="$2"; shift 2 ;;
    --write) write=1; shift ;;
    *) echo "usage: $0 [-j JOBS] [--count N] [--up-to LAST] [--write]" >&2; exit 2 ;;
  esac
done

test_file=Tests/PlayThrough/AlternateSeeds.h
listed=$(sed -n 's/^const unsigned int ALTERNATE_SEEDS\[\] = {\(.*\)};$/\1/p' "$test_file" | tr -d ' ')
if [ -z "$listed" ]; then
  echo "$test_file holds no ALTERNATE_SEEDS line" >&2
  exit 2
fi

Tools/install-deps.sh
cmake --preset default > /dev/null
cmake --build --preset default -j "$jobs" --target GaldmereBot > /dev/null

# Up to 2.0 only: a seed where the Lady falls reaches the alternate ending in chapter 1; on the
# others the road is the ordinary one from there, and stops at 2.0.
lady_falls() {
  build/GaldmereBot --seed "$1" --ending alternate --until 2.0 --no-inspect 2>&1 |
    grep -q -m1 '^ENDING REACHED: the alternate ending'
}
export -f lady_falls

found=()
for ((first = 1; first <= last && ${#found[@]} < count; first += jobs)); do
  batch=()
  for ((seed = first; seed < first + jobs && seed <= last; ++seed)); do
    batch+=("$seed")
  done
  # One batch side by side; the seeds are kept in order.
  mapfile -t falls < <(printf '%s\n' "${batch[@]}" |
    xargs -P "$jobs" -I{} bash -c 'lady_falls {} && echo {} || true' | sort -n)
  for seed in "${falls[@]}"; do
    [ ${#found[@]} -lt "$count" ] && found+=("$seed") && echo "the Lady falls on seed $seed"
  done
done

if [ ${#found[@]} -lt "$count" ]; then
  echo "only ${#found[@]} seeds up to $last where the Lady falls: ${found[*]:-none}" >&2
  exit 1
fi
now=$(IFS=,; echo "${found[*]}")
if [ "$now" = "$listed" ]; then
  echo "the roads test's alternate seeds ($listed) are still the first $count where the Lady falls"
  exit 0
fi
echo "the first $count seeds where the Lady falls are now $now; the roads test plays $listed"
if [ "$write" = 1 ]; then
  sed -i "s/^const unsigned int ALTERNATE_SEEDS\[\] = {.*};$/const unsigned int ALTERNATE_SEEDS[] = {${now//,/, }};/" "$test_file"
  echo "written into $test_file"
  exit 0
fi
echo "run $0 --write to put them into $test_file"
exit 1
