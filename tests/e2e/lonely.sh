#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Two windows, one scratchpad: the first Tallix is stopped (SIGSTOP), so a second start gets no answer
# and opens a window of its own. Text is typed into both scratchpads with real key events and both
# windows are closed; nothing is lost. The second window keeps its scratchpad in a conflicted copy
# beside the shared one and leaves the settings to the first. Usage: lonely.sh TALLIX
set -uo pipefail
tallix=$1
source "$(dirname "$0")/xsession.sh"

pad_folder=$XDG_DATA_HOME/"velmonte Software GmbH"/Tallix
shared=$pad_folder/Scratchpad.tlx
copy="$pad_folder/Scratchpad (Conflicted Copy).tlx"

# The window of a process, once it is shown.
window_of_pid() {
    local id=""
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    echo "$id"
}
type_into() {
    focus_window "$1" || fail "the window did not get the keyboard"
    xdotool key --delay 40 ctrl+End
    xdotool type --delay 40 "$2"
    xdotool key --delay 40 Return
}

"$tallix" -logging &
first=$!
first_win=$(window_of_pid "$first")
[ -n "$first_win" ] || { fail "the first window did not open"; finish; }
type_into "$first_win" 'first 11'
settings_before=$(cat "$settings")

# The first instance stops answering; a second start opens its own window.
kill -STOP "$first"
"$tallix" -logging &
second=$!
second_win=$(window_of_pid "$second")
[ -n "$second_win" ] || { kill -CONT "$first"; fail "the second start opened no window"; finish; }
[ -f "$copy" ] || fail "the second window made no copy of the scratchpad"
type_into "$second_win" 'second 22'

# The first wakes up and goes on; both windows are closed in order.
kill -CONT "$first"
type_into "$first_win" 'first 33'
kill -TERM "$second"
wait_for "! kill -0 $second 2>/dev/null" 600 || fail "the second window did not end"
wait "$second" 2>/dev/null
[ "$(cat "$settings")" = "$settings_before" ] || fail "the second window wrote the settings"
"$tallix" -terminate || fail "-terminate failed"
wait_for "! kill -0 $first 2>/dev/null" 600 || fail "the first window did not end"
wait "$first" 2>/dev/null

grep -q 'first 11' "$shared" || fail "the first window's scratchpad lost 'first 11'"
grep -q 'first 33' "$shared" || fail "the first window's scratchpad lost 'first 33'"
grep -q 'second 22' "$shared" && fail "the second window wrote over the shared scratchpad"
grep -q 'second 22' "$copy" || fail "the second window's scratchpad was lost: $(cat "$copy" 2>&1)"
grep -q 'This window.s scratchpad is' "$TMPDIR/TallixLog.txt" || fail "the second window did not say where its scratchpad went"
finish
