#!/usr/bin/env bash
# Plays the play-through bot in the real window (under Xvfb, with the art) and writes every new
# screen it meets, small, twenty to a page, with its number, the chapter.step and the screens shown
# under each (in red where the screen inspector found a fault), so that a person looks at every
# screen of a whole road in a few minutes. A new screen is a new combination of what is shown: a
# scene's first line, each screen opened, each popup, each bubble's words, a fight's first and last
# turn, the credits at each half panel they roll, and any screen with a fault not shot before;
# further lines, turns and visits of the same are left out. A road ends with its ending's own
# screens, back at the main menu. The pages are FOLDER/page-001.png, page-002.png...; each shot is
# also kept full size as FOLDER/shot-001.png... (by its number), to read what the page shows small;
# FOLDER/screens.txt names what each shot shows and the
# faults found on it, of every kind (those held back on the roads too).
# Usage: Tools/contact-sheet.sh [--out FOLDER] [BOT OPTIONS...]
#   --out     where the pages go (default: build/ContactSheet/<seed>-<language>)
#   Other options go to the bot as they stand (--seed N, --polish, --ending alternate, --until 2.0...).
# Exits as the bot does: 0 only when the asked ending (or the asked step) was reached.
set -euo pipefail
cd "$(dirname "$0")/.."

out=""
seed=1
language=en
bot_options=()
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out="$2"; shift 2 ;;
    --seed) seed="$2"; bot_options+=("$1" "$2"); shift 2 ;;
    --polish) language=pl; bot_options+=("$1"); shift ;;
    *) bot_options+=("$1"); shift ;;
  esac
done
[ -n "$out" ] || out="build/ContactSheet/$seed-$language"

Tools/install-deps.sh
cmake --preset default > /dev/null
cmake --build --preset default -j "${JOBS:-$(nproc)}" --target GaldmereBot Galdmere galdmere_layouts > /dev/null

display=(xvfb-run -a -s "-screen 0 1920x1080x24")
[ -n "${DISPLAY:-}" ] && display=()
exec "${display[@]}" build/GaldmereBot --every-kind "${bot_options[@]}" --sheet "$out"
