#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Checks an installed Tallix under PREFIX (a "cmake --install" tree, or /usr of an unpacked Debian
# package), each file with the tool that knows its kind: the programs answer --version and --help, the
# launcher passes desktop-file-validate, the AppStream metadata appstreamcli, the MIME type xmllint and
# update-mime-database, the icons are PNG pictures of their folder's size and well-formed SVG, the
# manual pages render without a warning and name every option the programs list, the bash completion
# completes those options, and every file that names a version names the same one.
# Usage: check-installation.sh PREFIX. Sourced helpers: fail, finish (from tests/e2e/profile.sh).
set -uo pipefail
prefix=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/../e2e/profile.sh"
share=$prefix/share

need() {
    command -v "$1" >/dev/null || {
        echo "FAIL: $1 is missing (scripts/packages.sh installs it)" >&2
        exit 1
    }
}
for tool in desktop-file-validate appstreamcli xmllint update-mime-database man lexgrog dpkg-parsechangelog; do
    need "$tool"
done

echo "the programs are there and answer --version and --help"
for file in bin/tallix bin/tallix-cli; do
    [ -x "$prefix/$file" ] || fail "$file is missing or not executable"
done
version_line=$("$prefix/bin/tallix" --version) || fail "tallix --version ended with $?"
version=${version_line#Tallix }
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "tallix --version printed '$version_line'"
cli_version=$("$prefix/bin/tallix-cli" --version) || fail "tallix-cli --version ended with $?"
[ "$cli_version" = "tallix-cli $version" ] || fail "tallix-cli --version printed '$cli_version', not version $version"
help=$("$prefix/bin/tallix" --help) || fail "tallix --help ended with $?"
cli_help=$("$prefix/bin/tallix-cli" --help) || fail "tallix-cli --help ended with $?"
# The options each program lists: "-tray=0", "-installadmin" ... and "--decimals", "--csv-no-bom" ...
mapfile -t options < <(grep -oE '^  (-[a-z=0-9]+(, )?)+' <<<"$help" | grep -oE -- '-[a-z=0-9]+' | sort -u)
mapfile -t cli_options < <(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' <<<"$cli_help" | grep -oE -- '--?[a-z][a-z-]*' | sort -u)
[ ${#options[@]} -ge 10 ] || fail "tallix --help lists only ${#options[@]} options"
[ ${#cli_options[@]} -ge 20 ] || fail "tallix-cli --help lists only ${#cli_options[@]} options"

echo "the launcher validates and starts tallix from the PATH"
launcher=$share/applications/tallix.desktop
if [ -f "$launcher" ]; then
    report=$(desktop-file-validate "$launcher" 2>&1) || fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
    grep -qx 'Exec=tallix %f' "$launcher" || fail "the launcher does not run 'tallix %f'"
    grep -qx 'Icon=tallix' "$launcher" || fail "the launcher's icon is not 'tallix'"
    grep -qx 'MimeType=application/x-tallix;' "$launcher" || fail "the launcher does not open application/x-tallix"
    ! grep -q '^X-Tallix-Registered' "$launcher" || fail "the installed launcher is marked as registered by -installadmin"
else
    fail "share/applications/tallix.desktop is missing"
fi

echo "the MIME type is well-formed and the desktop's database takes it"
mime=$share/mime/packages/tallix.xml
if [ -f "$mime" ]; then
    report=$(xmllint --noout "$mime" 2>&1) || fail "xmllint $mime: $report"
    mkdir -p "$work/mime/packages"
    cp "$mime" "$work/mime/packages/"
    report=$(XDG_DATA_HOME=$work XDG_DATA_DIRS=/usr/share update-mime-database "$work/mime" 2>&1) || fail "update-mime-database: $report"
    [ -z "$report" ] || fail "update-mime-database: $report"
    grep -q 'pattern="\*\.tlx"' "$work/mime/application/x-tallix.xml" 2>/dev/null ||
        fail "update-mime-database made no type application/x-tallix for *.tlx"
else
    fail "share/mime/packages/tallix.xml is missing"
fi

echo "the icons are pictures of their folder's size"
for context in apps/tallix mimetypes/application-x-tallix; do
    for size in 16 22 24 32 48 64 128 256; do
        png=$share/icons/hicolor/${size}x$size/$context.png
        if [ ! -f "$png" ]; then
            fail "icons/hicolor/${size}x$size/$context.png is missing"
            continue
        fi
        # A PNG file: its signature, then the IHDR chunk with width and height as 32-bit numbers.
        read -r -a head < <(od -An -v -tu1 -N24 "$png" | tr -s ' \n' ' ')
        [ "${head[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || fail "$png is not a PNG file"
        width=$(((head[16] << 24) + (head[17] << 16) + (head[18] << 8) + head[19]))
        height=$(((head[20] << 24) + (head[21] << 16) + (head[22] << 8) + head[23]))
        [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x$height"
    done
    svg=$share/icons/hicolor/scalable/$context.svg
    if [ -f "$svg" ]; then
        report=$(xmllint --noout "$svg" 2>&1) || fail "xmllint $svg: $report"
        grep -q '<svg' "$svg" || fail "$svg holds no <svg> element"
    else
        fail "icons/hicolor/scalable/$context.svg is missing"
    fi
done

echo "the AppStream metadata validates and describes this version"
mapfile -t metainfo < <(find "$share/metainfo" -name '*.metainfo.xml' 2>/dev/null)
if [ ${#metainfo[@]} -eq 1 ]; then
    report=$(appstreamcli validate --no-net "${metainfo[0]}" 2>&1) || fail "appstreamcli validate: $report"
    # With the launcher and icons it names, as a software centre reads them.
    report=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) || fail "appstreamcli validate-tree: $report"
    id=$(xmllint --xpath 'string(/component/id)' "${metainfo[0]}")
    [ "$(basename "${metainfo[0]}")" = "$id.metainfo.xml" ] || fail "the metadata of $id is named $(basename "${metainfo[0]}")"
    [ "$(xmllint --xpath 'string(/component/launchable[@type="desktop-id"])' "${metainfo[0]}")" = tallix.desktop ] ||
        fail "the metadata does not launch tallix.desktop"
    release=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "${metainfo[0]}")
    [ "$release" = "$version" ] || fail "the metadata's latest release is '$release', not $version"
    shots=$(xmllint --xpath 'count(/component/screenshots/screenshot/image)' "${metainfo[0]}")
    [ "$shots" -ge 1 ] || fail "the metadata shows no screenshot"
    [ "$(xmllint --xpath 'count(/component/content_rating)' "${metainfo[0]}")" = 1 ] ||
        fail "the metadata has no content rating"
else
    fail "share/metainfo should hold one .metainfo.xml, not ${#metainfo[@]}"
fi

echo "the manual pages render without a warning and name every option"
check_manual() { # page (tallix or tallix-cli), options...
    local page=$share/man/man1/$1.1.gz
    shift
    if [ ! -f "$page" ]; then
        fail "man/man1/$(basename "$page") is missing"
        return
    fi
    local report text option
    # As Debian's lintian renders them: every groff warning on, UTF-8, 80 columns.
    report=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$report" ] || fail "man $page: $report"
    lexgrog "$page" >/dev/null || fail "lexgrog finds no NAME section in $page"
    text=$(LC_ALL=C MANWIDTH=200 man -l "$page" 2>/dev/null)
    grep -q "Tallix $version" <<<"$text" || fail "$page is not of version $version"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' EXAMPLES; do
        grep -qx "$section" <<<"$text" || fail "$page has no section $section"
    done
    for option in "$@"; do
        grep -qe "$option\b" <<<"$text" || fail "$page does not describe $option"
    done
}
check_manual tallix "${options[@]}"
check_manual tallix-cli "${cli_options[@]}"
grep -q '^FILES$' <<<"$(LC_ALL=C man -l "$share/man/man1/tallix.1.gz" 2>/dev/null)" || fail "tallix(1) has no FILES"
grep -q '^ENVIRONMENT$' <<<"$(LC_ALL=C man -l "$share/man/man1/tallix.1.gz" 2>/dev/null)" ||
    fail "tallix(1) has no ENVIRONMENT"

echo "the bash completion is valid bash and completes every option of tallix-cli"
completion=$share/bash-completion/completions/tallix-cli
if [ -f "$completion" ]; then
    bash -n "$completion" || fail "$completion is not valid bash"
    if [ -f /usr/share/bash-completion/bash_completion ]; then
        # What bash offers after the words typed so far, sorted, on one line.
        complete_words() {
            bash -c '
                source /usr/share/bash-completion/bash_completion
                source "$1"
                COMP_LINE=$2 COMP_POINT=${#2}
                read -ra COMP_WORDS <<<"$2"
                [[ $2 == *" " ]] && COMP_WORDS+=("")
                COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
                _tallix_cli tallix-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
                printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' completion "$completion" "$1"
        }
        offered=$(complete_words 'tallix-cli --')
        for option in "${cli_options[@]}"; do
            [[ "$option" == --* ]] || continue
            [[ " $offered " == *" $option "* ]] || fail "completing '--' does not offer $option"
        done
        [ "$(complete_words 'tallix-cli --roun')" = "--round " ] || fail "'--roun' does not complete to --round"
        [ "$(complete_words 'tallix-cli --round ')" = "all nothing results " ] ||
            fail "--round completes to '$(complete_words 'tallix-cli --round ')'"
        [ "$(complete_words 'tallix-cli --style f')" = "fixed " ] || fail "--style f does not complete to fixed"
    else
        fail "bash-completion is not installed: the completion could not be tried"
    fi
else
    fail "share/bash-completion/completions/tallix-cli is missing"
fi

echo "the package's copyright and changelog are there, the changelog of this version"
[ -s "$share/doc/tallix/copyright" ] || fail "doc/tallix/copyright is missing"
if [ -f "$share/doc/tallix/changelog.gz" ]; then
    zcat "$share/doc/tallix/changelog.gz" >"$work/changelog"
    changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1) ||
        fail "dpkg-parsechangelog: $changelog_version"
    [ "$changelog_version" = "$version" ] || fail "the changelog's latest version is '$changelog_version', not $version"
else
    fail "doc/tallix/changelog.gz is missing"
fi

finish
