#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# A logout is no crash: Tallix with two tab groups, a document with unsaved changes and a resized
# window gets SIGTERM, as a session manager or systemctl --user sends it. It ends in order; the next
# start asks nothing, has its window size and both tab groups back, and the unsaved changes with them.
# Usage: logout.sh TALLIX
set -uo pipefail
tallix=$1
source "$(dirname "$0")/xsession.sh"

docs=$HOME/Documents
printf ' + 1\n' >"$docs/a.tlx"
printf ' + 2\n' >"$docs/b.tlx"
write_settings <<REG
"loadDocuments"=dword:00000001
"Document 0 in Tab 1"="SCRATCHPAD"
"Document 1 in Tab 1"="$docs/a.tlx"
"Document 0 in Tab 2"="$docs/b.tlx"
"Active Document"="$docs/b.tlx"
REG
b_on_disk=$(cat "$docs/b.tlx")

"$tallix" -logging &
app=$!
win=$(window_of "b - Tallix")
[ -n "$win" ] || { fail "no window"; finish; }
# The window resized first: the X server hands Tallix the new size before the keys typed after it.
xdotool windowsize --sync "$win" 1000 700 2>/dev/null || xdotool windowsize "$win" 1000 700
wait_for "xdotool getwindowgeometry '$win' | grep -q 'Geometry: 1000x700'" 600 || fail "the window was not resized"
focus_window "$win" || fail "the window did not get the keyboard"
xdotool key --delay 40 ctrl+End
xdotool type --delay 40 '300 kept'
xdotool key --delay 40 F4
wait_for_title "$win" "Scratchpad - Tallix" || fail "F4 did not bring the scratchpad forward"
xdotool type --delay 40 'scratch 5'
# Every key has reached the tapes once their journals (written a moment after each change) hold it.
recovery=$XDG_DATA_HOME/"velmonte Software GmbH"/Tallix/Recovery
wait_for "grep -rqF -- '300 kept' '$recovery' && grep -rqF -- 'scratch 5' '$recovery'" 600 ||
    fail "the typing did not reach the tapes"

kill -TERM "$app"
wait_for "! kill -0 $app 2>/dev/null" 600 || fail "Tallix did not end on SIGTERM"
wait "$app"
status=$?
[ "$status" -eq 0 ] || fail "Tallix ended with $status"
grep -q 'Ending in order on SIGTERM' "$TMPDIR/TallixLog.txt" || fail "the end was not an orderly one"
grep -q '"InstanceRunning"=dword:00000000' "$settings" || fail "the run was left marked as running"
grep -q "\"Document 0 in Tab 2\"=\"$docs/b.tlx\"" "$settings" || fail "the workspace was not written"
[ "$(cat "$docs/b.tlx")" = "$b_on_disk" ] || fail "the unsaved changes were written over b.tlx"
grep -q 'scratch 5' "$XDG_DATA_HOME/velmonte Software GmbH/Tallix/Scratchpad.tlx" || fail "the scratchpad was not saved"

: >"$TMPDIR/TallixLog.txt"
"$tallix" -logging &
app=$!
win=$(window_of " - Tallix")
[ -n "$win" ] || { fail "no window at the next start"; finish; }
xdotool search --onlyvisible --name '^Tallix$' >/dev/null 2>&1 && fail "the next start asked a question"
grep -q 'Resetting Workspace after unexpected termination' "$TMPDIR/TallixLog.txt" && fail "the logout was taken for a crash"
# The kept documents go into the tabs once their files are read, after the window shows.
wait_for "grep -q 'Restoring 1 documents kept at the end of the last session' '$TMPDIR/TallixLog.txt'" 600 ||
    fail "the unsaved changes did not come back"
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" = 1000 ] && [ "$HEIGHT" = 700 ] || fail "the window size was not kept: ${WIDTH}x$HEIGHT"
# The scratchpad was in front at the logout and is again. b.tlx, brought forward by a start that
# names it, is back with its unsaved changes: saving it now writes them.
wait_for "xdotool getwindowname $win | grep -q '^Scratchpad - Tallix$'" 600 || fail "the active document was not kept"
"$tallix" "$docs/b.tlx" || fail "b.tlx was not handed over"
wait_for "xdotool getwindowname $win | grep -q '^b\\* - Tallix$'" 600 || fail "b is not back with its changes"
focus_window "$win" || fail "the window did not get the keyboard"
xdotool key --delay 40 ctrl+s
wait_for "grep -q '300 kept' '$docs/b.tlx'" 600 || fail "b.tlx did not get its kept changes"
# Both tab groups are back: the next run's workspace says so once it ends in order.
"$tallix" -terminate
wait_for "! kill -0 $app 2>/dev/null" 600 || fail "Tallix did not end"
wait "$app" 2>/dev/null
grep -q "\"Document 0 in Tab 2\"=\"$docs/b.tlx\"" "$settings" || fail "the second tab group did not come back"
finish
