#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Nothing is lost after a crash: three documents in two tab groups are edited with real key events,
# the program is killed, and the next start brings every one back with its text and caret.
# Usage: recovery.sh TALLIX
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
recovery=$XDG_DATA_HOME/"velmonte Software GmbH"/Tallix/Recovery

# The journal of a document holds this text (its journals are written a moment after each change).
journaled() {
    grep -rqF -- "$1" "$recovery" 2>/dev/null
}

"$tallix" &
app=$!
win=$(window_of "b - Tallix")
[ -n "$win" ] || { fail "no window"; finish; }
focus_window "$win" || fail "the window did not get the keyboard"
# b.tlx is active: type at its end (--delay paces the keys for the X server).
xdotool key --delay 40 ctrl+End
xdotool type --delay 40 '300 beta'
# The scratchpad, emptied first.
xdotool key --delay 40 F4 ctrl+shift+BackSpace
xdotool type --delay 40 'scratch 7'
# Every key has arrived before a.tlx comes forward, opened again by a second start.
wait_for 'journaled "300 beta" && journaled "scratch 7"' 600 || fail "the typing was not journaled"
"$tallix" "$docs/a.tlx"
wait_for_title "$win" "a - Tallix" || fail "a.tlx did not come forward"
xdotool key --delay 40 ctrl+End
xdotool type --delay 40 'alpha'
# The journal has written the last change; then the crash.
wait_for 'journaled "alpha"' 600 || fail "the last typing was not journaled"
crashed=$(cd "$recovery" && ls -d session-* 2>/dev/null)
kill -9 "$app"
wait "$app" 2>/dev/null

journals=$(find "$recovery" -name '*.json' | wc -l)
[ "$journals" -eq 3 ] || fail "expected 3 journals after the crash, found $journals"

"$tallix" &
app=$!
box=$(window_of "^Tallix$")
[ -n "$box" ] || fail "no question about the unsaved documents"
focus_window "$box" || fail "the question did not get the keyboard"
xdotool key --delay 40 Return
win=$(window_of " - Tallix")
[ -n "$win" ] || fail "no window after restoring"

# What the journal of the restored document titled $1 holds: its text contains $2, its caret is at
# line $3, offset $4. Quiet; the status says.
restored() {
    local title=$1 text=$2 line=$3 offset=$4
    local meta
    meta=$(grep -l "\"title\": \"$title\"" "$recovery"/session-*/*.json 2>/dev/null | head -n 1)
    [ -n "$meta" ] || return 1
    local textFile
    textFile=$(dirname "$meta")/$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["textFile"])' "$meta")
    grep -qF -- "$text" "$textFile" 2>/dev/null || return 2
    python3 - "$meta" "$line" "$offset" <<'PY' 2>/dev/null || return 3
import json, sys
meta = json.load(open(sys.argv[1]))
assert meta["caretLine"] == int(sys.argv[2]) and meta["caretOffset"] == int(sys.argv[3]), meta
PY
}
check() {
    restored "$@"
    case $? in
    1) fail "$1 did not come back" ;;
    2) fail "$1 lost its text" ;;
    3) fail "$1 lost its caret" ;;
    esac
}
# The restored documents are unsaved again: the journals of the new session (the crashed session's
# are gone once restored) tell what the window holds.
crashed_gone() {
    local session
    for session in $crashed; do
        [ ! -e "$recovery/$session" ] || return 1
    done
}
wait_for "crashed_gone && restored b '300 beta' 1 8 && restored a alpha 1 5 && restored Scratchpad 'scratch 7' 0 9" 600 ||
    crashed_gone || fail "the journals of the crashed session are still there"
check "b" "300 beta" 1 8
check "a" "alpha" 1 5
check "Scratchpad" "scratch 7" 0 9
groups=$(python3 -c '
import glob, json
print(sorted({json.load(open(p))["group"] for p in glob.glob("'"$recovery"'/session-*/*.json")}))')
[ "$groups" = "[0, 1]" ] || fail "the documents were not back in their two tab groups: $groups"
kill -9 "$app"
wait "$app" 2>/dev/null
finish
