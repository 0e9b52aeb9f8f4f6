#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Nothing is lost after a crash: documents in two tab groups (a new one and a plain text file among
# them) are edited with real key events and the program is killed; the next start brings every one
# back with its text and caret, is killed again before anything is typed, and the start after that
# still has them. A hostile journal entry is set aside untouched, a text file changed meanwhile is not
# overwritten, the journal is the user's alone, and a crash report's copies are private copies.
# Usage: recovery.sh TALLIX
set -uo pipefail
tallix=$1
source "$(dirname "$0")/xsession.sh"

docs=$HOME/Documents
printf ' + 1\n' >"$docs/a.tlx"
printf ' + 2\n' >"$docs/b.tlx"
printf 'first note\r\n' >"$docs/notes.txt"
printf 'plain line\n' >"$docs/plain.txt"
write_settings <<REG
"loadDocuments"=dword:00000001
"Document 0 in Tab 1"="SCRATCHPAD"
"Document 1 in Tab 1"="$docs/a.tlx"
"Document 0 in Tab 2"="$docs/b.tlx"
"Active Document"="$docs/b.tlx"
REG
recovery=$XDG_DATA_HOME/"velmonte Software GmbH"/Tallix/Recovery

# The id of a visible window whose title matches, other than the one given (a box that just closed).
window_other_than() {
    local id=""
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "${2:-none}" | head -n 1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    echo "$id"
}
# Brings a document's tab forward: a second start hands its file $1 to the running Tallix, whose
# window then carries its title $2 (with the modified mark of a restored document, or without).
bring() {
    "$tallix" "$1"
    wait_for "[[ \"\$(xdotool getwindowname '$win' 2>/dev/null)\" == '$2 - Tallix' || \"\$(xdotool getwindowname '$win' 2>/dev/null)\" == '$2* - Tallix' ]]" 600 ||
        fail "$2 did not come forward"
}
journal_count() {
    find "$recovery" -path "$recovery/session-*" -name '*.json' 2>/dev/null | wc -l
}
# The journal of a document holds this text (its journals are written a moment after each change).
journaled() {
    grep -rqF -- "$1" "$recovery" 2>/dev/null
}
# Every session folder named in $1 (the sessions of a start that crashed) is gone: their documents
# were restored and are journaled by the new session.
sessions_gone() {
    local session
    for session in $1; do
        [ ! -e "$recovery/$session" ] || return 1
    done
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
# Every key has arrived before a.tlx comes forward, opened again by a second start (the hand-over
# and the keys take different ways into the program).
wait_for 'journaled "300 beta" && journaled "scratch 7"' 600 || fail "the typing was not journaled"
bring "$docs/a.tlx" a
xdotool key --delay 40 ctrl+End
xdotool type --delay 40 'alpha'
# A new document that was never saved.
xdotool key --delay 40 ctrl+n
wait_for_title "$win" "Tallix 1 - Tallix" || fail "Ctrl+N made no new document"
xdotool type --delay 40 'fresh 42'
# Two plain text files: one another program changes before the next start, one it leaves alone.
wait_for 'journaled "alpha" && journaled "fresh 42"' 600 || fail "the typing was not journaled"
bring "$docs/notes.txt" notes.txt
xdotool key --delay 40 ctrl+End
xdotool type --delay 40 'typed note'
wait_for 'journaled "typed note"' 600 || fail "the typing was not journaled"
bring "$docs/plain.txt" plain.txt
xdotool key --delay 40 ctrl+End
xdotool type --delay 40 'typed plain'
# The journal has written the last change; then the crash.
wait_for '[ "$(journal_count)" -eq 6 ] && grep -qs "typed plain" "$recovery"/session-*/*.txt' 600 ||
    fail "the last typing was not journaled"
crashed=$(cd "$recovery" && ls -d session-* 2>/dev/null)
kill -9 "$app"
wait "$app" 2>/dev/null
journals=$(journal_count)
[ "$journals" -eq 6 ] || fail "expected 6 journals after the crash, found $journals"

# Meanwhile: another program adds a line to notes.txt, and a hostile entry appears in an ended session.
printf 'added elsewhere\r\n' >>"$docs/notes.txt"
printf 'keep me' >"$docs/keepme.json"
hostile=$recovery/session-999-1
mkdir -p "$hostile"
printf 'hostile text' >"$hostile/x-1.txt"
cat >"$hostile/0f8fad5b-d9cb-469f-a165-70867728950e.json" <<'JSON'
{"format": 1, "id": "../../../../../Documents/keepme", "path": "/etc/passwd", "title": "evil",
 "scratchpad": false, "tutorial": false, "group": 0, "position": 0, "caretLine": 0, "caretOffset": 0,
 "textFile": "x-1.txt", "textBytes": 12, "checksum": 0, "decimalSeparator": "1", "thousandsSeparator": ",",
 "decimals": 2, "feed": 10, "showThousandsSeparator": true, "roundLines": false, "roundResults": true,
 "angleInDegrees": true, "indianGrouping": false, "mode": 0, "style": 0}
JSON

# Second start: the hostile entry is set aside with a message, then the documents come back.
"$tallix" &
app=$!
box=$(window_of "^Tallix$")
[ -n "$box" ] || fail "no message about the entry set aside"
focus_window "$box" || fail "the message did not get the keyboard"
xdotool key --delay 40 Return
question=$(window_other_than "^Tallix$" "$box")
[ -n "$question" ] || fail "no question about the unsaved documents"
focus_window "$question" || fail "the question did not get the keyboard"
xdotool key --delay 40 Return
win=$(window_of " - Tallix")
[ -n "$win" ] || fail "no window after restoring"
[ "$(cat "$docs/keepme.json" 2>/dev/null)" = "keep me" ] || fail "a file named by the hostile entry was touched"
[ -f "$recovery/Set aside/session-999-1/0f8fad5b-d9cb-469f-a165-70867728950e.json" ] ||
    fail "the hostile entry was not set aside"
grep -q 'evil' "$docs"/*.tlx "$docs"/*.txt 2>/dev/null && fail "the hostile entry was acted on"

# What the journal of the restored document titled $1 holds: its text contains $2 and, when given, its
# caret is at line $3, offset $4. Quiet; the status says.
restored() {
    local title=$1 text=$2 line=${3:-} offset=${4:-}
    local meta
    meta=$(grep -l "\"title\": \"$title\"" "$recovery"/session-*/*.json 2>/dev/null | head -n 1)
    [ -n "$meta" ] || return 1
    local textFile
    textFile=$(dirname "$meta")/$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["textFile"])' "$meta")
    grep -qF -- "$text" "$textFile" 2>/dev/null || return 2
    [ -z "$line" ] && return 0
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
# The restored documents are journaled again at once, without a key pressed: the crashed session's
# journals are gone and the new session's tell what the window holds.
wait_for "sessions_gone \"\$crashed\" && [ \"\$(journal_count)\" -eq 6 ] && restored b '300 beta' 1 8 &&
    restored a alpha 1 5 && restored Scratchpad 'scratch 7' 0 9 && restored 'Tallix 1' 'fresh 42'" 600 ||
    fail "the restored documents were not journaled again"
