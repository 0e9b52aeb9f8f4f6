#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# tallix --help and --version answer on standard output and end, with no display, no settings and no
# window: usage: answers.sh TALLIX VERSION
set -euo pipefail
tallix=$1
version=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# No display of any kind, and a profile that must stay untouched; the locale is $locale's (English
# when it is empty).
locale=
run() {
    # shellcheck disable=SC2086 # the locale's variables are words of their own
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u LANG \
        HOME="$home" TALLIX_CONFIG_DIR="$home/config" XDG_RUNTIME_DIR="$home/run" ${locale:-LANG=C.UTF-8} \
        "$tallix" "$@"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for form in --help -help -h /? -HELP; do
    out=$(run "$form") || fail "$form ended with status $?"
    grep -q '^Usage: tallix \[OPTION\]... \[FILE\]$' <<<"$out" || fail "$form printed no usage line: $out"
    for option in -tray -tray=0 -terminate -deskcalc -reset -logging -minidump -installadmin -uninstall -version; do
        grep -q -- "  $option\\b" <<<"$out" || fail "$form does not list $option"
    done
done

for form in --version -version /version; do
    out=$(run "$form") || fail "$form ended with status $?"
    [ "$out" = "Tallix $version" ] || fail "$form printed '$out', not 'Tallix $version'"
done

# The help speaks the user's locale, as command-line tools do; English where no translation fits.
while IFS='|' read -r vars usage; do
    out=$(locale="$vars" run --help) || fail "--help under $vars ended with status $?"
    [ "$(head -n 1 <<<"$out")" = "$usage" ] || fail "under $vars the usage line is '$(head -n 1 <<<"$out")', not '$usage'"
    for option in -tray -tray=0 -terminate -deskcalc -reset -logging -minidump -installadmin -uninstall -version; do
        grep -q -- "  $option\\b" <<<"$out" || fail "under $vars the help does not list $option"
    done
done <<'EOF'
LANG=de_DE.UTF-8|Aufruf: tallix [OPTION]... [DATEI]
LANG=fr_FR.UTF-8|Utilisation : tallix [OPTION]... [FICHIER]
LANG=it_IT.UTF-8|Uso: tallix [OPZIONE]... [FILE]
LANG=es_ES.UTF-8|Uso: tallix [OPCIÓN]... [ARCHIVO]
LANG=pt_BR.UTF-8|Uso: tallix [OPÇÃO]... [ARQUIVO]
LANG=ru_RU.UTF-8|Использование: tallix [ПАРАМЕТР]... [ФАЙЛ]
LANG=de_DE.UTF-8 LC_ALL=ru_RU.UTF-8|Использование: tallix [ПАРАМЕТР]... [ФАЙЛ]
LANG=de_DE.UTF-8 LANGUAGE=fr:de|Utilisation : tallix [OPTION]... [FICHIER]
LANG=nl_NL.UTF-8|Usage: tallix [OPTION]... [FILE]
EOF
german=$(locale=LANG=de_DE.UTF-8 run --help)
grep -qxF '  -installuser     sofort beenden' <<<"$german" || fail "the German help words the options otherwise: $german"

# Nothing was written: no settings, no scratchpad, no lock.
[ -z "$(find "$home" -mindepth 1 -print -quit)" ] || fail "answering wrote into the profile: $(find "$home" -mindepth 1)"
echo "help and version answer without a window"
