#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Two starts of the real program in one profile: the second hands its file to the first and ends,
# "-terminate" closes the first in order (and with nothing running changes nothing), and a first
# instance that was killed leaves a lock that the next start takes over. Usage: instance.sh TALLIX
set -uo pipefail
tallix=$1
source "$(dirname "$0")/profile.sh"
trap 'kill -9 $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
log=$TMPDIR/TallixLog.txt

first_listening() {
    grep -q '"MainWindowHandle"=dword:0*[1-9a-f]' "$settings" 2>/dev/null
}

# Restoring the workspace makes what the first instance had open visible in the settings after it ends.
write_settings <<'REG'
"loadDocuments"=dword:00000001
REG
printf '1\n+2\n' >"$work/handed.txt"

echo "two starts: the second hands over its file"
"$tallix" -logging &
first=$!
wait_for first_listening 600 || fail "the first instance never listened"
"$tallix" -logging "$work/handed.txt"
status=$?
[ "$status" -eq 0 ] || fail "the second instance ended with $status"
second_tag=$(grep 'Terminating: Not first instance' "$log" | tail -n 1 | sed 's/.*(\(0x[0-9A-F]*\)).*/\1/')
[ -n "$second_tag" ] || fail "the second instance did not know it was second"
grep -q "($second_tag): CTallixApp::InitInstance: Main Window initialized" "$log" &&
    fail "the second instance made a window"
kill -0 "$first" 2>/dev/null || fail "the first instance ended"

echo "terminate closes the first instance in order"
"$tallix" -terminate || fail "-terminate failed"
wait_for "! kill -0 $first 2>/dev/null" 600 || fail "the first instance is still running"
wait "$first" 2>/dev/null
grep -q "\"Document 1 in Tab 1\"=\"$work/handed.txt\"" "$settings" ||
    fail "the handed file was not open in the first instance"
grep -q '"InstanceRunning"=dword:00000000' "$settings" || fail "InstanceRunning was not cleared"
grep -q '"MainWindowHandle"=dword:00000000' "$settings" || fail "MainWindowHandle was not cleared"

echo "a killed first instance leaves a lock the next start takes over"
"$tallix" -logging &
first=$!
wait_for first_listening 600 || fail "the first instance never listened"
kill -9 "$first"
wait "$first" 2>/dev/null
: >"$log"
"$tallix" -logging &
next=$!
# The killed instance's window id is still in the settings: wait for the new one's own window.
wait_for "grep -q 'Main Window initialized' '$log'" 600 || fail "the next start did not become the first instance"
grep -q 'Resetting Workspace after unexpected termination' "$log" || fail "the crash was not noticed"
grep -q 'Terminating: Not first instance' "$log" && fail "the stale lock was not taken over"

echo "a first instance that does not answer: the second opens its own window"
kill -STOP "$next"
: >"$log"
"$tallix" -logging "$work/handed.txt" &
lonely=$!
wait_for "grep -q 'Main Window initialized' '$log'" 600 || fail "the second start never opened a window"
kill -CONT "$next"
kill "$lonely" 2>/dev/null
wait "$lonely" 2>/dev/null
"$tallix" -terminate
wait_for "! kill -0 $next 2>/dev/null" 600 || fail "the first instance did not end"

echo "without a running instance, terminate changes nothing and says so"
cp "$settings" "$work/settings.before"
"$tallix" -terminate 2>"$work/terminate.err"
status=$?
[ "$status" -eq 0 ] || fail "terminate without a running instance ended with $status"
grep -q 'Tallix is not running' "$work/terminate.err" || fail "terminate did not say that nothing runs"
cmp -s "$settings" "$work/settings.before" || fail "terminate without a running instance changed the settings"

finish
