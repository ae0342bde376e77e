#!/usr/bin/env bash
# Builds the whole tree from scratch with AddressSanitizer and UBSan (Debug at -O1)
# into build-asan-test and runs every test under them: a memory error, a leak or
# undefined behaviour fails the test it happens in. CI runs it after scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
rm -rf build-asan-test
cmake -S . -B build-asan-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORNA_SANITIZE=ON
cmake --build build-asan-test --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan-test --output-on-failure --timeout 900
