#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# The real program as a native Wayland client of a headless Weston: its window maps with the tape it
# was given, it knows that Wayland leaves stacking to the compositor, a second start hands its file to
# the first, and -terminate ends it in order. Weston lets no client send keys, so the tape given as
# FILE is what is checked.
# Exits 77 (skipped) when no Weston can run on this machine. Usage: wayland.sh TALLIX TALLIX-CLI [SCREENSHOT]
set -uo pipefail
tallix=$1
cli=$2
screenshot=${3:-}
source "$(dirname "$0")/profile.sh"
cleanup() {
    kill $(jobs -p) 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

skip() {
    echo "SKIP: $*" >&2
    exit 77
}

command -v weston >/dev/null || skip "weston is not installed"
command -v weston-debug >/dev/null || skip "weston-debug is not installed"

# A compositor of the test's own, without a screen. Pixman draws, so that the screenshooter can read
# the picture back; --debug opens the scene graph and the screenshooter to clients.
unset DISPLAY
export WAYLAND_DISPLAY=tallix-e2e QT_QPA_PLATFORM=wayland
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug \
    --width=1280 --height=900 --log="$work/weston.log" >"$work/weston.out" 2>&1 &
weston=$!
if ! wait_for "[ -S '$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY' ] && weston-debug -l >/dev/null 2>&1" 100; then
    kill "$weston" 2>/dev/null
    cat "$work/weston.log" "$work/weston.out" >&2 2>/dev/null
    skip "weston could not start a headless compositor here"
fi

# The titles of the top-level windows the compositor shows, one a line.
shown_windows() {
    timeout 5 weston-debug scene-graph 2>/dev/null | sed -n "s/.*role xdg_toplevel,.* top-level window '\(.*\)' of .*/\1/p"
}
window_shown() {
    shown_windows | grep -qxF "$1"
}

write_settings <<'REG'
"loadDocuments"=dword:00000001
REG
log=$TMPDIR/TallixLog.txt

echo "the window maps with the tape given as FILE"
tape=$work/tape.tlx
keys='255.50-66{Enter}33.70 rent{Enter}{Enter}1296{KP+}19%{Enter}'
"$cli" --keys "$keys" --save "$tape" >/dev/null || fail "tallix-cli made no tape"
"$tallix" -logging "$tape" 2>"$work/tallix.err" &
app=$!
wait_for "window_shown 'tape - Tallix'" 600 || {
    fail "no window 'tape - Tallix' (shown: $(shown_windows | tr '\n' ' '))"
    cat "$work/tallix.err" >&2
}
grep -q 'Window system: wayland; keeps a window above others: no; raises its own window: no' "$log" ||
    fail "the program did not know it runs on Wayland: $(grep 'Window system' "$log")"

# Weston offers clients no virtual keyboard (wtype says so) and Debian ships no Weston test client: no
# key can be sent, so the tape given as FILE is what shows that the window works.
if command -v wtype >/dev/null && wtype -k Shift_L 2>/dev/null; then
    echo "note: this compositor takes keys from wtype; the typing test runs under X (typing.sh)"
else
    echo "this compositor takes no keys from a client: the tape given as FILE is checked"
fi

if [ -n "$screenshot" ]; then
    mkdir -p "$work/shots"
    (cd "$work/shots" && timeout 20 weston-screenshooter) || fail "weston-screenshooter failed"
    shot=$(ls "$work/shots"/*.png 2>/dev/null | head -n 1)
    [ -n "$shot" ] && cp "$shot" "$screenshot"
fi

echo "a second start hands its file to the first"
printf '7\n*6\n' >"$work/handed.txt"
start=$(date +%s)
"$tallix" -logging "$work/handed.txt" 2>>"$work/tallix.err"
status=$?
[ "$status" -eq 0 ] || fail "the second instance ended with $status"
(($(date +%s) - start < 10)) || fail "the second instance took too long"
grep -q 'Terminating: Not first instance' "$log" || fail "the second instance did not know it was second"
wait_for "window_shown 'handed.txt - Tallix'" 600 ||
    fail "the first window does not show the handed file (shown: $(shown_windows | tr '\n' ' '))"
[ "$(shown_windows | grep -c ' - Tallix$')" -eq 1 ] || fail "more than one Tallix window: $(shown_windows)"
kill -0 "$app" 2>/dev/null || fail "the first instance ended"

echo "terminate closes the first instance in order"
"$tallix" -terminate || fail "-terminate failed"
wait_for "! kill -0 $app 2>/dev/null" 600 || fail "the first instance is still running"
wait "$app" 2>/dev/null
status=$?
[ "$status" -eq 0 ] || fail "the first instance ended with $status"
grep -q "\"Document [0-9]* in Tab 1\"=\"$work/handed.txt\"" "$settings" ||
    fail "the handed file was not open in the first instance"
grep -q "\"Document [0-9]* in Tab 1\"=\"$tape\"" "$settings" || fail "the tape was not open in the first instance"
grep -q '"InstanceRunning"=dword:00000000' "$settings" || fail "InstanceRunning was not cleared"

finish
