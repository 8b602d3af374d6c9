#!/usr/bin/env bash
# Installs what is needed, checks that no include goes up the layers, builds the test build
# (AddressSanitizer + UBSan), checks that no function or variable is defined twice in the
# game's libraries, and runs every test; beside the tests, each fuzz target runs for 30 s;
# then it builds the browser game from the same core and runs its browser tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/include-matrix.py --check >/dev/null
cmake --preset test >/dev/null
cmake --build --preset test
scripts/check-duplicate-symbols.sh build/test
mkdir -p build
scripts/fuzz.sh all 30 >build/fuzz-run.log 2>&1 &
fuzzing=$!
status=0
ctest --preset test || status=$?
fuzzed=0
wait "$fuzzing" || fuzzed=$?
cat build/fuzz-run.log
[ "$fuzzed" -eq 0 ] || { echo "test: a fuzz target failed (see above)" >&2; status=1; }
# The browser build from the same core, played in headless Chromium: a change the
# browser's compiler or the page cannot take fails here the day it is made.
scripts/web.sh --test || { echo "test: the browser build or its tests failed (see above)" >&2; status=1; }
exit $status
