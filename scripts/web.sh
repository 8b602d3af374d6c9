#!/usr/bin/env bash
# The game in a browser. Installs what is needed (Debian's emscripten, the npm
# packages pinned in tests/web/package-lock.json), builds build/web/ (the page,
# the game's WebAssembly, its levels, a manifest and icons for a phone's home
# screen) and then:
#   scripts/web.sh                 only builds
#   scripts/web.sh --serve [PORT]  serves build/web/ on PORT (8080) and prints the addresses
#   scripts/web.sh --test          runs the browser tests in headless Chromium
set -euo pipefail
cd "$(dirname "$0")/.."

mode=build
port=8080
case "${1:-}" in
  "") ;;
  --serve)
    mode=serve
    port="${2:-8080}"
    [[ "$port" =~ ^[0-9]+$ ]] || { echo "web: the port must be a number, not \"$port\"" >&2; exit 2; }
    ;;
  --test) mode=test ;;
  -h | --help)
    sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
    exit 0
    ;;
  *)
    echo "web: unknown argument \"$1\" (try --serve, --test or --help)" >&2
    exit 2
    ;;
esac

extra=(emscripten)
[ "$mode" = test ] && extra+=(chromium)
command -v npm >/dev/null || extra+=(npm)
scripts/install-deps.sh "${extra[@]}"

# The optimizer of Debian's emscripten needs acorn; the tests need playwright-core.
if ! cmp -s tests/web/package-lock.json tests/web/node_modules/.installed-lock.json 2>/dev/null; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error &&
    cp package-lock.json node_modules/.installed-lock.json)
fi

cmake --preset web >/dev/null
cmake --build --preset web
# The icons are painted by the game's own art, natively.
cmake -S . -B build/web-icons -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUGAR_TESTS=OFF \
  -DSUGAR_SDL=OFF >/dev/null
cmake --build build/web-icons --target sugar_seeds_icons >/dev/null

rm -rf build/web
mkdir -p build/web
cp build/web-cmake/sugar_seeds.js build/web-cmake/sugar_seeds.wasm build/web-cmake/sugar_seeds.data \
  build/web/
cp src/platform/web/page/index.html src/platform/web/page/manifest.webmanifest build/web/
build/web-icons/sugar_seeds_icons build/web
echo "web: built build/web/"

case "$mode" in
  serve) exec node tests/web/serve.js build/web "$port" ;;
  test) node --test --test-concurrency=1 tests/web/ ;;
esac
