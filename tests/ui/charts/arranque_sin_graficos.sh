#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program links neither the plotting library, nor Qt PrintSupport it brings, nor Qt Svg:
# they come with the charts module, at the charts' first showing.
#   arranque_sin_graficos.sh PROGRAM
set -euo pipefail
needed=$(readelf -d "$1" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')
[ -n "$needed" ] || { echo "FAIL: no NEEDED entries read from $1" >&2; exit 1; }
if grep -Ei 'qcustomplot|Qt6Svg|Qt6PrintSupport' <<<"$needed"; then
    echo "FAIL: $1 links the libraries above; they belong to the charts module" >&2
    exit 1
fi
# nor does anything it links pull them in
if ldd "$1" | grep -Ei 'qcustomplot|Qt6Svg|Qt6PrintSupport'; then
    echo "FAIL: $1 loads the libraries above at start" >&2
    exit 1
fi
echo "start-up links: $(tr '\n' ' ' <<<"$needed")"
