#!/usr/bin/env bash
# Installs what is needed, builds the release game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -x build/release/sugar_seeds ]; then
  exec build/release/sugar_seeds "$@"
fi
exec build/release/sugar_seeds_headless "$@"