check "b" "300 beta" 1 8
check "a" "alpha" 1 5
check "Scratchpad" "scratch 7" 0 9
check "Tallix 1" "fresh 42"
check "plain.txt" "typed plain"
check "notes (Conflicted Copy).txt" "typed note"
groups=$(python3 -c '
import glob, json
print(sorted({json.load(open(p))["group"] for p in glob.glob("'"$recovery"'/session-*/*.json")}))')
[ "$groups" = "[0, 1]" ] || fail "the documents were not back in their two tab groups: $groups"

# Unsaved text is the user's alone.
[ "$(stat -c %a "$recovery")" = 700 ] || fail "the recovery folder is open to others"
for f in "$recovery"/session-*; do
    [ "$(stat -c %a "$f")" = 700 ] || fail "$f is open to others"
done
for f in "$recovery"/session-*/*.json "$recovery"/session-*/*.txt; do
    [ "$(stat -c %a "$f")" = 600 ] || fail "$f is readable by others: $(stat -c %a "$f")"
done

# The second crash, before anything was typed: nothing is lost.
crashed=$(cd "$recovery" && ls -d session-* 2>/dev/null)
kill -9 "$app"
wait "$app" 2>/dev/null
"$tallix" &
app=$!
question=$(window_of "^Tallix$")
[ -n "$question" ] || fail "the second crash lost the documents: no question"
focus_window "$question" || fail "the question did not get the keyboard"
xdotool key --delay 40 Return
win=$(window_of " - Tallix")
[ -n "$win" ] || fail "no window after the second restore"
wait_for "sessions_gone \"\$crashed\" && [ \"\$(journal_count)\" -eq 6 ] && restored 'Tallix 1' 'fresh 42' &&
    restored b '300 beta' 1 8" 600 || fail "after the second crash $(journal_count) journals came back"
check "Tallix 1" "fresh 42"
check "b" "300 beta" 1 8

# plain.txt is written back as the plain text it was; notes.txt, changed meanwhile, went to a
# conflicted copy while the other program's version stays.
bring "$docs/plain.txt" plain.txt
xdotool key --delay 40 ctrl+s
wait_for 'grep -q "typed plain" "$docs/plain.txt"' 600 || fail "Ctrl+S did not write plain.txt"
[ "$(head -c 3 "$docs/plain.txt" | od -An -tx1 | tr -d ' ')" != efbbbf ] || fail "plain.txt got a byte order mark"
grep -q 'QRBCalculatorHeader' "$docs/plain.txt" && fail "plain.txt got a header"
# The conflicted copy keeps the form of the text file it came from (a file of its own is only
# opened from the command line once it exists, so its journal entry says it).
python3 - "$recovery" <<'PY' || fail "the conflicted copy lost the form of notes.txt"
import glob, json, sys
metas = [json.load(open(p)) for p in glob.glob(sys.argv[1] + "/session-*/*.json")]
copy = [m for m in metas if m["title"].startswith("notes (Conflicted Copy)")]
assert len(copy) == 1 and copy[0]["kind"] == 3 and copy[0]["lineSeparator"] == "\r\n", copy
assert copy[0]["path"].endswith("/notes (Conflicted Copy).txt"), copy
PY
grep -q 'added elsewhere' "$docs/notes.txt" || fail "the line another program added to notes.txt is gone"
grep -q 'typed note' "$docs/notes.txt" && fail "notes.txt was overwritten with the restored text"
kill -9 "$app"
wait "$app" 2>/dev/null

# A crash report's copies of unsaved documents are private copies, never links to the journal.
"$tallix" -minidump &
app=$!
question=$(window_of "^Tallix$")
if [ -n "$question" ]; then
    focus_window "$question" || fail "the question did not get the keyboard"
    xdotool key --delay 40 Return
fi
win=$(window_of " - Tallix")
[ -n "$win" ] || fail "no window with -minidump"
wait_for '[ "$(journal_count)" -ge 1 ]' 600
kill -SEGV "$app"
wait "$app" 2>/dev/null
wait_for 'ls "$TMPDIR"/TallixMiniDump-*-recovery-*.txt >/dev/null 2>&1' 600 ||
    fail "no copies beside the crash report"
for f in "$TMPDIR"/TallixMiniDump-*-recovery-*.txt; do
    [ -e "$f" ] || continue
    [ "$(stat -c %a "$f")" = 600 ] || fail "$f is readable by others"
    [ "$(stat -c %h "$f")" = 1 ] || fail "$f is a link to the journal"
done
finish
