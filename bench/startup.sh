#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Start to the first painted tape: starts the real program RUNS times (default 10) under a virtual X
# server with an empty scratchpad in a fresh profile, reads "First tape painted N ms after the start"
# from its log, closes it, and prints every figure and the median. Measures only.
# Usage: bench/startup.sh TALLIX [RUNS]
set -uo pipefail
tallix=$1
runs=${2:-10}
source "$(dirname "$0")/../tests/e2e/xsession.sh"
cat >>"$settings" <<'REG'
"Empty Scratchpad"=dword:00000001
REG
log=$TMPDIR/TallixLog.txt
figures=()
for run in $(seq "$runs"); do
    : >"$log"
    "$tallix" -logging &
    app=$!
    wait_for "grep -q 'First tape painted' '$log'" 100 || { echo "run $run: no paint" >&2; kill "$app"; continue; }
    figures+=("$(sed -n 's/.*First tape painted \([0-9]*\) ms.*/\1/p' "$log" | head -n 1)")
    "$tallix" -terminate
    wait "$app" 2>/dev/null
done
echo "start to first painted tape (ms): ${figures[*]}"
sorted=($(printf '%s\n' "${figures[@]}" | sort -n))
echo "median: ${sorted[$(( ${#sorted[@]} / 2 ))]} ms"
