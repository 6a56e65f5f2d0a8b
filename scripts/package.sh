#!/usr/bin/env bash
# Builds the Debian package (quantara_<version>_<architecture>.deb) into dist/, in a build
# directory of its own (build-package/). Extra arguments go to CMake, for example
#   bash scripts/package.sh -DQUANTARA_MAKER_WEB_SITE=https://example.org
# Install it with: sudo apt-get install ./dist/quantara_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DQUANTARA_BUILD_TESTS=OFF \
  -DQUANTARA_BUILD_BENCH=OFF "$@" >/dev/null
cmake --build build-package -j"$(nproc)"
rm -rf build-package/cpack
cpack --config build-package/CPackConfig.cmake -B build-package/cpack >/dev/null
mkdir -p dist
for deb in build-package/cpack/*.deb; do
  cp "$deb" dist/
  echo "Built dist/$(basename "$deb")"
done
