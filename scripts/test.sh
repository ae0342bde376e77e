#!/usr/bin/env bash
# Installs what is missing, builds from scratch, and runs every test offscreen
# (the x11_* tests start their own Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
rm -rf build-test
bash scripts/build.sh build-test
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure --timeout 600
