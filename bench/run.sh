#!/usr/bin/env bash
# Builds a Release tree, runs the in-process typing bench (offscreen), then the
# team's shared start/open/memory bench on the built program under Xvfb.
#
#   bash bench/run.sh                    # everything
#   TYPING_ARGS="--sizes 10 --chars 500" bash bench/run.sh
#   VORNA_BENCH_DOC_STATE=2 bash bench/run.sh   # shared bench with maximised
#                                               # document windows
#   SKIP_SETUP=1 / SKIP_SHARED=1         # leave out the package check / the shared bench
#
# Logs go to build-release/bench-logs/.
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
cd "$repo" || exit 2
logs="$repo/build-release/bench-logs"

if [ "${SKIP_SETUP:-0}" != 1 ]; then
    # Xvfb, x11-utils and dbus for the shared bench come from here.
    bash scripts/setup-debian.sh || echo "run.sh: scripts/setup-debian.sh failed; going on with what is installed" >&2
fi

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNA_BUILD_TESTS=OFF || exit 1
cmake --build build-release || exit 1
mkdir -p "$logs"

echo
echo "== typing_bench (offscreen) =="
# shellcheck disable=SC2086 # TYPING_ARGS is a list of options
QT_QPA_PLATFORM=offscreen build-release/bench/typing_bench ${TYPING_ARGS:-} 2> >(grep -v -e propagateSizeHints -e XDG_RUNTIME_DIR >&2) |
    tee "$logs/typing_bench.log"
typing_status=${PIPESTATUS[0]}

echo
echo "== typing_bench, 10,000 keystrokes into 10 MB (undo history) =="
QT_QPA_PLATFORM=offscreen build-release/bench/typing_bench --sizes 10 --chars 10000 2> >(grep -v -e propagateSizeHints -e XDG_RUNTIME_DIR >&2) |
    tee "$logs/typing_bench_10k.log"

echo
echo "== recolour_bench, 1 MB page (offscreen) =="
build-release/bench/typing_bench --emit-html "$logs/page1.html" --size-mb 1 >/dev/null 2>&1
QT_QPA_PLATFORM=offscreen build-release/bench/recolour_bench "$logs/page1.html" 2> >(grep -v -e propagateSizeHints -e XDG_RUNTIME_DIR >&2) |
    tee "$logs/recolour_bench.log"

corpus="$repo/../shared/corpus/rtf"
fidelity="$repo/../shared/bench/rtf_fidelity.py"
if [ -d "$corpus" ] && [ -f "$fidelity" ]; then
    echo
    echo "== RTF: converter and importer fidelity on the shared corpus =="
    python3 "$fidelity" "$repo/build-release/src/rtf2html/cli/vorna-rtf2html {in}" "$corpus" | tail -n 1
    python3 "$fidelity" "$repo/build-release/bench/rtf_import_text {in}" "$corpus" | tail -n 1
fi

echo
echo "== pagecheck_bench: page check on 1 MB and 10 MB pages =="
build-release/bench/pagecheck_bench | tee "$logs/pagecheck_bench.log"

echo
echo "== preview_bench (offscreen) =="
QT_QPA_PLATFORM=offscreen build-release/bench/preview_bench 2> >(grep -v -e propagateSizeHints -e XDG_RUNTIME_DIR >&2) |
    tee "$logs/preview_bench.log"

shared="$repo/../shared/bench/editor_bench.sh"
shared_status=0
if [ "${SKIP_SHARED:-0}" = 1 ]; then
    echo "run.sh: shared bench skipped (SKIP_SHARED=1)"
elif [ ! -f "$shared" ]; then
    echo "run.sh: $shared not found; shared start/open/memory bench skipped"
else
    echo
    echo "== shared editor_bench.sh =="
    # The program keeps its settings beside itself when that folder is writable,
    # so a staged copy gets its own VORNA.ini and no run touches the build tree.
    # VORNA_BENCH_DOC_STATE=0|2 fixes the document windows' state; by default
    # the program's own default is measured.
    stage=$(mktemp -d /tmp/vorna-bench.XXXXXX)
    trap 'rm -rf "$stage"' EXIT
    cp build-release/src/vorna "$stage/" &&
        cp -r build-release/src/data build-release/src/help "$stage/" || exit 1
    if [ "${VORNA_BENCH_DOC_STATE:-none}" != none ]; then
        printf '[Editor]\nWindowState=%s\n' "${VORNA_BENCH_DOC_STATE}" > "$stage/VORNA.ini"
    fi
    BENCH_NAME=${BENCH_NAME:-vorna} bash "$shared" "$stage/vorna" | tee "$logs/editor_bench.log"
    shared_status=${PIPESTATUS[0]}
fi

echo
echo "logs: $logs"
[ "$typing_status" = 0 ] && [ "$shared_status" = 0 ]
