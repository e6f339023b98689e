#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Los autores de TALUV
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Opens the laboratory's two CSV forms in LibreOffice Calc, headless, each as a spreadsheet of its
# language imports it: the comma form (";", decimal commas) with a Spanish locale, the point form
# (",", decimal points) with an English one, both as UTF-8. Prints, for each, how many of its
# cells Calc read as numbers and the header as Calc read it; fails when a number cell is text or
# the header is not the program's. Not part of the suite: it needs LibreOffice
# (Debian: libreoffice-calc-nogui).
#
# Usage: bench/laboratory/csv_in_calc.sh [laboratory_csv_sample]
set -euo pipefail
cd "$(dirname "$0")/../.."
sample=${1:-build/bench/bench/laboratory/laboratory_csv_sample}
command -v libreoffice >/dev/null || { echo "LibreOffice is not installed" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$sample" "$work"

status=0
for form in "coma 59,34,76,1,,3082 es-ES" "punto 44,34,76,1,,1033 en-US"; do
    read -r name filter locale <<<"$form"
    mkdir -p "$work/$name"
    libreoffice -env:UserInstallation="file://$work/profile" --headless \
        --infilter="CSV:$filter" --convert-to fods --outdir "$work/$name" "$work/$name.csv" \
        >/dev/null 2>&1
    python3 - "$work/$name/$name.fods" "$name" "$locale" <<'PY' || status=1
import sys
import xml.etree.ElementTree as ET

path, name, locale = sys.argv[1:]
ns = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
      "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
      "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}
kind = "{%s}value-type" % ns["office"]
value = "{%s}value" % ns["office"]
rows = []
for row in ET.parse(path).iter("{%s}table-row" % ns["table"]):
    cells = []
    for cell in row.findall("table:table-cell", ns):
        text = "".join(p.text or "" for p in cell.findall("text:p", ns))
        if text:
            cells.append((cell.get(kind), cell.get(value), text))
    if cells:
        rows.append(cells)
header = [text for _, _, text in rows[0]]
numbers = [c for row in rows[1:] for c in row]
floats = [c for c in numbers if c[0] == "float"]
expected = ["h (cm)", "F (N)", "E (N)", "V recogido (cm³)", "Peso recogido (N)"]
print(f"{name} ({locale}): {len(floats)} of {len(numbers)} cells read as numbers "
      f"({', '.join(v for _, v, _ in floats[:5])} ...); header {header}")
if len(floats) != len(numbers) or len(numbers) != 15 or header != expected:
    sys.exit(1)
PY
done
exit $status
