#!/usr/bin/env bash
# Installs what is needed, checks that no include goes up the layers, builds the test build
# (AddressSanitizer + UBSan), checks that no function or variable is defined twice in the
# game's libraries, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/include-matrix.py --check >/dev/null
cmake --preset test >/dev/null
cmake --build --preset test
scripts/check-duplicate-symbols.sh build/test
ctest --preset test
