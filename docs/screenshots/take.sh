#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Retakes the screenshots of the README: the main window in each look and in German and Russian,
# then each tool pane, under a virtual X server with a profile of its own. Usage: take.sh [BUILD-FOLDER]
# (default build/release).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
tallix=$build/app/tallix
cli=$build/cli/tallix-cli
paneshots=$build/tests/app/tallix-pane-shots
for tool in "$tallix" "$cli" "$paneshots"; do
    [ -x "$tool" ] || { echo "missing $tool: build first" >&2; exit 1; }
done
# A sanitizer build under X: the X client libraries fail the strict string checks on their own.
export ASAN_OPTIONS=detect_leaks=0:strict_string_checks=0
source "$root/tests/e2e/xsession.sh"
set +e

# A small tape of every kind of line, laid out by tallix-cli as the program saves it.
cat >"$work/budget.txt" <<'TAPE'
Office supplies, December
+ 255.50 paper
- 66.00 returned toner
+ 33.70 pens and folders
---------------
+ 0
+ 19% VAT
---------------
+ 0 = Supplies

Hours = 12.5
Rate = 84
+ Hours
* Rate
---------------
+ 0 = Invoice
TAPE
"$cli" "$work/budget.txt" --save "$HOME/Documents/Budget.tlx" >/dev/null
mkdir -p "$HOME/Documents/Tallix"
for name in Receipts Travel "Car costs"; do
    printf '+ 12.50\n+ 7.25\n' >"$HOME/Documents/Tallix/$name.tlx"
done

# The settings file of a returning user with one more line.
with_setting() {
    sed -e '$a\' "$work/settings.base" >"$settings"
    [ -n "$1" ] && echo "$1" >>"$settings"
    return 0
}
cp "$settings" "$work/settings.base"

# Ends the Tallix that runs and clears what it left for the next start.
end_tallix() {
    "$tallix" -terminate
    wait_for "! kill -0 $1 2>/dev/null" 100 || kill "$1"
    wait "$1" 2>/dev/null
    rm -rf "$XDG_DATA_HOME" "$TMPDIR"/* "$XDG_RUNTIME_DIR"/*
}

# Starts Tallix with the budget, waits for its window and photographs it: the Start category as
# $1.png, then the Settings category, chosen with the key tips as a user would (Alt, T; Escape twice
# puts the tips away), as $1-settings.png.
shoot_window() {
    local out=$1
    # The server starts afresh when its last client leaves; wait until it takes clients again.
    wait_for "xdpyinfo >/dev/null 2>&1" 100
    "$tallix" "$HOME/Documents/Budget.tlx" &
    local app=$!
    local win
    win=$(window_of "Budget - Tallix")
    if [ -z "$win" ]; then
        fail "no window for $out"
        kill "$app" 2>/dev/null
        return
    fi
    sleep 1.5
    import -window "$win" "$here/$out.png"
    echo "$out.png"
    xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
    xdotool key --clearmodifiers alt
    sleep 0.3
    xdotool key t
    sleep 0.3
    xdotool key Escape Escape
    sleep 0.8
    import -window "$win" "$here/$out-settings.png"
    echo "$out-settings.png"
    end_tallix "$app"
}

for look in blue:215 black:216 silver:217 standard:219; do
    with_setting "\"ApplicationLook\"=dword:$(printf '%08x' "${look#*:}")"
    shoot_window "look-${look%%:*}"
done
# The README's and the AppStream metainfo's picture: the window in its first look.
cp "$here/look-blue.png" "$here/main-window.png"
echo "main-window.png"

# The first start of a new version: the welcome dialog over the scratchpad.
sed -e 's/"FirstStart"=dword:00000000/"FirstStart"=dword:00000001/' "$work/settings.base" >"$settings"
wait_for "xdpyinfo >/dev/null 2>&1" 100
"$tallix" &
app=$!
win=$(window_of "Welcome to Tallix")
main=$(window_of "Scratchpad - Tallix")
if [ -n "$win" ] && [ -n "$main" ]; then
    sleep 1.5
    # The window with the dialog over it, as the screen shows them.
    eval "$(xdotool getwindowgeometry --shell "$main")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$here/welcome.png"
    echo "welcome.png"
else
    fail "no welcome dialog"
fi
end_tallix "$app"

# The main window in German and in Russian, whose labels are the longest.
for language in de:7 ru:25; do
    with_setting "\"Language\"=dword:$(printf '%08x' "${language#*:}")"
    shoot_window "main-window-${language%%:*}"
done

# The panes, each drawn by the program's own window under the same server.
with_setting ""
wait_for "xdpyinfo >/dev/null 2>&1" 100
"$paneshots" "$HOME/Documents/Budget.tlx" "$here" || fail "the panes were not drawn"
finish
