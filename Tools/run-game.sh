#!/usr/bin/env bash
# Builds the game and starts it. Arguments are passed to the program (for example --nosound).
# With --xvfb first, the game runs on a virtual 1920x1080 display, for a machine without one.
set -euo pipefail
cd "$(dirname "$0")/.."

xvfb=0
if [ "${1:-}" = "--xvfb" ]; then
  xvfb=1
  shift
fi
screenshots="${XDG_CONFIG_HOME:-$HOME/.config}/Galdmere/Screenshots"

# The game needs a display for its window. Without one, say how to get a virtual one instead of
# building for nothing and failing with the window library's message; the packages that command
# needs are installed first, so that it works as it stands on a fresh machine.
if [ "$xvfb" = 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  Tools/install-deps.sh
  echo "Galdmere: no display to open the game's window on; run it on a virtual one: $0 --xvfb $*"
  echo "Galdmere: the Print key writes screenshots into $screenshots"
  exit 1
fi

Tools/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target Galdmere

if [ "$xvfb" = 1 ]; then
  echo "Galdmere: on a virtual display; the Print key (xdotool key Print) writes screenshots into $screenshots"
  # The display's name is printed so that xdotool can reach the window.
  exec xvfb-run -a -s "-screen 0 1920x1080x24" \
    sh -c 'echo "Galdmere: the virtual display is DISPLAY=$DISPLAY"; exec build/Galdmere "$@"' sh "$@"
fi
exec build/Galdmere "$@"
