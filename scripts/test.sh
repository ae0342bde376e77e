#!/usr/bin/env bash
# Installs what is missing, builds from scratch, and runs every test offscreen
# (the x11_* tests start their own Xvfb). The asan preset runs the same suite
# under AddressSanitizer and UBSan: cmake --preset asan && cmake --build --preset asan
# && ctest --preset asan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
rm -rf build-test
bash scripts/build.sh build-test
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure --timeout 600
