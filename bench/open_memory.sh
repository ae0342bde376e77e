#!/usr/bin/env bash
# Opens one file in the built program (offscreen) and prints the wall time
# until the program is idle, its peak memory (VmHWM) and its memory at rest.
#
#   bash bench/open_memory.sh build/src/vorna page.html [runs]
#
# The program is copied with data/ and help/ into a temporary folder so its
# settings and recovery folder never touch the build tree, and it gets an
# empty HOME. "Idle" is two seconds in which the program used no more than one
# clock tick in any 0.2 s (a busy program on a loaded machine still gets more);
# the memory at rest is read two seconds later. A page of any size comes from
# `build-release/bench/typing_bench --emit-html page.html --size-mb 100`.
set -uo pipefail
[ $# -ge 2 ] || { echo "usage: $0 PROGRAM FILE [RUNS]" >&2; exit 2; }
program=$(readlink -f "$1"); file=$(readlink -f "$2"); runs=${3:-3}
stage=$(mktemp -d /tmp/vorna-open-memory.XXXXXX)
trap 'rm -rf "$stage"' EXIT
cp "$program" "$stage/" && cp -r "$(dirname "$program")/data" "$(dirname "$program")/help" "$stage/" || exit 1
ticks=$(getconf CLK_TCK)
for run in $(seq 1 "$runs"); do
    rm -rf "$stage/home" "$stage/recovery" "$stage/VORNA.ini"; mkdir -p "$stage/home"
    start=$(date +%s%N)
    HOME="$stage/home" QT_QPA_PLATFORM=offscreen "$stage/$(basename "$program")" "$file" >/dev/null 2>&1 &
    pid=$!
    prev=0 quiet=0 last=$start
    while sleep 0.2; do
        read -r line < "/proc/$pid/stat" || break
        set -- ${line##*) }
        cpu=$(( ${12} + ${13} ))
        if [ $((cpu - prev)) -gt 1 ]; then quiet=0; last=$(date +%s%N); else quiet=$((quiet + 1)); fi
        prev=$cpu
        [ "$quiet" -ge 10 ] && break
    done
    sleep 2
    hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status"); rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    echo "run $run: busy_until_idle_ms=$(( (last - start) / 1000000 )) cpu_ms=$(( prev * 1000 / ticks )) peak_rss_kb=$hwm rss_at_rest_kb=$rss"
    kill -TERM "$pid"; wait "$pid" 2>/dev/null
done
