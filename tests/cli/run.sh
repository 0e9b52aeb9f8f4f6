#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Runs tallix-cli on every case in cases/: NAME.args holds the arguments (one per line); the output
# must equal NAME.out when it exists, the exit status NAME.status (0 when absent), and standard error
# must contain the text of NAME.err when it exists. Each case runs in a fresh folder holding a copy of
# files/, so arguments name those files directly; NAME.stdin, when it exists, is the standard input;
# when NAME.check exists, the file it names must afterwards hold exactly the bytes of NAME.expected;
# when NAME.then exists, it holds the arguments of a second run in the same folder afterwards, which
# must succeed with the output NAME.then.out.
set -u
cli="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
# The cases hold the English messages: the tool speaks the locale's language otherwise.
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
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
    elif [ -f "$name.then" ]; then
        mapfile -t then < "$name.then"
        (cd "$work/run" && "$cli" "${then[@]}" < /dev/null > "$work/out" 2> "$work/err")
        status=$?
        if [ "$status" != 0 ]; then
            problem="the second run ended with exit status $status: $(cat "$work/err")"
        elif ! cmp -s "$work/out" "$name.then.out"; then
            problem="the output of the second run differs:
$(diff "$work/out" "$name.then.out")"
        fi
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
# Endless input is refused at the size limit with the reason, not read until memory runs out.
yes 2>/dev/null | "$cli" - > /dev/null 2> "$work/err"
status=$?
if [ "$status" != 1 ] || ! grep -qF "standard input is too large to open (more than 64.0 MiB)" "$work/err"; then
    echo "FAIL endless standard input: exit status $status, standard error: $(cat "$work/err")"
    failed=1
else
    echo "ok   endless standard input"
fi

# The version, as tools print it.
version=$("$cli" --version)
if [[ "$version" =~ ^tallix-cli\ [0-9]+\.[0-9]+\.[0-9]+$ ]]; then
    echo "ok   version"
else
    echo "FAIL version: $version"
    failed=1
fi

# The tool starts itself again (for huge pages) under its own name, which ps and top show. It waits
# here for standard input, which stays open until its name has been read.
mkfifo "$work/input"
"$cli" - < "$work/input" > /dev/null 2>&1 &
pid=$!
exec 3> "$work/input"
name=""
for _ in $(seq 1 200); do
    # The second start carries GLIBC_TUNABLES from its beginning.
    if tr '\0' '\n' < "/proc/$pid/environ" 2> /dev/null | grep -q '^GLIBC_TUNABLES='; then
        name=$(cat "/proc/$pid/comm")
        break
    fi
    sleep 0.05
done
exec 3>&-
wait "$pid"
if [ "$name" = "tallix-cli" ]; then
    echo "ok   name after the second start"
else
    echo "FAIL name after the second start: \"$name\""
    failed=1
fi

# A line of millions of additions (as repeated copy and paste makes) is kept as text with an error.
yes '1+' 2> /dev/null | head -n 16800000 | tr -d '\n' > "$work/long.tlx"
"$cli" "$work/long.tlx" > "$work/out" 2> "$work/err"
status=$?
if [ "$status" != 0 ] || ! cmp -s <(head -c 33600000 "$work/out") "$work/long.tlx" ||
    ! grep -qF "line 1: This line is too long to calculate" "$work/err"; then
    echo "FAIL a line of millions of additions: exit status $status, standard error: $(head -c 300 "$work/err")"
    failed=1
else
    echo "ok   a line of millions of additions"
fi
exit $failed
