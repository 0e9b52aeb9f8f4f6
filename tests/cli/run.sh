#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Runs tallix-cli on every case in cases/: NAME.args holds the arguments (one per line); the output
# must equal NAME.out when it exists, the exit status NAME.status (0 when absent), and standard error
# must contain the text of NAME.err when it exists.
set -u
cli="$1"
cases="$(dirname "$0")/cases"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for argsFile in "$cases"/*.args; do
    name="${argsFile%.args}"
    mapfile -t args < "$argsFile"
    expectedStatus=0
    [ -f "$name.status" ] && expectedStatus=$(cat "$name.status")
    "$cli" "${args[@]}" > "$work/out" 2> "$work/err"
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
    fi
    if [ -n "$problem" ]; then
        echo "FAIL $(basename "$name"): $problem"
        failed=1
    else
        echo "ok   $(basename "$name")"
    fi
done
exit $failed
