#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# After "Text not found." the keys the user goes on typing stay in the search box, through real X
# events: closing the message hands the window back to the X server's focus, and the window's
# activation must not send the keys into the tape (with Ctrl+A first they would replace it).
# Usage: searchfocus.sh TALLIX
set -uo pipefail
tallix=$1
source "$(dirname "$0")/xsession.sh"
# A window manager, as on a desktop: it activates the window again when the message closes.
openbox --sm-disable >"$work/wm.log" 2>&1 &
wait_for "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" 100 || fail "no window manager"

docs=$HOME/Documents
printf ' + 1\n' >"$docs/a.tlx"
on_disk=$(cat "$docs/a.tlx")

"$tallix" "$docs/a.tlx" &
app=$!
win=$(window_of "^a - Tallix$")
[ -n "$win" ] || { fail "no window"; finish; }
xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"

search_and_close_message() {
    xdotool key --delay 40 Return
    local box
    box=$(window_of "^Tallix$")
    [ -n "$box" ] || return 1
    xdotool windowfocus --sync "$box" 2>/dev/null || xdotool windowfocus "$box"
    xdotool key --delay 40 Return
    wait_for "! xdotool search --onlyvisible --name '^Tallix$' >/dev/null 2>&1" 100
}

xdotool key --delay 40 ctrl+f
xdotool type --delay 40 'qqq'
search_and_close_message || fail "no message after the first search"
# Typed on after the message: they extend the search text, and Enter searches again.
xdotool type --delay 40 'zz'
search_and_close_message || fail "the keys typed after the message did not go to the search box"
xdotool key --delay 40 ctrl+a
xdotool type --delay 40 '7'
xdotool key --delay 40 ctrl+s
# One more search: once its message shows, the keys before it were handled.
search_and_close_message || fail "Ctrl+A and 7 did not go to the search box"
case "$(xdotool getwindowname "$win")" in
"a - Tallix") ;;
*) fail "the tape was edited: $(xdotool getwindowname "$win")" ;;
esac
[ "$(cat "$docs/a.tlx")" = "$on_disk" ] || fail "the tape's file changed: $(cat "$docs/a.tlx")"

"$tallix" -terminate
wait_for "! kill -0 $app 2>/dev/null" 150 || fail "Tallix did not end"
finish
