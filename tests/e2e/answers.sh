#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# tallix --help and --version answer on standard output and end, with no display, no settings and no
# window: usage: answers.sh TALLIX VERSION
set -euo pipefail
tallix=$1
version=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# No display of any kind, and a profile that must stay untouched.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" TALLIX_CONFIG_DIR="$home/config" \
        XDG_RUNTIME_DIR="$home/run" "$tallix" "$@"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for form in --help -help -h /? -HELP; do
    out=$(run "$form") || fail "$form ended with status $?"
    grep -q '^Usage: tallix \[OPTION\]... \[FILE\]$' <<<"$out" || fail "$form printed no usage line: $out"
    for option in -tray -tray=0 -terminate -deskcalc -reset -logging -minidump -installadmin -uninstall -version; do
        grep -q -- "  $option\\b" <<<"$out" || fail "$form does not list $option"
    done
done

for form in --version -version /version; do
    out=$(run "$form") || fail "$form ended with status $?"
    [ "$out" = "Tallix $version" ] || fail "$form printed '$out', not 'Tallix $version'"
done

# Nothing was written: no settings, no scratchpad, no lock.
[ -z "$(find "$home" -mindepth 1 -print -quit)" ] || fail "answering wrote into the profile: $(find "$home" -mindepth 1)"
echo "help and version answer without a window"
