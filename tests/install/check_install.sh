#!/usr/bin/env bash
# Checks of the installation: check_install.sh <case> <source dir> <build dir>
# Each case works in a folder of its own and leaves nothing behind.
set -euo pipefail

case_name=$1
source_dir=$2
build_dir=$3
app_id=org.example.taluv
skip=77

scratch=$(mktemp -d)
trap 'rm -rf -- "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed" >&2; exit $skip; }
}

stage() { # installs the build into $scratch/stage with the prefix /usr
    DESTDIR="$scratch/stage" cmake --install "$build_dir" --prefix /usr >/dev/null
}

same() { # same bytes
    cmp -s -- "$1" "$2" || fail "$2 differs from $1"
}

case $case_name in
desktop_file)
    need desktop-file-validate
    desktop-file-validate "$source_dir/packaging/$app_id.desktop"
    ;;

metainfo)
    need appstreamcli
    appstreamcli validate --no-net --pedantic "$build_dir/packaging/$app_id.metainfo.xml"
    ;;

staging)
    stage
    root=$scratch/stage/usr
    for file in bin/taluv libexec/taluv/taluv; do
        [ -x "$root/$file" ] || fail "$file is missing or not executable"
    done
    for name in Solids.txt Fluids.txt Tools.rel; do
        same "$source_dir/data/$name" "$root/share/taluv/$name"
    done
    same "$build_dir/generated/Taluv.pdf" "$root/share/taluv/Taluv.pdf"
    same "$build_dir/generated/Im/Taluv.ico" "$root/share/taluv/Im/Taluv.ico"
    same "$source_dir/packaging/$app_id.desktop" "$root/share/applications/$app_id.desktop"
    [ -f "$root/share/metainfo/$app_id.metainfo.xml" ] || fail "the metainfo file is missing"
    same "$source_dir/resources/app/taluv.svg" "$root/share/icons/hicolor/scalable/apps/$app_id.svg"
    file_type=$(head -c 8 "$root/share/icons/hicolor/32x32/apps/$app_id.png" | od -An -tx1 | tr -d ' \n')
    [ "$file_type" = 89504e470d0a1a0a ] || fail "the 32x32 icon is not a PNG"
    # Nothing else is installed.
    found=$(cd "$scratch/stage" && find . -type f | sort | tr '\n' ' ')
    expected="./usr/bin/taluv ./usr/libexec/taluv/taluv ./usr/share/applications/$app_id.desktop"
    expected+=" ./usr/share/icons/hicolor/32x32/apps/$app_id.png"
    expected+=" ./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    expected+=" ./usr/share/metainfo/$app_id.metainfo.xml ./usr/share/taluv/Fluids.txt"
    expected+=" ./usr/share/taluv/Im/Taluv.ico ./usr/share/taluv/Solids.txt"
    expected+=" ./usr/share/taluv/Taluv.pdf ./usr/share/taluv/Tools.rel "
    [ "$found" = "$expected" ] || fail "installed files: $found"
    ;;

