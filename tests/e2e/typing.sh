#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# The real program under a virtual X server, typed into with real key events: what Ctrl+S saves is
# the tape tallix-cli makes of the same keys. Usage: typing.sh TALLIX TALLIX-CLI [SCREENSHOT]
set -uo pipefail
tallix=$1
cli=$2
screenshot=${3:-}
source "$(dirname "$0")/xsession.sh"

doc=$work/typed.tlx
: >"$doc"
"$tallix" "$doc" &
app=$!
win=$(window_of "typed - Tallix")
[ -n "$win" ] || { fail "no window"; finish; }
focus_window "$win" || fail "the window did not get the keyboard"

# Keys as xdotool sends them (--delay paces them for the X server), and the same keys for tallix-cli.
xdotool type --delay 30 '255.50-66'
xdotool key --delay 30 Return
xdotool type --delay 30 '33.70 This is an example comment'
xdotool key --delay 30 Return Return
xdotool type --delay 30 '1296'
xdotool key --delay 30 KP_Add
xdotool type --delay 30 '19%'
xdotool key --delay 30 Return
xdotool type --delay 30 '12'
xdotool key --delay 30 KP_Multiply
xdotool type --delay 30 '3'
xdotool key --delay 30 BackSpace
xdotool type --delay 30 '4'
xdotool key --delay 30 Return
keys='255.50-66{Enter}33.70 This is an example comment{Enter}{Enter}1296{KP+}19%{Enter}12{KP*}3{Backspace}4{Enter}'
before=$(stat -c %Y.%s "$doc")
xdotool key --delay 30 ctrl+s
wait_for '[ "$(stat -c %Y.%s "$doc")" != "$before" ]' 600 || fail "Ctrl+S wrote nothing"
# Saved, the title loses its mark: every key before Ctrl+S has been handled.
wait_for_title "$win" "typed - Tallix" || fail "the title still says the tape is unsaved"
[ -n "$screenshot" ] && import -window root "$screenshot"

saved=$("$cli" "$doc")
expected=$("$cli" --keys "$keys")
if [ "$saved" != "$expected" ]; then
    fail "the saved tape differs from tallix-cli --keys"
    diff <(echo "$expected") <(echo "$saved") >&2
fi
head -c 64 "$doc" | grep -q '<QRBCalculatorHeader>' || fail "the file has no header"

"$tallix" -terminate
wait_for "! kill -0 $app 2>/dev/null" 600 || fail "Tallix did not end"
finish
