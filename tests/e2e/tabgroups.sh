#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Two tab groups in the real window, clicked with the real mouse: after a click in the first group's
# tape, a click on the tab of the second group's document sends the typing, the title and Ctrl+S to
# that document. Usage: tabgroups.sh TALLIX [SCREENSHOT]
set -uo pipefail
tallix=$1
screenshot=${2:-}
source "$(dirname "$0")/xsession.sh"

docs=$HOME/Documents
printf ' + 1\n' >"$docs/a.tlx"
printf ' + 2\n' >"$docs/b.tlx"
write_settings <<REG
"loadDocuments"=dword:00000001
"Document 0 in Tab 1"="SCRATCHPAD"
"Document 1 in Tab 1"="$docs/a.tlx"
"Document 0 in Tab 2"="$docs/b.tlx"
"Active Document"="$docs/a.tlx"
REG
a_on_disk=$(cat "$docs/a.tlx")

"$tallix" &
app=$!
win=$(window_of "^a - Tallix$")
[ -n "$win" ] || { fail "no window"; finish; }
xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"

# Where the tabs are: the close buttons of the two current tabs, the only pixels of their red, one in
# each group's tab row (found on a picture of the screen, left to right, once the window is drawn).
find_tabs() {
    import -window root "$work/tabs.png" 2>/dev/null || return 1
    spots=$(convert "$work/tabs.png" -depth 8 ppm:- | python3 -c '
import re, sys
data = sys.stdin.buffer.read()
header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+\d+\s", data)
width, pixels = int(header.group(1)), data[header.end():]
points = sorted((i // 3 % width, i // 3 // width) for i in (m.start() for m in re.finditer(rb"\xd7\x37\x27", pixels)) if i % 3 == 0)
groups = []
for x, y in points:
    if groups and x - groups[-1][-1][0] <= 20:
        groups[-1].append((x, y))
    else:
        groups.append([(x, y)])
spots = [(min(p[0] for p in g), sum(p[1] for p in g) // len(g)) for g in groups]
if len(spots) == 2:
    print(spots[0][0], spots[0][1], spots[1][0], spots[1][1])
')
    [ -n "$spots" ]
}
spots=""
wait_for find_tabs 600
read -r left_x left_y right_x right_y <<<"$spots"
if [ -z "${right_x:-}" ]; then
    fail "the tab rows of two groups were not found on the screen"
    [ -n "$screenshot" ] && cp "$work/tabs.png" "$screenshot"
    finish
fi

# The keyboard in the first group's tape: a click below its tab row.
xdotool mousemove --sync "$((left_x - 40))" "$((left_y + 200))" click 1
wait_for "xdotool getwindowname $win | grep -q '^a - Tallix$'" 600 || fail "the first group is not active"

# The second group's tab (already the current one of its group), then typing.
xdotool mousemove --sync "$((right_x - 15))" "$right_y" click 1
wait_for "xdotool getwindowname $win | grep -q '^b - Tallix$'" 600 ||
    fail "after the tab click the title names $(xdotool getwindowname "$win")"
xdotool key --delay 40 ctrl+End
xdotool type --delay 40 '42'
wait_for "xdotool getwindowname $win | grep -q '^b\* - Tallix$'" 600 ||
    fail "the typing did not reach b: the title is $(xdotool getwindowname "$win")"
[ -n "$screenshot" ] && import -window root "$screenshot"
xdotool key --delay 40 Return ctrl+s
wait_for "grep -q '42' '$docs/b.tlx'" 600 || fail "Ctrl+S did not write the typing into b.tlx"
[ "$(cat "$docs/a.tlx")" = "$a_on_disk" ] || fail "a.tlx was changed: $(cat "$docs/a.tlx")"

# Ends in order without a question (a.tlx is shown laid out anew, which counts as a change).
kill -TERM "$app"
wait_for "! kill -0 $app 2>/dev/null" 600 || fail "Tallix did not end"
finish
