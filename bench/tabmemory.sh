#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# What closed documents give back, measured from outside: starts the real program under a virtual X
# server in a fresh profile, then ROUNDS times (default 3) opens FILES tapes (default 50, each of LINES
# lines, default 2000) each handed over from a start of its own, as a file manager does, waits until the last one
# shows, and closes every tab again with Ctrl+W. Prints the resident memory (VmRSS) after the start,
# with the tabs open and after they closed, in each round. A process that gives back what its documents
# held ends every round where the first ended. Measures only.
# Usage: bench/tabmemory.sh TALLIX [ROUNDS] [FILES] [LINES]
set -uo pipefail
tallix=$1
rounds=${2:-3}
files=${3:-50}
lines=${4:-2000}
source "$(dirname "$0")/../tests/e2e/xsession.sh"
cat >>"$settings" <<'REG'
"Empty Scratchpad"=dword:00000001
REG

tapes=()
for i in $(seq "$files"); do
    tape=$work/ledger$i.tlx
    awk -v n="$lines" -v seed="$i" 'BEGIN {
        printf "Rate%d = 1.%d\n", seed, seed % 10
        for (i = 0; i < n; i++) {
            k = i % 10
            if (k == 8) printf "---------------\n"
            else if (k == 9) printf " +       0.00\n"
            else printf " + %d.%02d entry %d\n", (i * 7919 + seed) % 100000, i % 100, k
        }
    }' >"$tape"
    tapes+=("$tape")
done

resident() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

"$tallix" &
app=$!
window=$(window_of "Scratchpad")
[ -n "$window" ] || { echo "no window" >&2; exit 1; }
echo "after the start: $(resident $app) MB"
for round in $(seq "$rounds"); do
    # One start a file, as the desktop's "Open With" starts the program for each file it opens.
    for tape in "${tapes[@]}"; do
        "$tallix" "$tape"
    done
    wait_for "xdotool getwindowname '$window' | grep -qw 'ledger$files'" 1200 ||
        { echo "round $round: the files did not open (the title: $(xdotool getwindowname "$window"))" >&2; break; }
    [ -n "${SHOT:-}" ] && import -window root "$SHOT"
    open=$(resident $app)
    focus_window "$window"
    for _ in $(seq "$files"); do
        xdotool key --window "$window" ctrl+w
    done
    wait_for "xdotool getwindowname '$window' | grep -q '^Scratchpad'" 1200 ||
        { echo "round $round: the tabs did not close" >&2; break; }
    sleep 1 # what closing posts for later (deferred deletes, the journal's last write) is done
    echo "round $round: $(printf '%s' "$open") MB with $files tabs open, $(resident $app) MB after closing them"
done
"$tallix" -terminate
wait "$app" 2>/dev/null
