# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Sourced by the end-to-end tests: a temporary profile of their own (home, XDG folders, Tallix's
# settings folder, temporary files), so that no test reads or writes the user's.
# After sourcing: $work (removed at exit unless the test sets a trap of its own that removes it),
# $settings, and the helpers fail, wait_for, write_settings and finish. XDG_DATA_HOME may be set to
# another folder under $work after sourcing.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/.config XDG_DATA_HOME=$work/.local/share XDG_RUNTIME_DIR=$work/run
export TALLIX_CONFIG_DIR=$work/config TMPDIR=$work/tmp
mkdir -p "$XDG_RUNTIME_DIR" "$TMPDIR" "$TALLIX_CONFIG_DIR" "$HOME/Documents" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
settings=$TALLIX_CONFIG_DIR/settings.reg
failures=0
# The interface language and the number format follow the locale: the tests run in the C locale's
# English whatever the user's locale is.
export LANG=C.UTF-8
for variable in LANGUAGE $(compgen -e | grep '^LC_'); do
    unset "$variable"
done

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Waits up to $2 tenths of a second for a command to succeed (it is tried every tenth of a second).
wait_for() {
    local tries=$2
    while ((tries-- > 0)); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

# Writes the settings of a user who has started this version of Tallix before (no welcome, no update
# check), followed by the values on standard input, one "Name"=type:value line each.
write_settings() {
    {
        printf 'Windows Registry Editor Version 5.00\n\n'
        printf '[Software\\velmonte Software GmbH\\velmonte Tallix\\Settings]\n'
        printf '"Version"=dword:005b903c\n"FirstStart"=dword:00000000\n"CheckForUpdates"=dword:00000000\n'
        cat
    } >"$settings"
}

# Ends the test: its status says whether every check passed.
finish() {
    if ((failures > 0)); then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
    exit 0
}
