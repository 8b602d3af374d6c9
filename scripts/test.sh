#!/usr/bin/env bash
# Installs what is needed, builds the test build (AddressSanitizer + UBSan) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test
