#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# tallix-cli from outside: opens a tape of each shape (bench/tapes.h, written as Tallix saves it),
# calculates it and prints every line to /dev/null, RUNS times each, with the heap as the tool sets it
# and as it is on a system with transparent huge pages off (the tool's own heap settings, passed in
# GLIBC_TUNABLES, with glibc.malloc.hugetlb=0, so that it runs as it would there). Prints for each the
# median CPU time (user + system), lines a second from it, and the median peak resident memory above
# an empty run, in bytes a line (/usr/bin/time -f %M).
#
# Usage: bench/cli.sh [RUNS] [LINES]     (defaults: 5 runs, 1000000 lines)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
lines=${2:-1000000}
if ! [[ "$runs" =~ ^[0-9]+$ && "$lines" =~ ^[0-9]+$ ]] || [ "$runs" -lt 1 ] || [ "$lines" -lt 10 ]; then
    echo "usage: bench/cli.sh [RUNS] [LINES (at least 10)]" >&2
    exit 2
fi
if [ -z "${TALLIX_CLI_BUILT:-}" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target tallix-cli tallix_tapegen >/dev/null
fi
cli=${TALLIX_CLI:-build/release/cli/tallix-cli} # another build of the tool to compare with

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/empty.tlx"
for shape in a b c; do
    build/release/bench/tallix_tapegen "$shape" "$lines" "$work/$shape.tlx"
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# measure FILE [ENV...]: prints "cpu_seconds peak_kib" (medians of the runs)
measure() {
    local file=$1
    shift
    : >"$work/cpu"
    : >"$work/rss"
    for ((i = 0; i < runs; ++i)); do
        env "$@" /usr/bin/time -f '%U %S %M' -o "$work/time" "$cli" "$file" >/dev/null
        awk '{ print $1 + $2 }' "$work/time" >>"$work/cpu"
        awk '{ print $3 }' "$work/time" >>"$work/rss"
    done
    echo "$(median <"$work/cpu") $(median <"$work/rss")"
}

printf '%-6s %-10s %10s %12s %14s\n' shape heap cpu_s M_lines/s bytes/line
for heap in tool off; do
    if [ "$heap" = off ]; then
        set -- GLIBC_TUNABLES=glibc.malloc.hugetlb=0:glibc.malloc.top_pad=67108864:glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=1073741824
    else
        set --
    fi
    read -r _ empty_kib < <(measure "$work/empty.tlx" "$@")
    for shape in a b c; do
        tape_lines=$("$cli" "$work/$shape.tlx" | wc -l)
        read -r cpu kib < <(measure "$work/$shape.tlx" "$@")
        awk -v s="$shape" -v h="$heap" -v c="$cpu" -v k="$kib" -v e="$empty_kib" -v n="$tape_lines" \
            'BEGIN { printf "%-6s %-10s %10.3f %12.2f %14.0f\n", s, h, c, (c > 0 ? n / c / 1e6 : 0), (k - e) * 1024 / n }'
    done
done
