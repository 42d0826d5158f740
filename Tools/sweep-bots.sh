#!/usr/bin/env bash
# Plays the play-through bot over a range of seeds, several games side by side, in English and in
# Polish, with the screen inspector on: one line a game as it ends (the ending reached, or where and
# why it stopped; its screen faults; frames and frames per second), then the table in seed order
# and a summary. Exits non-zero when any game stalled, crashed or showed a screen fault.
# Usage: Tools/sweep-bots.sh [-j JOBS] [--seeds FIRST-LAST] [--languages en|pl|en,pl] [--logs DIR] [BOT OPTIONS...]
#   -j        games at once (default: the machine's cores; fewer when others share the machine)
#   --seeds   the seeds played (default 1-20); --languages the languages (default en,pl)
#   --logs    keeps each game's road in DIR/<seed>-<language>.txt (default: a folder that is kept
#             only when something failed)
#   Other options go to each bot as they stand (--ending alternate, --until 2.0, --frames N, ...).
#   On the alternate road a game where the Lady stands goes on to the ordinary ending, which
#   counts as reached: the line says so.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
seeds="1-20"
languages="en,pl"
logs=""
bot_options=()
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    --seeds) seeds="$2"; shift 2 ;;
    --languages) languages="$2"; shift 2 ;;
    --logs) logs="$2"; shift 2 ;;
    *) bot_options+=("$1"); shift ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]] || ! [[ "$seeds" =~ ^([0-9]+)-([0-9]+)$ ]]; then
  echo "usage: $0 [-j JOBS] [--seeds FIRST-LAST] [--languages en|pl|en,pl] [--logs DIR] [BOT OPTIONS...]" >&2
  exit 2
fi
first=${BASH_REMATCH[1]}
last=${BASH_REMATCH[2]}
ending=ordinary
for ((i = 0; i < ${#bot_options[@]}; ++i)); do
  [ "${bot_options[$i]}" = "--ending" ] && ending="${bot_options[$((i + 1))]:-}"
done

Tools/install-deps.sh
cmake --preset default > /dev/null
cmake --build --preset default -j "$jobs" --target GaldmereBot > /dev/null

keep_logs=1
if [ -z "$logs" ]; then
  logs=$(mktemp -d -t galdmere-sweep.XXXXXX)
  keep_logs=0
fi
mkdir -p "$logs"

# One game: its road into its log, then its line into the log's .line file and onto the screen.
play() {
  local seed=$1 language=$2 log="$logs/$1-$2.txt"
  local options=("${bot_options[@]}")
  [ "$language" = pl ] && options+=(--polish)
  build/GaldmereBot --seed "$seed" "${options[@]}" > "$log" 2>&1 || true
  local outcome faults frames fps seconds
  outcome=$(grep -m1 -E '^(ENDING REACHED|STEP REACHED|STALL at|OUT OF FRAMES|BOOT FAILED|CRASHED)' "$log" || echo "no result")
  outcome=${outcome:0:200}
  case "$outcome" in
    "ENDING REACHED: the $ending ending" | "STEP REACHED"*) ;;
    "ENDING REACHED: the ordinary ending")
      # The alternate road where the Lady stood is the ordinary one from chapter 2 on.
      [ "$ending" = alternate ] && outcome="$outcome (the Lady stood)" || outcome="FAILED: $outcome" ;;
    *) outcome="FAILED: $outcome" ;;
  esac
  faults=$(sed -n 's/^screen faults: \([0-9]*\) on.*/\1/p' "$log" | tail -1)
  frames=$(sed -n 's/^frames: \([0-9]*\),.*/\1/p' "$log" | tail -1)
  seconds=$(sed -n 's/^frames: [0-9]*, wall time: \([0-9.]*\) s.*/\1/p' "$log" | tail -1)
  fps=$(sed -n 's/.*(\([0-9]*\) frames per second).*/\1/p' "$log" | tail -1)
  if [ -n "$faults" ] && [ "$faults" != 0 ] && [[ "$outcome" != FAILED* ]]; then
    outcome="FAILED: $outcome"
  fi
  printf 'seed %4s %-2s  %-10s frames %-8s %6s fps %6.0f s  faults %-3s %s\n' "$seed" "$language" "$ending" \
    "${frames:-?}" "${fps:-?}" "${seconds:-0}" "${faults:-?}" "$outcome" | tee "$log.line"
}
export -f play
export logs ending
bot_options_text=""
[ ${#bot_options[@]} = 0 ] || bot_options_text=$(printf '%q ' "${bot_options[@]}")
export bot_options_text

started=$(date +%s)
echo "Sweep: seeds $first-$last, languages $languages, the $ending road, $jobs at once; roads in $logs"
for ((seed = first; seed <= last; ++seed)); do
  for language in ${languages//,/ }; do
    echo "$seed $language"
  done
done | xargs -P "$jobs" -n 2 bash -c 'eval "bot_options=($bot_options_text)"; play "$0" "$1"'

echo
echo "Table (seed order):"
sort -k2,2n -k3,3 "$logs"/*.line
games=$(cat "$logs"/*.line | wc -l)
failed=$(cat "$logs"/*.line | grep -c 'FAILED' || true)
faulty=$(awk '$12 != "0" && $12 != "?" { n++ } END { print n + 0 }' "$logs"/*.line)
echo "Summary: $games games, $((games - failed)) reached their goal, $failed failed (stalled, crashed or with screen faults; $faulty with faults), $(($(date +%s) - started)) s"
if [ "$failed" != 0 ]; then
  echo "The failed games' roads are in $logs"
  exit 1
fi
[ "$keep_logs" = 1 ] || rm -rf "$logs"
exit 0
