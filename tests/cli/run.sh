#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Runs tallix-cli on every case in cases/: NAME.args holds the arguments (one per line); the output
# must equal NAME.out when it exists, the exit status NAME.status (0 when absent), and standard error
# must contain the text of NAME.err when it exists. Each case runs in a fresh folder holding a copy of
# files/, so arguments name those files directly; NAME.stdin, when it exists, is the standard input;
# when NAME.check exists, the file it names must afterwards hold exactly the bytes of NAME.expected.
set -u
cli="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
cases="$here/cases"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for argsFile in "$cases"/*.args; do
    name="${argsFile%.args}"
    mapfile -t args < "$argsFile"
    rm -rf "$work/run" && mkdir "$work/run" && cp -a "$here/files/." "$work/run/"
    input=/dev/null
    [ -f "$name.stdin" ] && input="$name.stdin"
    expectedStatus=0
    [ -f "$name.status" ] && expectedStatus=$(cat "$name.status")
    (cd "$work/run" && "$cli" "${args[@]}" < "$input" > "$work/out" 2> "$work/err")
    status=$?
    problem=""
    if [ "$status" != "$expectedStatus" ]; then
        problem="exit status $status, expected $expectedStatus"
    elif [ -f "$name.out" ] && ! cmp -s "$work/out" "$name.out"; then
        problem="output differs:
$(diff "$work/out" "$name.out")"
    elif [ -f "$name.err" ] && ! grep -qF -- "$(cat "$name.err")" "$work/err"; then
        problem="standard error lacks: $(cat "$name.err")
got: $(cat "$work/err")"
    elif [ -f "$name.check" ] && ! cmp -s "$work/run/$(cat "$name.check")" "$name.expected"; then
        problem="$(cat "$name.check") differs from $(basename "$name").expected"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL $(basename "$name"): $problem"
        failed=1
    else
        echo "ok   $(basename "$name")"
    fi
done

# Output that cannot be written is a failure with a reason, not a success.
if [ -w /dev/full ]; then
    "$cli" --keys '255.50{Enter}' > /dev/full 2> "$work/err"
    status=$?
    if [ "$status" != 1 ] || ! grep -qF "Failed to write the output" "$work/err"; then
        echo "FAIL output to a full disk: exit status $status, standard error: $(cat "$work/err")"
        failed=1
    else
        echo "ok   output to a full disk"
    fi
fi
exit $failed
