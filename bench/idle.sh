#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# What an idle window costs: starts the real program under a virtual X server with a tape of LINES
# lines (default 1,000) open, lets it settle, then counts over SECONDS (default 10) the CPU time it
# used and how often it woke up (context switches of all its threads), once with the window active
# (the caret blinks) and once with another window in front. Measures only.
# Usage: bench/idle.sh TALLIX [SECONDS] [LINES]
set -uo pipefail
tallix=$1
seconds=${2:-10}
lines=${3:-1000}
source "$(dirname "$0")/../tests/e2e/xsession.sh"

tape=$work/idle.tlx
{
    printf '\xef\xbb\xbf'
    for i in $(seq "$lines"); do printf '+ %d,50\r\n' "$i"; done
} >"$tape"

# Wake-ups and CPU ticks of every thread of a process.
counts() {
    local switches=0 ticks=0 task
    for task in /proc/"$1"/task/*; do
        switches=$((switches + $(awk '/^(non)?voluntary_ctxt_switches/ { s += $2 } END { print s }' "$task/status")))
        ticks=$((ticks + $(awk '{ print $14 + $15 }' "$task/stat")))
    done
    echo "$switches $ticks"
}

measure() {
    local before after
    before=($(counts "$app"))
    sleep "$seconds"
    after=($(counts "$app"))
    local hz
    hz=$(getconf CLK_TCK)
    printf '%-40s %6.1f wake-ups/s  %5.2f%% CPU\n' "$1" \
        "$(echo "(${after[0]} - ${before[0]}) / $seconds" | bc -l)" \
        "$(echo "(${after[1]} - ${before[1]}) * 100 / $hz / $seconds" | bc -l)"
}

"$tallix" "$tape" &
app=$!
id=$(window_of "idle")
[ -n "$id" ] || { echo "no window" >&2; exit 1; }
xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
sleep 3 # the start's one-off work: journal, document list, first paints
measure "window active (caret blinking)"
# Another client's window takes the focus: the caret stops.
xmessage -geometry +0+0 "elsewhere" &
other=$!
other_id=$(window_of "xmessage")
[ -n "$other_id" ] && xdotool windowfocus --sync "$other_id"
sleep 1
measure "window inactive"
kill "$other" 2>/dev/null
"$tallix" -terminate
wait "$app" 2>/dev/null
