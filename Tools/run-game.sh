#!/usr/bin/env bash
# Builds the game and starts it. Arguments are passed to the program (for example --nosound).
set -euo pipefail
cd "$(dirname "$0")/.."

Tools/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target Galdmere
exec build/Galdmere "$@"
