#!/usr/bin/env bash
# Builds the game and starts it. Arguments are passed to the program (for example --nosound).
set -euo pipefail
cd "$(dirname "$0")/.."

# The game needs a display for its window; without one, say how to get a virtual one instead of
# building for nothing and failing with the window library's message.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Galdmere: no display to open the game's window on; run it under Xvfb: xvfb-run -a -s \"-screen 0 1920x1080x24\" $0 $*"
  exit 1
fi

Tools/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target Galdmere

exec build/Galdmere "$@"
