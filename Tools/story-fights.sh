#!/usr/bin/env bash
# Reads the roads a sweep kept (Tools/sweep-bots.sh --logs DIR) and prints, per story fight the
# story replays until won and per language, the games that met it, its tries won of all tries, and
# the longest run of losses in a row on any one road (with that road's seed), so a sweep shows
# where a hero is walled.
# Usage: Tools/story-fights.sh DIR
set -euo pipefail
if [ $# != 1 ] || [ ! -d "$1" ]; then
  echo "usage: $0 DIR (the --logs folder of Tools/sweep-bots.sh)" >&2
  exit 2
fi

# The bot's summary lines: "story fight at 6.22 (CasparosEnemy): won 1, lost 3, longest run of losses 2".
for log in "$1"/*-*.txt; do
  name=${log##*/}
  name=${name%.txt}
  sed -n "s/^story fight at \([0-9.]*\) (\([A-Za-z0-9]*\)): won \([0-9]*\), lost \([0-9]*\), longest run of losses \([0-9]*\)$/${name%%-*} ${name#*-} \1 \2 \3 \4 \5/p" "$log"
done | awk '
  {
    key = $2 " " $3 " " $4
    games[key]++; won[key] += $5; tries[key] += $5 + $6
    if ($7 > run[key] || !(key in run)) { run[key] = $7; worst[key] = $1 }
  }
  END {
    for (key in games) {
      split(key, part, " ")
      split(part[2], step, ".")
      printf "%s %03d %03d %-2s %-6s %-26s games %4d  won %4d of %4d tries  longest run of losses %2d%s\n",
        part[1], step[1], step[2], part[1], part[2], part[3], games[key], won[key], tries[key], run[key],
        (run[key] > 0 ? " (seed " worst[key] ")" : "")
    }
  }' | sort -k1,1 -k2,2n -k3,3n | cut -d' ' -f4-
