#!/usr/bin/env bash
# Builds the play-through bot and plays the game with it, headless, from the main menu to an ending:
# it prints the road as it goes (each story step reached, each fight won or lost, each trade), then
# a summary: the ending reached or the report of the first stall, the frames and the wall time.
# Usage: Tools/run-bot.sh [--ending ordinary|alternate] [--seed N] [--until CHAPTER.STEP] [--frames N] [--polish] [--no-inspect] [--echo] [--every-kind] [--sheet FOLDER]
#   --polish plays in Polish. Every new screen is looked at by the screen inspector; its faults are
#   printed at the end, each with its step, screen and node, and counted (--no-inspect: not looked at;
#   --every-kind: the kinds held back on the roads as well). --sheet: see Tools/contact-sheet.sh.
#   --until stops with success once the story reaches that step; --frames bounds the run; --echo also shows the game's output and each press.
# Exits 0 only when the asked ending (or the asked step) was reached.
set -euo pipefail
cd "$(dirname "$0")/.."

Tools/install-deps.sh
cmake --preset default > /dev/null
cmake --build --preset default -j "${JOBS:-$(nproc)}" --target GaldmereBot > /dev/null

exec build/GaldmereBot "$@"
