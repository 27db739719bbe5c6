#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build and checks its control fields, that its
# dependencies cover every shared library the program links and resolve on a clean system,
# its contents and permissions, that lintian finds nothing to report (overrides aside), and
# that the packaged program starts without writing anything.
#   check_deb.sh BUILD_DIR VERSION EXPECTED_FILE_LIST [endurecido|sin-endurecer] SOURCE_DIR
# The last argument says whether the build has Debian's hardening flags; the sanitizer and fuzz
# builds go without them, so their package is not held to those two tags.
set -euo pipefail
build=$1
version=$2
expected=$3
endurecido=${4:-endurecido}
source=${5:-$(dirname "$0")/../..}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log" >&2
    exit 1
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# scripts/build-deb builds only some targets of a fresh clone's tree: every file the package
# installs from the build tree must be made by one of them
ninja_outputs() {
    ninja -C "$build" -t query "$1" 2>/dev/null | awk '/^  outputs:/ {o = 1; next} o && /^    / {print $1}'
}
made_by() { # file target...
    local todo=("$1") seen=" " node t
    shift
    while [ ${#todo[@]} -gt 0 ]; do
        node=${todo[0]}
        todo=("${todo[@]:1}")
        for t in "$@"; do
            [ "$node" = "$t" ] && return 0
        done
        case $seen in *" $node "*) continue ;; esac
        seen+="$node "
        mapfile -t -O ${#todo[@]} todo < <(ninja_outputs "$node")
    done
    return 1
}
read -r -a deb_targets <<<"$(sed -n 's/^cmake --build "\$build" --target //p' "$source/scripts/build-deb")"
[ ${#deb_targets[@]} -gt 0 ] || fail "scripts/build-deb names no targets"
build_abs=$(cd "$build" && pwd)
for f in $(grep -ho "\"$build_abs/[^\"]*\"" $(find "$build" -name cmake_install.cmake) | tr -d '"' |
    grep -v 'cmake_install.cmake$\|CMAKE_INSTALL_MANIFEST' | sort -u); do
    made_by "${f#"$build_abs"/}" "${deb_targets[@]}" ||
        fail "scripts/build-deb builds ${deb_targets[*]}, which do not make ${f#"$build_abs"/}"
done

debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, got: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = resultados ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# the package names alone, one per line, alternatives included
depended=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/^ *//; s/ *$//' | sort -u)
depends_on() { grep -qFx -- "$1" <<<"$depended"; }

# every library the program needs is provided by a package it depends on
mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
program="$out/root/usr/bin/resultados"
for lib in $(readelf -d "$program" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
    owners=$(dpkg -S "*/$lib" 2>/dev/null | sed 's/:.*//; s/, /\n/g' | sort -u) ||
        fail "no installed package holds $lib"
    found=no
    for pkg in $owners; do
        if depends_on "$pkg"; then
            found=yes
        fi
    done
    [ $found = yes ] || fail "$lib (from $(echo $owners)) is not covered by Depends"
done
depends_on fonts-liberation2 || fail "Depends lacks fonts-liberation2"
# opened at the first Excel save rather than linked, so the loop above cannot see it
depends_on libxlsxwriter4 || fail "Depends lacks libxlsxwriter4"
# the C library: the newest symbol version the program needs, and packed relative relocations
# (GLIBC_ABI_DT_RELR), which need the loader of glibc 2.36 and which dpkg-shlibdeps does not count
needed=$(readelf -V "$program" | grep -o 'GLIBC_[0-9][0-9.]*\|GLIBC_ABI_DT_RELR' |
    sed 's/GLIBC_ABI_DT_RELR/GLIBC_2.36/; s/GLIBC_//' | sort -uV | tail -n 1)
declared=$(tr ',' '\n' <<<"$depends" | sed -n 's/^ *libc6 (>= \([0-9.]*\)).*/\1/p' | sort -V | tail -n 1)
[ -n "$declared" ] && dpkg --compare-versions "$declared" ge "$needed" ||
    fail "Depends declares libc6 (>= ${declared:-nothing}), the program needs glibc $needed"
if grep -q -- '-dev$' <<<"$depended"; then
    fail "Depends names a development package"
fi

# installable on a clean system: with an empty package database, apt resolves every dependency
# from the distribution's archive (this needs its package lists, which install-deps fetches)
if grep -q 'Candidate: [0-9]' <<<"$(apt-cache policy libc6)"; then
    apt-get install --simulate --no-install-recommends -o Dir::State::status=/dev/null \
        "$deb" >"$out/apt.log" 2>&1 || {
        cat "$out/apt.log" >&2
        fail "apt cannot install the package on a clean system"
    }
    grep -q '^Inst resultados ' "$out/apt.log" || fail "apt would not install resultados"
    echo "clean install resolves: $(grep -c '^Inst ' "$out/apt.log") packages"
else
    echo "SKIP clean-install resolution: no apt package lists on this machine"
fi

# contents: the install tree under /usr, owned by root, nothing writable by others
listing=$(dpkg-deb -c "$deb")
if ! diff -u "$expected" <(awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' <<<"$listing" |
    LC_ALL=C sort); then
    fail "package contents differ from $expected (- expected, + packaged)"
fi
awk '$2 != "root/root" {print; bad=1} END {exit bad}' <<<"$listing" || fail "files not owned by root"
awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" || $1 ~ /^-/ && $1 !~ /^-rw[-x]r-[-x]r-[-x]$/ {print; bad=1}
     END {exit bad}' <<<"$listing" || fail "unexpected permissions"
grep -qE '^-rwxr-xr-x .* \./usr/bin/resultados$' <<<"$listing" || fail "program not executable"
file -b "$program" | grep -q ', stripped' || fail "program not stripped: $(file -b "$program")"

# Debian's checks, pedantic ones included: every tag is a fault unless the package's
# overrides explain it (hardening flags, copyright, changelog and manual page among them)
sin_tags=()
if [ "$endurecido" != endurecido ]; then
    sin_tags=(--suppress-tags hardening-no-bindnow,hardening-no-fortify-functions)
fi
lintian --pedantic -I --fail-on error,warning,info,pedantic "${sin_tags[@]}" "$deb" \
    >"$out/lintian.log" 2>&1 || {
    cat "$out/lintian.log" >&2
    fail "lintian reports the tags above"
}
echo "lintian: no tags"

# the packaged program opens its windows on an X server and keeps running until stopped, and
# writes nothing, in its home or elsewhere. It runs with no session bus, as root in CI does: a
# D-Bus autolaunch (dbus-launch through the X display) would write ~/.dbus and a runtime folder. Outside a login session (no XDG_RUNTIME_DIR) Qt
# makes a runtime folder in TMPDIR on the first start unless the system has one for the user;
# a second start finds that folder and says nothing about it.
# In a sanitizer build, strict string checks are off for it: libxkbcommon-x11 hands strndup
# length-bounded atom names, which those checks take for overreads.
asan_options=${ASAN_OPTIONS:+$ASAN_OPTIONS:strict_string_checks=0}
mkdir "$out/home" "$out/tmp"
start() {
    local status=0
    xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1024x768x24" env -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS HOME="$out/home" \
        TMPDIR="$out/tmp" QT_QPA_PLATFORM=xcb ASAN_OPTIONS="$asan_options" \
        timeout 5 "$program" >"$out/run$1.log" 2>&1 || status=$?
    [ $status -eq 124 ] || {
        cat "$out/run$1.log" >&2
        fail "the packaged program ended with status $status instead of running"
    }
}
start 1
start 2
written=$(cd "$out" && find home tmp -mindepth 1 | LC_ALL=C sort)
case $written in
"" | "tmp/runtime-$(id -un)") ;;
*) fail "the program wrote: $(echo $written)" ;;
esac
if grep -q XDG_RUNTIME_DIR "$out/run2.log"; then
    cat "$out/run2.log" >&2
    fail "a second start still warns about XDG_RUNTIME_DIR"
fi
echo "package OK: ${deb##*/}"
