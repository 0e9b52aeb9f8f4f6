#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Sums the same 100,000 amounts with tallix-cli (a tape of one calculation: parsed, calculated, laid
# out and printed line by line) and with bc (scale=2), alternately, and prints the median time of
# each and, as the last line, the ratio tallix-cli / bc.
#
# Usage: bench/compare-bc.sh [PAIRS] [NUMBERS]     (defaults: 7 pairs, 100000 numbers)
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-7}
numbers=${2:-100000}
if ! [[ "$pairs" =~ ^[0-9]+$ && "$numbers" =~ ^[0-9]+$ ]] || [ "$pairs" -lt 5 ] || [ "$numbers" -lt 1 ]; then
    echo "usage: bench/compare-bc.sh [PAIRS (at least 5)] [NUMBERS]" >&2
    exit 2
fi

source scripts/packages.sh
tallix_install_bench_packages
cmake --preset release >/dev/null
cmake --build --preset release --target tallix-cli >/dev/null
cli=${TALLIX_CLI:-build/release/cli/tallix-cli} # another build of the tool to compare with

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The same amounts for both: up to 10,000.00 with two decimals.
awk -v n="$numbers" 'BEGIN { srand(20261216); for (i = 0; i < n; ++i) printf "%d.%02d\n", int(rand() * 10000), int(rand() * 100) }' \
    >"$work/amounts"
{
    sed 's/^/+ /' "$work/amounts"
    echo "---------------"
    echo "+ 0"
} >"$work/a.tlx"
{
    echo "scale=2"
    echo "s=0"
    sed 's/^/s=s+/' "$work/amounts"
    echo "s"
} >"$work/a.bc"

# Both must find the same total.
# The line below the divider receives the total.
tallix_total=$("$cli" "$work/a.tlx" | awk 'found { print; exit } /^ *-+$/ { found = 1 }' | tr -d ' +,')
bc_total=$(bc -q "$work/a.bc")
if [ "$tallix_total" != "$bc_total" ]; then
    echo "the totals differ: tallix-cli $tallix_total, bc $bc_total" >&2
    exit 1
fi

seconds() { # runs the command, prints its wall time in seconds
    local start=$EPOCHREALTIME
    "$@" >/dev/null
    local end=$EPOCHREALTIME
    echo "$end - $start" | bc -l
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/tallix.times"
: >"$work/bc.times"
for ((i = 0; i < pairs; ++i)); do
    seconds "$cli" "$work/a.tlx" >>"$work/tallix.times"
    seconds bc -q "$work/a.bc" >>"$work/bc.times"
done
tallix_median=$(median <"$work/tallix.times")
bc_median=$(median <"$work/bc.times")
printf 'numbers:          %d (total %s)\n' "$numbers" "$bc_total"
printf 'pairs:            %d\n' "$pairs"
printf 'tallix-cli median: %.4f s\n' "$tallix_median"
printf 'bc median:         %.4f s\n' "$bc_median"
printf 'ratio tallix-cli / bc: %.2f\n' "$(echo "$tallix_median / $bc_median" | bc -l)"
