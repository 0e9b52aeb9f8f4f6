#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# The sample print (docs/sample-print.pdf) read back from its PDF: two pages, each with its header, the
# first month on the first page and the last on the second. Usage: print_sample.sh TALLIX-PRINT-SAMPLE OUT.pdf
set -uo pipefail
sample=$1
pdf=$2
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

said=$("$sample" "$pdf") || { echo "FAIL: the sample did not print" >&2; exit 1; }
[ "$said" = "2 pages" ] || fail "the sample says '$said', not '2 pages'"
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
[ "$pages" = 2 ] || fail "the PDF has $pages pages, not 2"
for page in 1 2; do
    text=$(pdftotext -f "$page" -l "$page" -layout "$pdf" -)
    grep -qF "Printed by ada (Computer: ledger)" <<<"$text" || fail "page $page has no header: $text"
    grep -qF "Page $page/2" <<<"$text" || fail "page $page is not numbered $page/2: $text"
    case $page in
    1) grep -qF January <<<"$text" || fail "January is not on the first page" ;;
    2) grep -qF June <<<"$text" || fail "June is not on the second page" ;;
    esac
done
((failures == 0)) || exit 1
echo "two pages with header and footer"
