#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# tallix-cli --help and --version: the help goes to standard output and lists the options, each of
# which the tool takes, and the key names, each of which --keys types; --version names the version
# of this build; an option the help does not list is refused with its name. Usage: help.sh TALLIX-CLI VERSION
set -uo pipefail
cli=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The checks below read the English help; the languages come at the end.
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE

help=$("$cli" --help 2>"$work/err")
status=$?
[ "$status" -eq 0 ] || fail "--help ended with $status"
[ -s "$work/err" ] && fail "--help wrote to standard error: $(cat "$work/err")"
[ "$(head -n 1 <<<"$help")" = "Usage: tallix-cli [OPTIONS] [--] [FILE]" ] || fail "no usage line: $(head -n 1 <<<"$help")"
[ "$("$cli" -h)" = "$help" ] || fail "-h and --help differ"

# Every option the help lists is one the tool knows (a missing value or file is another complaint).
options=$(grep -oE '^  (-h, )?--[a-z-]+' <<<"$help" | grep -oE -- '--[a-z-]+$')
for option in --decimal-separator --thousands-separator --decimals --feed --round --grouping \
    --no-thousands-separator --radians --mode --style --keys --clipboard --json --html --csv --csv-no-bom --save \
    --in-place --force --version --help; do
    grep -qx -- "$option" <<<"$options" || fail "the help does not list $option"
done
for option in $options; do
    "$cli" "$option" </dev/null >/dev/null 2>"$work/err"
    grep -qi "unknown option" "$work/err" && fail "the help lists $option, which the tool does not know"
done
"$cli" --no-such-option </dev/null >/dev/null 2>"$work/err" && fail "an unknown option was taken"
grep -qF -- "--no-such-option" "$work/err" || fail "the refusal does not name the option: $(cat "$work/err")"

# Every key name the help lists is typed by --keys (placeholders filled in, ranges at both ends).
keys=$(sed -n '/^KEYS:/,$p' <<<"$help" | grep -oE '\{[^{} ]+( [A-Z],[A-Z])?\}' | sed 's/ L,O/ 0,0/')
[ "$(wc -l <<<"$keys")" -gt 20 ] || fail "the help lists hardly any key names: $keys"
while IFS= read -r key; do
    "$cli" --keys "1$key" >/dev/null 2>"$work/err" || fail "--keys does not take $key: $(cat "$work/err")"
done < <(printf '%s\n' "$keys" '{Ctrl+Shift+End}' '{Shift+Left}' '{Ctrl+Enter}' '{{}')

[ "$("$cli" --version)" = "tallix-cli $version" ] || fail "--version says '$("$cli" --version)'"

# The help and the complaints follow the user's locale as command-line tools do: LC_ALL before
# LC_MESSAGES before LANG, LANGUAGE's list first unless the locale is C; English where no translation fits.
while IFS='|' read -r vars usage; do
    got=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u LANG $vars "$cli" --help | head -n 1)
    [ "$got" = "$usage" ] || fail "with $vars the usage line is '$got', not '$usage'"
done <<'EOF'
LANG=de_DE.UTF-8|Aufruf: tallix-cli [OPTIONEN] [--] [DATEI]
LANG=fr_FR.UTF-8|Utilisation : tallix-cli [OPTIONS] [--] [FICHIER]
LANG=it_IT.UTF-8|Uso: tallix-cli [OPZIONI] [--] [FILE]
LANG=es_ES.UTF-8|Uso: tallix-cli [OPCIONES] [--] [ARCHIVO]
LANG=pt_BR.UTF-8|Uso: tallix-cli [OPÇÕES] [--] [ARQUIVO]
LANG=ru_RU.UTF-8|Использование: tallix-cli [ПАРАМЕТРЫ] [--] [ФАЙЛ]
LANG=de_DE.UTF-8 LC_MESSAGES=ru_RU.UTF-8|Использование: tallix-cli [ПАРАМЕТРЫ] [--] [ФАЙЛ]
LC_MESSAGES=ru_RU.UTF-8 LC_ALL=fr_FR.UTF-8|Utilisation : tallix-cli [OPTIONS] [--] [FICHIER]
LANG=de_DE.UTF-8 LANGUAGE=nl:it:de|Uso: tallix-cli [OPZIONI] [--] [FILE]
LANG=de_DE.UTF-8 LANGUAGE=en_GB:de|Usage: tallix-cli [OPTIONS] [--] [FILE]
LANG=C LANGUAGE=de|Usage: tallix-cli [OPTIONS] [--] [FILE]
LANG=nl_NL.UTF-8|Usage: tallix-cli [OPTIONS] [--] [FILE]
LANG=de@euro|Aufruf: tallix-cli [OPTIONEN] [--] [DATEI]
EOF

# The German help lists every option and key name the English one does, and fits the same width.
german=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 "$cli" --help)
[ "$(grep -oE '^  (-h, )?--[a-z-]+' <<<"$german")" = "$(grep -oE '^  (-h, )?--[a-z-]+' <<<"$help")" ] ||
    fail "the German help lists other options"
[ "$(grep -oE '\{[^{} ]+( [A-Z],[A-Z])?\}' <<<"$german")" = "$(grep -oE '\{[^{} ]+( [A-Z],[A-Z])?\}' <<<"$help")" ] ||
    fail "the German help lists other key names"
while IFS= read -r line; do
    ((${#line} <= 100)) || fail "the German help has a line wider than 100 characters: $line"
done <<<"$german"

# Bad options are named in German, with the exit status of bad options and the pointer to the help.
while IFS='|' read -r args message; do
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 "$cli" $args </dev/null >/dev/null 2>"$work/err"
    status=$?
    [ "$status" -eq 2 ] || fail "$args ended with $status under German"
    [ "$(head -n 1 "$work/err")" = "tallix-cli: $message" ] || fail "$args under German: $(cat "$work/err")"
    [ "$(sed -n 2p "$work/err")" = "„tallix-cli --help“ liefert weitere Informationen." ] ||
        fail "$args under German: no pointer to the help: $(cat "$work/err")"
done <<'EOF'
--decimals 99|--decimals nimmt eine ganze Zahl von 0 bis 30, nicht „99“
--round some|--round nimmt nothing, results oder all, nicht „some“
--no-such-option|unbekannte Option --no-such-option
--decimal-separator ab|--decimal-separator nimmt genau ein Zeichen, nicht „ab“
--csv-no-bom|--csv-no-bom braucht --csv
--in-place|--in-place braucht eine DATEI, in die zurückgespeichert wird
a.tlx b.tlx|höchstens eine DATEI angeben
EOF

((failures == 0)) || exit 1
echo "the help lists what the tool takes"
