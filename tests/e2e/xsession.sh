# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Sourced by the end-to-end tests: a temporary profile (profile.sh) and a virtual X server of their own.
# After sourcing: $work (removed at exit), $DISPLAY, $settings, the helpers of profile.sh and the ones
# below.

source "$(dirname "${BASH_SOURCE[0]}")/profile.sh"
cleanup() {
    kill $(jobs -p) 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
unset QT_QPA_PLATFORM

# The server picks a display number nobody uses and says which; it stays as it is when the last
# program leaves (a killed Tallix must not take the display down with a reset).
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
wait_for '[ -s "$work/display" ]' 600
export DISPLAY=":$(head -n 1 "$work/display")"
wait_for "xdpyinfo >/dev/null 2>&1" 600 || {
    echo "the virtual X server did not start" >&2
    exit 1
}

# Settings of a user who has started Tallix before.
write_settings </dev/null

# The id of the window whose title matches, once it is shown (a loaded machine may take a minute to
# start the program under the sanitizers).
window_of() {
    local id=""
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    echo "$id"
}

# Gives a window the keyboard and waits until the X server says it has it: keys sent afterwards reach
# it, in order after the focus.
focus_window() {
    xdotool windowfocus "$1" 2>/dev/null
    wait_for "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = '$1' ]" 600
}

# Waits until a window's title is the given one.
wait_for_title() {
    wait_for "[ \"\$(xdotool getwindowname '$1' 2>/dev/null)\" = '$2' ]" "${3:-600}"
}