launcher)
    stage
    root=$scratch/stage/usr
    samples=$root/share/taluv
    # A stub in place of the program records where it runs and what it receives.
    record=$scratch/record
    printf '#!/bin/sh\n{ pwd; echo "$TALUV_CALLER_DIR"; for a in "$@"; do printf "[%%s]" "$a"; done; echo; } > "%s"\n' \
        "$record" >"$root/libexec/taluv/taluv"
    run() { env -u XDG_DATA_HOME "$@" "$root/bin/taluv" cat "two words"; }

    # First start: the working folder is made and seeded, the arguments reach the program.
    home=$scratch/home
    mkdir -p "$home"
    HOME=$home run
    work=$home/.local/share/taluv
    [ "$(head -n 1 "$record")" = "$work" ] || fail "the program ran in $(head -n 1 "$record")"
    [ "$(tail -n 1 "$record")" = "[cat][two words]" ] || fail "arguments: $(tail -n 1 "$record")"
    for name in Solids.txt Fluids.txt Tools.rel Taluv.pdf Im/Taluv.ico; do
        same "$samples/$name" "$work/$name"
    done

    # Later starts keep the user's tables and refresh the program's own files.
    printf 'Madera\r\n0.6\r\n' >"$work/Solids.txt"
    rm "$work/Fluids.txt"
    printf 'old help' >"$work/Taluv.pdf"
    printf 'old picture' >"$work/Im/Taluv.ico"
    mkdir -p "$work/Prbls" && printf 'mine' >"$work/Prbls/tema1"
    HOME=$home run
    [ "$(cat "$work/Solids.txt")" = "$(printf 'Madera\r\n0.6\r\n')" ] || fail "Solids.txt was overwritten"
    [ "$(cat "$work/Prbls/tema1")" = mine ] || fail "a problem file was touched"
    same "$samples/Fluids.txt" "$work/Fluids.txt"
    same "$samples/Taluv.pdf" "$work/Taluv.pdf"
    same "$samples/Im/Taluv.ico" "$work/Im/Taluv.ico"

    # A link at a name is never written through: the user's table behind it stays, and the
    # refreshed help replaces the link itself.
    outside=$scratch/outside
    printf 'keep' >"$outside"
    rm "$work/Tools.rel" "$work/Taluv.pdf"
    ln -s "$outside" "$work/Tools.rel"
    ln -s "$outside" "$work/Taluv.pdf"
    HOME=$home run
    [ "$(cat "$outside")" = keep ] || fail "a file outside the working folder was written"
    [ -L "$work/Tools.rel" ] || fail "the user's Tools.rel link was replaced"
    [ ! -L "$work/Taluv.pdf" ] && same "$samples/Taluv.pdf" "$work/Taluv.pdf"

    # XDG_DATA_HOME chooses the base when it is an absolute path, and is ignored otherwise.
    XDG_DATA_HOME=$scratch/data HOME=$home "$root/bin/taluv"
    [ "$(head -n 1 "$record")" = "$scratch/data/taluv" ] || fail "XDG_DATA_HOME was not followed"
    (cd "$scratch" && XDG_DATA_HOME=relative HOME=$home "$root/bin/taluv")
    [ "$(head -n 1 "$record")" = "$work" ] || fail "a relative XDG_DATA_HOME was followed"
    [ "$(sed -n 2p "$record")" = "$scratch" ] || fail "the caller's folder was not passed on"

    # Started through a link elsewhere, it still finds its installation.
    ln -s "$root/bin/taluv" "$scratch/taluv-link"
    env -u XDG_DATA_HOME HOME=$home "$scratch/taluv-link" engl
    [ "$(tail -n 1 "$record")" = "[engl]" ] || fail "started through a link: $(tail -n 1 "$record")"

    # Without HOME and XDG_DATA_HOME there is no working folder: a message, not a start.
    rm "$record"
    if env -u XDG_DATA_HOME -u HOME "$root/bin/taluv" 2>"$scratch/err"; then
        fail "started without a working folder"
    fi
    [ ! -e "$record" ] || fail "the program was started without a working folder"
    grep -q 'no working folder' "$scratch/err" || fail "no message without a working folder"
    ;;

deb)
    need dpkg-deb
    (cd "$build_dir" && cpack -G DEB -B "$scratch/deb" >/dev/null)
    deb=$(ls "$scratch"/deb/taluv_*.deb)
    contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
    for file in ./usr/bin/taluv ./usr/libexec/taluv/taluv ./usr/share/taluv/Solids.txt \
        ./usr/share/taluv/Fluids.txt ./usr/share/taluv/Tools.rel ./usr/share/taluv/Taluv.pdf \
        ./usr/share/taluv/Im/Taluv.ico ./usr/share/applications/$app_id.desktop \
        ./usr/share/metainfo/$app_id.metainfo.xml \
        ./usr/share/icons/hicolor/scalable/apps/$app_id.svg; do
        grep -qxF "$file" <<<"$contents" || fail "$file is not in the package"
    done
    [ "$(dpkg-deb -f "$deb" Package)" = taluv ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Version)" = 1.0 ] || fail "package version"
    dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no dependency on the toolkit"
    dpkg-deb -f "$deb" Maintainer | grep -q '@' || fail "no maintainer's address"
    ;;

help_document)
    need pdftotext
    pdf=$build_dir/generated/Taluv.pdf
    [ "$(head -c 5 "$pdf")" = "%PDF-" ] || fail "Taluv.pdf is not a PDF"
    text=$(pdftotext -enc UTF-8 "$pdf" -)
    for heading in "Para qué sirve" "La ventana principal" "Teoría y fórmulas" \
        "Principio de Arquímedes" "Inmersión total" "Inmersión parcial" "Problemas" \
        "Tablas de densidades" "Utilidades" "Archivos y formatos" "Solids.txt" "Tools.rel" \
        "Prbls" "E = Vs · Df · g"; do
        grep -qiF -- "$heading" <<<"$text" || fail "the help has no \"$heading\""
    done
    pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
    [ "$pages" -ge 4 ] || fail "the help has $pages pages"
    ;;

*)
    fail "unknown case $case_name"
    ;;
esac
echo "ok: $case_name"
