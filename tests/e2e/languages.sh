#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# The real program in other interface languages: a German locale on a fresh profile gives a German
# window and the German welcome text, a language chosen in the settings wins over the locale, one
# the menu does not offer follows the locale, and a language chosen in the menu comes
# back after the restart it asks for. Usage: languages.sh TALLIX TALLIX-CLI [SCREENSHOT-FOLDER]
set -uo pipefail
tallix=$1
cli=$2
shots=${3:-}
source "$(dirname "$0")/xsession.sh"

# Waits for a shown window of exactly this title (xdotool's own search does not match every script)
# and says its id.
titled() {
    local id name
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --name "Tallix" 2>/dev/null); do
            name=$(xdotool getwindowname "$id" 2>/dev/null)
            [ "$name" = "$1" ] && echo "$id" && return 0
        done
        sleep 0.1
    done
    return 1
}

# The titles of the shown windows, for a failure message.
titles() {
    xdotool search --onlyvisible --name Tallix getwindowname %@ 2>/dev/null | tr '\n' '|'
}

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
    # Only the picture waits for the window's last paints: nothing the test checks depends on it.
    sleep 0.5
    mkdir -p "$shots"
    import -window root "$shots/$1"
}

echo "a German locale on a fresh profile"
rm -f "$settings"
LANG=de_DE.UTF-8 "$tallix" &
app=$!
win=$(titled "Notizblock - Tallix")
if [ -z "$win" ]; then
    fail "no German window: $(titles)"
else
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
win=$(titled "Черновик - Tallix")
[ -n "$win" ] || fail "no Russian window: $(titles)"
[ -n "$win" ] && shot main-window-ru.png
ends $app

echo "a language the menu does not offer is taken as System Default"
# A missing or damaged translation file falls back to English with a log line: the app tests load
# such files; here the settings themselves hold a language without a translation to the locale's.
sed -i 's/"Language"=dword:00000019/"Language"=dword:00000013/' "$settings"
LANG=de_DE.UTF-8 "$tallix" &
app=$!
[ -n "$(titled "Notizblock - Tallix")" ] || fail "no German window for a language without a translation: $(titles)"
ends $app

echo "a language chosen in the menu after the restart"
sed -i 's/"Language"=dword:[0-9a-f]*/"Language"=dword:00000009/' "$settings"
LANG=C.UTF-8 "$tallix" &
app=$!
win=$(titled "Scratchpad - Tallix")
if [ -z "$win" ]; then
    fail "no English window: $(titles)"
else
    xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
    wait_for "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = '$win' ]" 600 || fail "the window did not get the keyboard"
    # The Settings category and its Language menu by their key tips (Alt, T, L), Deutsch the third item,
    # typed at a person's pace: each key tip opens what the next key is for.
    xdotool key --clearmodifiers --delay 300 alt t l
    xdotool key --delay 100 Down Down Down Return
    # The restart question: Restart is the default button.
    question=$(titled "Tallix")
    [ -n "$question" ] || fail "no restart question"
    xdotool key --delay 100 Return
    wait_for "! kill -0 $app 2>/dev/null" 150 || fail "Tallix did not end for the restart"
    win=$(titled "Notizblock - Tallix")
    [ -n "$win" ] || fail "the restarted Tallix is not German: $(titles)"
    "$tallix" -terminate
    wait_for "[ -z \"\$(xdotool search --onlyvisible --name 'Notizblock - Tallix' 2>/dev/null)\" ]" 150 ||
        fail "the restarted Tallix did not end"
    grep -q '"Language"=dword:00000007' "$settings" || fail "German was not kept as the setting"
fi
finish
