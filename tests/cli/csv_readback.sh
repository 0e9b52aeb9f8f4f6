#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# What tallix-cli --csv writes, read back by Python's csv module as a spreadsheet program would read
# it: every row has its seven fields, quoted fields come back whole, values are exact decimals.
# Usage: csv_readback.sh TALLIX-CLI
set -euo pipefail
cli=$1
here="$(cd "$(dirname "$0")" && pwd)"
"$cli" "$here/files/every-kind.tlx" --csv 2>/dev/null | python3 -c '
import csv, io, sys
from decimal import Decimal
data = sys.stdin.buffer.read()
assert data.startswith(b"\xef\xbb\xbf"), "no byte order mark"
rows = list(csv.reader(io.StringIO(data.decode("utf-8-sig"), newline="")))
assert rows[0] == ["line", "kind", "operator", "value", "shown", "variable", "comment"], rows[0]
body = rows[1:]
assert all(len(r) == 7 for r in body), [r for r in body if len(r) != 7]
assert [int(r[0]) for r in body] == list(range(1, len(body) + 1))
kinds = {r[1] for r in body}
assert kinds == {"comment", "entry", "divider", "result", "definition", "text"}, kinds
assert body[0][6] == "Household budget, December", body[0]
salary = body[1]
assert (salary[2], Decimal(salary[3]), salary[4], salary[6]) == ("+", Decimal("2450"), "2,450.00", "Salary"), salary
percent = body[6]
assert Decimal(percent[3]) == Decimal("228.969") and percent[4] == "19.00%", percent
invoice = [r for r in body if r[5] == "Invoice"][0]
assert invoice[1] == "result" and Decimal(invoice[3]) == Decimal("1190"), invoice
rate = [r for r in body if r[5] == "Rate"][0]
assert rate[1] == "definition" and Decimal(rate[3]) == Decimal("95.2"), rate
print("csv read back:", len(body), "rows")
'
