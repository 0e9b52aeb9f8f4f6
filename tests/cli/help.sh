#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# tallix-cli --help and --version: the help goes to standard output and lists the options, each of
# which the tool takes, and the key names, each of which --keys types; --version names the version
# of this build; an option the help does not list is refused with its name. Usage: help.sh TALLIX-CLI VERSION
set -uo pipefail
cli=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

help=$("$cli" --help 2>"$work/err")
status=$?
[ "$status" -eq 0 ] || fail "--help ended with $status"
[ -s "$work/err" ] && fail "--help wrote to standard error: $(cat "$work/err")"
[ "$(head -n 1 <<<"$help")" = "Usage: tallix-cli [OPTIONS] [--] [FILE]" ] || fail "no usage line: $(head -n 1 <<<"$help")"
[ "$("$cli" -h)" = "$help" ] || fail "-h and --help differ"

# Every option the help lists is one the tool knows (a missing value or file is another complaint).
options=$(grep -oE '^  (-h, )?--[a-z-]+' <<<"$help" | grep -oE -- '--[a-z-]+$')
for option in --decimal-separator --thousands-separator --decimals --feed --round --grouping \
    --no-thousands-separator --radians --mode --style --keys --clipboard --json --html --csv --csv-no-bom --save \
    --in-place --force --version --help; do
    grep -qx -- "$option" <<<"$options" || fail "the help does not list $option"
done
for option in $options; do
    "$cli" "$option" </dev/null >/dev/null 2>"$work/err"
    grep -qi "unknown option" "$work/err" && fail "the help lists $option, which the tool does not know"
done
"$cli" --no-such-option </dev/null >/dev/null 2>"$work/err" && fail "an unknown option was taken"
grep -qF -- "--no-such-option" "$work/err" || fail "the refusal does not name the option: $(cat "$work/err")"

# Every key name the help lists is typed by --keys (placeholders filled in, ranges at both ends).
keys=$(sed -n '/^KEYS:/,$p' <<<"$help" | grep -oE '\{[^{} ]+( [A-Z],[A-Z])?\}' | sed 's/ L,O/ 0,0/')
[ "$(wc -l <<<"$keys")" -gt 20 ] || fail "the help lists hardly any key names: $keys"
while IFS= read -r key; do
    "$cli" --keys "1$key" >/dev/null 2>"$work/err" || fail "--keys does not take $key: $(cat "$work/err")"
done < <(printf '%s\n' "$keys" '{Ctrl+Shift+End}' '{Shift+Left}' '{Ctrl+Enter}' '{{}')

[ "$("$cli" --version)" = "tallix-cli $version" ] || fail "--version says '$("$cli" --version)'"

((failures == 0)) || exit 1
echo "the help lists what the tool takes"
