#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# A second start hands its file over as soon as the first one listens: while the first still asks its
# question about the last session's unsaved documents, "tallix handed.tlx" from another folder ends at
# once without a window, and the file (named relative to that other folder) opens in the first window
# once the question is answered. Usage: handover.sh TALLIX
set -uo pipefail
tallix=$1
source "$(dirname "$0")/xsession.sh"

# A session that crashed with an unsaved document: the next start asks about it.
session=$XDG_DATA_HOME/"velmonte Software GmbH"/Tallix/Recovery/session-1-1
mkdir -p "$session"
printf '7\n+8' >"$session/lost.txt"
python3 - "$session" <<'PY'
import json, sys
folder = sys.argv[1]
data = open(folder + "/lost.txt", "rb").read()
# The journal's checksum: FNV-1a over the bytes.
h = 2166136261
for b in data:
    h = ((h ^ b) * 16777619) & 0xFFFFFFFF
json.dump({"format": 1, "id": "lost", "path": folder + "/lost.tlx", "title": "lost", "scratchpad": False,
           "tutorial": False, "group": 0, "position": 1, "caretLine": 1, "caretOffset": 2,
           "textFile": "lost.txt", "textBytes": len(data), "checksum": h}, open(folder + "/lost.json", "w"))
PY

mkdir -p "$work/other"
printf '1\n+2\n' >"$work/other/handed.tlx"
# Where the first instance is started: a folder with a file of the same name that must not be opened.
mkdir -p "$work/first"
printf '99\n' >"$work/first/handed.tlx"

(cd "$work/first" && exec "$tallix" -logging) &
app=$!
box=$(window_of "^Tallix$")
[ -n "$box" ] || { fail "no question about the unsaved document"; finish; }

(cd "$work/other" && "$tallix" handed.tlx)
status=$?
[ "$status" -eq 0 ] || fail "the second start ended with $status"
[ "$(xdotool search --onlyvisible --name ' - Tallix$' 2>/dev/null | wc -l)" -eq 0 ] ||
    fail "a window opened while the question was still asked"

focus_window "$box" || fail "the window did not get the keyboard"
xdotool key --delay 40 Return
win=$(window_of "^handed - Tallix$")
[ -n "$win" ] || fail "the handed file did not open in the first window"
grep -q 'Main Window initialized' "$TMPDIR/TallixLog.txt" || fail "no window"
[ "$(grep -c 'Main Window initialized' "$TMPDIR/TallixLog.txt")" -eq 1 ] || fail "more than one window was made"

# Its text is the file of the other folder: saving it writes there.
focus_window "$win" || fail "the window did not get the keyboard"
xdotool key --delay 40 ctrl+End
xdotool type --delay 40 '+3'
xdotool key --delay 40 ctrl+s
wait_for "grep -q '+3' '$work/other/handed.tlx'" 600 || fail "the handed file is not the one of the other folder"
grep -q '+3' "$work/first/handed.tlx" && fail "the first instance's folder was used"

# A path that is no file gets a message in the running window.
(cd "$work/other" && "$tallix" nothing-here.tlx) || fail "the start with a missing file failed"
window_of "^Tallix$" | grep -q . || fail "no message about the missing file"

kill -TERM "$app"
wait_for "! kill -0 $app 2>/dev/null" 600 || fail "Tallix did not end"
finish
