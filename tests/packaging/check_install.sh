#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch root and checks it as a desktop would see it:
# exactly the expected files, a valid desktop entry and metainfo that agree with each other,
# no placeholder address, a manual page that renders cleanly, and a program that looks for
# libraries only where the system keeps them.
#   check_install.sh BUILD_DIR EXPECTED_FILE_LIST
set -euo pipefail
build=$1
expected=$2

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
cd "$root"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if ! diff -u "$expected" <(find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort); then
    fail "installed files differ from $expected (- expected, + installed)"
fi

desktop=usr/share/applications/resultados.desktop
metainfo=usr/share/metainfo/org.example.resultados.metainfo.xml

# hints and warnings count too: a clean entry prints nothing
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net --pedantic . || fail "appstreamcli validate-tree"

# the entry starts the installed program and names the installed icon
exec=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "usr/bin/${exec%% *}" ] || fail "Exec=$exec is not an installed program"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon has no scalable icon"
[ -f "usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "Icon=$icon has no 48x48 icon"
grep -q "<launchable type=\"desktop-id\">${desktop##*/}</launchable>" "$metainfo" ||
    fail "the metainfo does not launch ${desktop##*/}"

# no placeholder address anywhere in what is installed
if grep -rlI 'example\.org' .; then
    fail "placeholder addresses (example.org) in the files above"
fi

# the manual page is the one of the program and renders without a warning
page=usr/share/man/man1/resultados.1.gz
zcat "$page" | grep -q '^\.TH RESULTADOS 1 ' || fail "$page is not the page of resultados(1)"
report=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) ||
    fail "man cannot render $page: $report"
[ -z "$report" ] || fail "man warns about $page: $report"

# no RPATH/RUNPATH: everything it links comes from the system's library directories
if readelf -d usr/bin/resultados | grep -qE 'R(UN)?PATH'; then
    fail "usr/bin/resultados carries a library search path: $(readelf -d usr/bin/resultados | grep -E 'R(UN)?PATH')"
fi
# the charts module is where the program looks for it: its folder, relative to the program's,
# is the one compiled into the program
modules=$(find usr/lib -name graficos.so)
[ "$(wc -l <<<"$modules")" -eq 1 ] && [ -n "$modules" ] || fail "expected one graficos.so, got: $modules"
relative=$(realpath -m --relative-to=usr/bin "$(dirname "$modules")")
grep -qxF "$relative" <(strings usr/bin/resultados) ||
    fail "the program does not look for its charts module in $relative"
echo "install tree OK"
