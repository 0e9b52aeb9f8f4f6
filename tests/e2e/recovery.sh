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
cat >>"$settings" <<REG
"loadDocuments"=dword:00000001
"Document 0 in Tab 1"="SCRATCHPAD"
"Document 1 in Tab 1"="$docs/a.tlx"
"Document 0 in Tab 2"="$docs/b.tlx"
"Active Document"="$docs/b.tlx"
REG
recovery=$XDG_DATA_HOME/"velmonte Software GmbH"/Tallix/Recovery

"$tallix" &
app=$!
win=$(window_of "b - Tallix")
[ -n "$win" ] || { fail "no window"; finish; }
xdotool windowfocus "$win" 2>/dev/null
sleep 0.5
# b.tlx is active: type at its end.
xdotool key --delay 40 ctrl+End
xdotool type --delay 40 '300 beta'
# The scratchpad, emptied first.
xdotool key --delay 40 F4 ctrl+shift+BackSpace
xdotool type --delay 40 'scratch 7'
# a.tlx comes forward when it is opened again.
"$tallix" "$docs/a.tlx"
sleep 0.5
xdotool key --delay 40 ctrl+End
xdotool type --delay 40 'alpha'
# Let the journal write, then crash.
sleep 2.5
kill -9 "$app"
wait "$app" 2>/dev/null

journals=$(find "$recovery" -name '*.json' | wc -l)
[ "$journals" -eq 3 ] || fail "expected 3 journals after the crash, found $journals"

"$tallix" &
app=$!
box=$(window_of "^Tallix$")
[ -n "$box" ] || fail "no question about the unsaved documents"
xdotool windowfocus "$box" 2>/dev/null
sleep 0.3
xdotool key --delay 40 Return
win=$(window_of " - Tallix")
[ -n "$win" ] || fail "no window after restoring"
# The restored documents are unsaved again: their new journals tell what the window holds.
sleep 2.5
check() {
    local title=$1 text=$2 line=$3 offset=$4
    local meta
    meta=$(grep -l "\"title\": \"$title\"" "$recovery"/session-*/*.json 2>/dev/null | head -n 1)
    if [ -z "$meta" ]; then
        fail "$title did not come back"
        return
    fi
    local textFile
    textFile=$(dirname "$meta")/$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["textFile"])' "$meta")
    grep -qF -- "$text" "$textFile" || fail "$title lost its text: $(cat "$textFile")"
    python3 - "$meta" "$line" "$offset" <<'PY' || fail "$title lost its caret"
import json, sys
meta = json.load(open(sys.argv[1]))
assert meta["caretLine"] == int(sys.argv[2]) and meta["caretOffset"] == int(sys.argv[3]), meta
PY
}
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
