#!/usr/bin/env bash
# Builds the fuzzing tree (clang, libFuzzer, ASan + UBSan) and runs every target,
# or the ones named, for N seconds each, one at a time:
#
#   bash fuzz/run.sh [SECONDS] [TARGET...]
#
# Each target grows its corpus in build-fuzz/corpus/<target> from fuzz/seeds/<target>;
# a failing input lands in build-fuzz/artifacts/<target>/. Not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(ini_fuzz textfile_fuzz codepage_fuzz recolouring_fuzz compression_fuzz
           snippet_fuzz namedays_fuzz helpsections_fuzz linklists_fuzz ftplisting_fuzz webstandards_fuzz rtf_fuzz)
fi

cc="${CC:-clang-14}"
cxx="${CXX:-clang++-14}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DVORNA_FUZZ=ON -DVORNA_BUILD_TESTS=OFF
cmake --build build-fuzz --parallel 2 --target "${targets[@]}"

export ASAN_OPTIONS="halt_on_error=1:print_stacktrace=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
status=0
for t in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$t"
  artifacts="build-fuzz/artifacts/$t"
  mkdir -p "$corpus" "$artifacts"
  seeds=()
  [ -d "fuzz/seeds/$t" ] && seeds=("fuzz/seeds/$t")
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  echo "== $t"
  if ! build-fuzz/fuzz/"$t" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "${dict[@]}" \
      -artifact_prefix="$artifacts/" "$corpus" "${seeds[@]}" > "build-fuzz/$t.log" 2>&1; then
    status=1
    echo "   failed: build-fuzz/$t.log"
  fi
  grep -E "^#[0-9]+[[:space:]]+DONE|^stat::number_of_executed_units|check failed|^SUMMARY" "build-fuzz/$t.log" || true
done
exit $status
