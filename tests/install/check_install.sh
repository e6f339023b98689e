#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Los autores de TALUV
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks of the installation: check_install.sh <case> <source dir> <build dir>
# Each case works in a folder of its own and leaves nothing behind.
set -euo pipefail

case_name=$1
source_dir=$2
build_dir=$3
skip=77
# The build's settings, as its cache holds them.
setting() { sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"; }
app_id=$(setting TALUV_APP_ID)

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

no_made_up_addresses() { # no file under the folder, compressed or not, names example.org
    local file
    while IFS= read -r -d '' file; do
        case $file in
        *.gz) zcat -- "$file" | grep -qa 'example\.org' && fail "$file names example.org" ;;
        *) grep -qa 'example\.org' -- "$file" && fail "$file names example.org" ;;
        esac
    done < <(find "$1" -type f -print0)
    if command -v pdftotext >/dev/null; then
        for file in $(find "$1" -name '*.pdf'); do
            pdftotext "$file" - | grep -q 'example\.org' && fail "$file names example.org"
        done
    fi
    return 0
}

clean_search_paths() { # every ELF file under the folder searches only $ORIGIN-relative or absolute paths
    local file paths entry found=0
    while IFS= read -r -d '' file; do
        [ "$(head -c 4 -- "$file" | od -An -tx1 | tr -d ' \n')" = 7f454c46 ] || continue
        found=$((found + 1))
        paths=$(LC_ALL=C readelf -d "$file" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
        [ -n "$paths" ] || continue
        # An empty entry anywhere (leading, trailing or doubled colon) is the current folder.
        case ":$paths:" in *::*) fail "$file searches the current folder: [$paths]" ;; esac
        IFS=: read -ra entries <<<"$paths"
        for entry in "${entries[@]}"; do
            case $entry in
            '$ORIGIN' | '$ORIGIN/'* | /*) ;;
            *) fail "$file searches a relative folder: [$paths]" ;;
            esac
        done
    done < <(find "$1" -name CMakeFiles -prune -o -type f \( -perm -u+x -o -name '*.so*' \) -print0)
    [ "$found" -gt 0 ] || fail "no program under $1"
}

gzip_9n() { # compressed at the highest level, with no name and no time inside
    local header
    header=$(head -c 10 -- "$1" | od -An -tx1 | tr -d ' \n')
    # ID 1f8b, method 08, no flags (no name), time 0, extra flags 02 (slowest, best).
    [ "${header:0:18}" = 1f8b08000000000002 ] || fail "$1 is not compressed with gzip -9n: $header"
}

case $case_name in
desktop_file)
    need desktop-file-validate
    entry=$build_dir/packaging/$app_id.desktop
    # Warnings count too (two main categories would list the program twice).
    out=$(desktop-file-validate "$entry" 2>&1) || fail "$out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
    grep -qx "Icon=$app_id" "$entry" || fail "the entry's icon is not $app_id"
    ;;

metainfo)
    need appstreamcli
    appstreamcli validate --no-net --pedantic "$build_dir/packaging/$app_id.metainfo.xml"
    ;;

contact_settings)
    # The settings reach the desktop entry, the metainfo and the help's source; an empty one
    # leaves its line out, and a value is written as text, never as markup.
    texts() { # <folder> <author> <mail> <web>
        cmake -DTALUV_SOURCE_DIR="$source_dir" -DTALUV_TEXTS_DIR="$1" -DTALUV_APP_ID=cat.escola.taluv \
            -DTALUV_VERSION=1.0 -DTALUV_AUTHOR="$2" -DTALUV_MAIL="$3" -DTALUV_WEB="$4" \
            -P "$source_dir/cmake/contact_texts.cmake"
    }
    texts "$scratch/all" "Ana & Pau <Escola>" ana@escola.cat https://escola.cat/taluv
    meta=$scratch/all/cat.escola.taluv.metainfo.xml
    help=$scratch/all/taluv_help.html
    grep -qF '<id>cat.escola.taluv</id>' "$meta" || fail "the ID is not in the metainfo"
    grep -qF '<launchable type="desktop-id">cat.escola.taluv.desktop</launchable>' "$meta" ||
        fail "the metainfo launches another entry"
    grep -qx 'Icon=cat.escola.taluv' "$scratch/all/cat.escola.taluv.desktop" || fail "entry's icon"
    grep -qF '<developer_name>Ana &amp; Pau &lt;Escola&gt;</developer_name>' "$meta" ||
        fail "the author is not in the metainfo"
    grep -qF '<url type="homepage">https://escola.cat/taluv</url>' "$meta" || fail "no homepage"
    grep -qF 'Autor: Ana &amp; Pau &lt;Escola&gt;' "$help" || fail "no author line in the help"
    grep -qF 'Correo: <a href="mailto:ana@escola.cat">' "$help" || fail "no mail line in the help"
    grep -qF 'Web: <a href="https://escola.cat/taluv">' "$help" || fail "no web line in the help"
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate --no-net --pedantic "$meta" >/dev/null ||
            fail "the metainfo with every setting does not validate"
    fi

    texts "$scratch/mail" "" ana@escola.cat ""
    grep -qF 'Correo: ' "$scratch/mail/taluv_help.html" || fail "the mail line went"
    ! grep -qE 'Autor: |Web: ' "$scratch/mail/taluv_help.html" || fail "an empty line shows"
    ! grep -qE '<url|<developer_name' "$scratch/mail/cat.escola.taluv.metainfo.xml" ||
        fail "empty settings are in the metainfo"

    texts "$scratch/none" "" "" ""
    ! grep -qE 'Autor: |Correo: |Web: |@TALUV' "$scratch/none/taluv_help.html" ||
        fail "the help without settings shows a contact line"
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
    same "$build_dir/packaging/$app_id.desktop" "$root/share/applications/$app_id.desktop"
    [ -f "$root/share/metainfo/$app_id.metainfo.xml" ] || fail "the metainfo file is missing"
    same "$source_dir/resources/app/taluv.svg" "$root/share/icons/hicolor/scalable/apps/$app_id.svg"
    file_type=$(head -c 8 "$root/share/icons/hicolor/32x32/apps/$app_id.png" | od -An -tx1 | tr -d ' \n')
    [ "$file_type" = 89504e470d0a1a0a ] || fail "the 32x32 icon is not a PNG"
    # The laboratory's graph and the printing lie beside the program as modules of the toolkit:
    # the program itself does not need Qt Charts (nor the OpenGL it brings) or Qt Print
    # Support, which its start would map.
    needed() { LC_ALL=C readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
    ! needed "$root/libexec/taluv/taluv" | grep -qE 'Charts|OpenGL|PrintSupport' ||
        fail "the program needs: $(needed "$root/libexec/taluv/taluv" | tr '\n' ' ')"
    for module in taluv_lab_graph:Charts taluv_printing:PrintSupport; do
        file=$root/libexec/taluv/${module%%:*}.so
        [ -f "$file" ] || fail "${module%%:*}.so is missing"
        needed "$file" | grep -q "${module#*:}" || fail "${module%%:*}.so does not need ${module#*:}"
        LC_ALL=C nm -D --defined-only "$file" | grep -q ' qt_plugin_instance$' ||
            fail "${module%%:*}.so is not a plugin of the toolkit"
    done
    clean_search_paths "$scratch/stage"
    # Nothing else is installed.
    found=$(cd "$scratch/stage" && find . -type f | sort | tr '\n' ' ')
    expected="./usr/bin/taluv ./usr/libexec/taluv/taluv ./usr/libexec/taluv/taluv_lab_graph.so"
    expected+=" ./usr/libexec/taluv/taluv_printing.so"
    expected+=" ./usr/share/applications/$app_id.desktop"
    expected+=" ./usr/share/doc/taluv/copyright"
    expected+=" ./usr/share/icons/hicolor/32x32/apps/$app_id.png"
    expected+=" ./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    expected+=" ./usr/share/man/man1/taluv.1.gz"
    expected+=" ./usr/share/metainfo/$app_id.metainfo.xml ./usr/share/taluv/Fluids.txt"
    expected+=" ./usr/share/taluv/Im/Taluv.ico ./usr/share/taluv/Solids.txt"
    expected+=" ./usr/share/taluv/Taluv.pdf ./usr/share/taluv/Tools.rel "
    [ "$found" = "$expected" ] || fail "installed files: $found"
    # With the build's settings empty (the default), no contact line is made up.
    if [ -z "$(setting TALUV_AUTHOR)$(setting TALUV_MAIL)$(setting TALUV_WEB)" ]; then
        no_made_up_addresses "$scratch/stage"
        ! grep -qE '<url|<developer_name' "$root/share/metainfo/$app_id.metainfo.xml" ||
            fail "empty settings are in the metainfo"
    fi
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
    # Without a maintainer there is no package, and one line says why.
    if (cd "$build_dir" && cpack -G DEB -B "$scratch/none" -D CPACK_DEBIAN_PACKAGE_MAINTAINER= \
        >"$scratch/out" 2>&1); then
        fail "a package was built without a maintainer"
    fi
    grep -q 'taluv: the package needs TALUV_MAINTAINER="Name <mail>"' "$scratch/out" ||
        fail "no clear message without a maintainer: $(cat "$scratch/out")"
    [ -z "$(find "$scratch/none" -name '*.deb' 2>/dev/null)" ] || fail "a package was left behind"

    maintainer="Ana Puig <ana.puig@escola.invalid>"
    (cd "$build_dir" && cpack -G DEB -B "$scratch/deb" \
        -D CPACK_DEBIAN_PACKAGE_MAINTAINER="$maintainer" >/dev/null)
    deb=$(ls "$scratch"/deb/taluv_*.deb)
    contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
    for file in ./usr/bin/taluv ./usr/libexec/taluv/taluv ./usr/share/taluv/Solids.txt \
        ./usr/share/taluv/Fluids.txt ./usr/share/taluv/Tools.rel ./usr/share/taluv/Taluv.pdf \
        ./usr/share/taluv/Im/Taluv.ico ./usr/share/applications/$app_id.desktop \
        ./usr/share/metainfo/$app_id.metainfo.xml \
        ./usr/share/icons/hicolor/scalable/apps/$app_id.svg \
        ./usr/share/icons/hicolor/32x32/apps/$app_id.png ./usr/share/man/man1/taluv.1.gz \
        ./usr/share/doc/taluv/copyright ./usr/share/doc/taluv/changelog.gz; do
        grep -qxF "$file" <<<"$contents" || fail "$file is not in the package"
    done
    field() { dpkg-deb -f "$deb" "$1"; }
    [ "$(field Package)" = taluv ] || fail "package name"
    [ "$(field Version)" = 1.0 ] || fail "package version"
    [ "$(field Section)" = education ] || fail "section $(field Section)"
    [ "$(field Maintainer)" = "$maintainer" ] || fail "maintainer $(field Maintainer)"
    # The libraries as the binary needs them, and what it uses without linking it.
    depends=$(field Depends)
    names=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
    for package in libc6 libstdc++6 libicu72 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6charts6 \
        fonts-dejavu-core fonts-dejavu-extra qt6-translations-l10n; do
        grep -qxF "$package" <<<"$names" || fail "no dependency on $package: $depends"
    done
    [ "$(field Recommends)" = xdg-utils ] || fail "Recommends: $(field Recommends)"
    web=$(setting TALUV_WEB)
    [ "$(field Homepage)" = "$web" ] || fail "Homepage: $(field Homepage), the setting: $web"

    mkdir "$scratch/tree"
    dpkg-deb -x "$deb" "$scratch/tree"
    doc=$scratch/tree/usr/share/doc/taluv
    gzip_9n "$doc/changelog.gz"
    gzip_9n "$scratch/tree/usr/share/man/man1/taluv.1.gz"
    zcat "$doc/changelog.gz" | head -n 1 | grep -q '^taluv (1.0) ' || fail "changelog's first line"
    zcat "$doc/changelog.gz" | grep -qF -- " -- $maintainer  " || fail "changelog not signed"
    # Stripped: no symbol table left in the program.
    if readelf -S "$scratch/tree/usr/libexec/taluv/taluv" | grep -qE '\.symtab|\.debug_'; then
        fail "the packaged program is not stripped"
    fi
    if [ -z "$(setting TALUV_AUTHOR)$(setting TALUV_MAIL)$web" ]; then
        no_made_up_addresses "$scratch/tree"
    fi
    if command -v lintian >/dev/null; then
        lintian --fail-on error,warning "$deb" 2>&1 | grep -v 'running with root privileges' |
            tee "$scratch/lintian" >&2 || true
        ! grep -qE '^[EW]: ' "$scratch/lintian" || fail "lintian: $(cat "$scratch/lintian")"
    else
        echo "lintian is not installed: the package's policy checks were skipped" >&2
    fi
    ;;

search_path)
    program=$4
    planted=$5
    clean_search_paths "$build_dir"
    # The working folder holds a library under every name the program needs.
    work=$scratch/work
    mkdir -p "$work"
    cp "$source_dir/data/Solids.txt" "$source_dir/data/Fluids.txt" "$work/"
    needed=$(LC_ALL=C readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    [ -n "$needed" ] || fail "$program needs no library"
    for name in $needed; do
        cp "$planted" "$work/$name"
    done
    cd "$work"
    out=$(env -u LD_LIBRARY_PATH -u LD_PRELOAD "$program" --version 2>&1) ||
        fail "--version among planted libraries: $out"
    [ "$out" = "TALUV 1.0" ] || fail "--version among planted libraries printed: $out"
    out=$(env -u LD_LIBRARY_PATH -u LD_PRELOAD "$program" --hoja 1 --semilla 7 --salida h.pdf 2>&1) ||
        fail "--hoja among planted libraries: $out"
    [ -s h.pdf ] || fail "--hoja among planted libraries wrote no sheet"
    [ ! -e planted-library-ran ] || fail "a library planted in the working folder ran"
    cd /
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
    # What the sketch does with the mouse and the keys, the forces' scale, the keyboard and the
    # screen readers.
    for words in "arrastrar el sólido" "Re Pág" "Av Pág" "Inicio (Home)" "Fin (End)" \
        "barra espaciadora" "misma escala" "600 twips" "Teclado y lectores de pantalla" \
        "Mayús+Tab" "lector de pantalla" "TALUV: ayuda" "Índice" \
        "GNU General Public License" "GPL-3.0-or-later" "Ctrl++" "Ctrl+0" "F11"; do
        grep -qiF -- "$words" <<<"$text" || fail "the help has no \"$words\""
    done
    # Its example of a density table is the sample table's own pair of lines.
    ! grep -qF "7.86" <<<"$text" || fail "the help gives 7.86"
    example=$(grep -oE '«Hierro» y «[0-9.]+»' <<<"$text" | grep -oE '[0-9.]+') ||
        fail "the help has no example of the density table"
    iconv -f WINDOWS-1252 -t UTF-8 "$source_dir/data/Solids.txt" | tr -d '\r' |
        grep -A1 -x Hierro | tail -n 1 | grep -qxF "$example" ||
        fail "Hierro $example is not the sample table's"
    pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
    [ "$pages" -ge 4 ] || fail "the help has $pages pages"
    ;;

*)
    fail "unknown case $case_name"
    ;;
esac
echo "ok: $case_name"
