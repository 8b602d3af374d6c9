#!/usr/bin/env bash
# Installs what is needed, builds the release game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
wants_help=0
for arg in "$@"; do [[ "$arg" == "--help" || "$arg" == "-h" ]] && wants_help=1; done
if [[ $wants_help -eq 0 && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "play: no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
  exit 1
fi
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/sugar_seeds "$@"
