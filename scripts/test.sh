#!/usr/bin/env bash
# Installs what is missing, builds from scratch, and runs every test offscreen:
# once in the ordinary build, once more under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
export QT_QPA_PLATFORM=offscreen

rm -rf build-test
bash scripts/build.sh build-test
ctest --test-dir build-test --output-on-failure --timeout 600

# The asan preset (Debug at -O1, ASan + UBSan) in a folder of its own, so a
# developer's build-asan is left alone. Any finding stops the test it is in:
# UBSan is built not to recover, and both stop at the first error.
# Line tables are all a sanitizer's stack trace needs, and they link much faster.
rm -rf build-test-asan
cmake --preset asan -B build-test-asan -DCMAKE_CXX_FLAGS_DEBUG=-g1
cmake --build build-test-asan --parallel "$(nproc)"
export ASAN_OPTIONS="halt_on_error=1:print_stacktrace=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir build-test-asan --output-on-failure --timeout 600
