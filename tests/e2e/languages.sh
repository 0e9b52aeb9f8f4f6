#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# The real program in other interface languages: a German locale on a fresh profile gives a German
# window and the German welcome text, a language chosen in the settings wins over the locale, one
# without a translation stays English and says so in the log, and a language chosen in the menu comes
# back after the restart it asks for. Usage: languages.sh TALLIX TALLIX-CLI [SCREENSHOT-FOLDER]
set -uo pipefail
tallix=$1
cli=$2
shots=${3:-}
source "$(dirname "$0")/xsession.sh"

# The scratchpad as its file holds it once Tallix ended.
scratchpad() {
    find "$XDG_DATA_HOME" "$HOME" -name Scratchpad.tlx 2>/dev/null | head -n 1
}

ends() {
    "$tallix" -terminate
    wait_for "! kill -0 $1 2>/dev/null" 150 || fail "Tallix did not end"
}

shot() {
    [ -n "$shots" ] || return 0
    mkdir -p "$shots"
    import -window root "$shots/$1"
}

echo "a German locale on a fresh profile"
rm -f "$settings"
LANG=de_DE.UTF-8 "$tallix" &
app=$!
win=$(window_of "Notizblock - Tallix")
if [ -z "$win" ]; then
    fail "no German window: $(xdotool search --onlyvisible --name Tallix getwindowname %@ 2>/dev/null)"
else
    sleep 0.5
    shot main-window-de.png
fi
ends $app
pad=$(scratchpad)
if [ -z "$pad" ]; then
    fail "the scratchpad was not saved"
else
    tape=$("$cli" "$pad")
    head -n 1 <<<"$tape" | grep -q "Willkommen bei Tallix" || fail "the welcome text is not German: $(head -n 1 <<<"$tape")"
fi
grep -q '"Language"=dword:00000800' "$settings" || fail "System Default was not kept as the setting"

echo "a language chosen in the settings wins over the locale"
sed -i 's/"Language"=dword:00000800/"Language"=dword:00000019/' "$settings"
LANG=de_DE.UTF-8 "$tallix" &
app=$!
win=$(window_of "Черновик - Tallix")
[ -n "$win" ] || fail "no Russian window: $(xdotool search --onlyvisible --name Tallix getwindowname %@ 2>/dev/null)"
[ -n "$win" ] && sleep 0.5 && shot main-window-ru.png
ends $app

echo "a language without a translation stays English and is logged"
sed -i 's/"Language"=dword:00000019/"Language"=dword:00000013/' "$settings"
LANG=de_DE.UTF-8 "$tallix" -logging &
app=$!
[ -n "$(window_of "Scratchpad - Tallix")" ] || fail "no English window"
ends $app
grep -q "no translation for the language 19" "$TMPDIR/TallixLog.txt" || fail "the log does not say why the window is English"

echo "a language chosen in the menu after the restart"
sed -i 's/"Language"=dword:00000013/"Language"=dword:00000009/' "$settings"
LANG=C.UTF-8 "$tallix" &
app=$!
win=$(window_of "Scratchpad - Tallix")
if [ -z "$win" ]; then
    fail "no English window"
else
    xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
    sleep 0.5
    # The second ribbon tab (Settings), then the Language menu by its key tip, Deutsch the third item.
    eval "$(xdotool getwindowgeometry --shell "$win")"
    xdotool mousemove --window "$win" "$TAB_X" "$TAB_Y" click 1
    sleep 0.3
    xdotool key --delay 100 alt l Down Down Down Return
    # The restart question: Restart is the default button.
    question=$(window_of "^Tallix$")
    [ -n "$question" ] || fail "no restart question"
    xdotool key --delay 100 Return
    wait_for "! kill -0 $app 2>/dev/null" 150 || fail "Tallix did not end for the restart"
    win=$(window_of "Notizblock - Tallix")
    [ -n "$win" ] || fail "the restarted Tallix is not German: $(xdotool search --onlyvisible --name Tallix getwindowname %@ 2>/dev/null)"
    "$tallix" -terminate
    wait_for "[ -z \"\$(xdotool search --onlyvisible --name 'Notizblock - Tallix' 2>/dev/null)\" ]" 150 ||
        fail "the restarted Tallix did not end"
    grep -q '"Language"=dword:00000007' "$settings" || fail "German was not kept as the setting"
fi
finish
