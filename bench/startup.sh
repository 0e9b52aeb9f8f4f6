#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Start to the first painted tape, measured from outside and from inside: starts the real program RUNS
# times (default 9) under a virtual X server in a fresh profile, with an empty scratchpad (LINES 0, the
# default) or with a tape of LINES lines named on the command line, and takes for each start
#   mapped   from the moment this script starts the program to the moment its window is mapped on the X
#            server (xdotool polls every 5 ms, measured by this script's own clock),
#   painted  "First tape painted N ms after the start" from the program's log (the kernel's start of the
#            process to the end of the tape view's first paint),
#   lines in "Documents of the tabs read N ms after the start" from the log (a named tape only: its lines
#            are read after the window first painted; a build that reads them before it shows its window
#            has them with the first paint).
# Prints every figure and the medians. Measures only.
# Usage: bench/startup.sh TALLIX [RUNS] [LINES]
set -uo pipefail
tallix=$1
runs=${2:-9}
lines=${3:-0}
source "$(dirname "$0")/../tests/e2e/xsession.sh"
cat >>"$settings" <<'REG'
"Empty Scratchpad"=dword:00000001
REG

arguments=(-logging)
title=Tallix
if ((lines > 0)); then
    # Calculations of ten lines, as bench/tapes.h shape b: eight entries, a divider, the result.
    tape=$work/long.tlx
    awk -v n="$lines" 'BEGIN {
        printf "\xef\xbb\xbf"
        for (i = 0; i < n; i++) {
            k = i % 10
            if (k == 8) printf "---------------\r\n"
            else if (k == 9) printf " +       0,00\r\n"
            else printf " + %d,%02d%s\r\n", (i * 7919) % 100000, i % 100, (k == 3 ? " rent" : "")
        }
    }' >"$tape"
    arguments+=("$tape")

fi

log=$TMPDIR/TallixLog.txt
mapped=()
painted=()
linesIn=()
now() { date +%s%N; }
for run in $(seq "$runs"); do
    : >"$log"
    start=$(now)
    "$tallix" "${arguments[@]}" &
    app=$!
    shown=1
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
        sleep 0.005
        if (($(now) - start > 120000000000)); then
            shown=0
            break
        fi
    done
    if ((!shown)); then
        echo "run $run: no window within two minutes" >&2
        kill "$app"
        wait "$app" 2>/dev/null
        continue
    fi
    mapped+=($((($(now) - start) / 1000000)))
    wait_for "grep -q 'First tape painted' '$log'" 1200 || { echo "run $run: no paint" >&2; kill "$app"; continue; }
    painted+=("$(sed -n 's/.*First tape painted \([0-9]*\) ms.*/\1/p' "$log" | head -n 1)")
    if ((lines > 0)); then
        # A build that reads its files before it shows the window has them with its first paint.
        wait_for "grep -q 'initialization complete' '$log'" 600 || echo "run $run: the start never ended" >&2
        came=$(sed -n 's/.*Documents of the tabs read \([0-9]*\) ms.*/\1/p' "$log" | head -n 1)
        linesIn+=("${came:-${painted[-1]}}")
    fi
    "$tallix" -terminate
    wait "$app" 2>/dev/null
done

median() {
    local sorted
    sorted=($(printf '%s\n' "$@" | sort -n))
    echo "${sorted[$((${#sorted[@]} / 2))]}"
}
what=$([ "$lines" -gt 0 ] && echo "a tape of $lines lines" || echo "the empty scratchpad")
echo "start with $what, $runs runs (ms)"
echo "mapped (outside):  ${mapped[*]}    median $(median "${mapped[@]}")"
echo "painted (log):     ${painted[*]}    median $(median "${painted[@]}")"
if ((lines > 0)); then
    echo "lines in (log):    ${linesIn[*]}    median $(median "${linesIn[@]}")"
fi
