#!/usr/bin/env bash
# Installs what is needed, checks that no include goes up the layers, builds the test build
# (AddressSanitizer + UBSan), checks that no function or variable is defined twice in the
# game's libraries, runs every test, then builds the browser game and runs its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/include-matrix.py --check >/dev/null
cmake --preset test >/dev/null
cmake --build --preset test
scripts/check-duplicate-symbols.sh build/test
ctest --preset test
# The browser build from the same core, and its tests in headless Chromium: a
# change the browser's compiler cannot take fails here the day it is made.
scripts/web.sh --test
