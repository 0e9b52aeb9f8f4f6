# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# bash completion for tallix-cli: its options, the words some of them take, key names after --keys,
# and files.

_tallix_cli()
{
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
    --round)
        mapfile -t COMPREPLY < <(compgen -W 'nothing results all' -- "$cur")
        return
        ;;
    --grouping)
        mapfile -t COMPREPLY < <(compgen -W 'standard indian' -- "$cur")
        return
        ;;
    --mode)
        mapfile -t COMPREPLY < <(compgen -W 'calculator text desktop' -- "$cur")
        return
        ;;
    --style)
        mapfile -t COMPREPLY < <(compgen -W 'standard fixed' -- "$cur")
        return
        ;;
    --decimals)
        mapfile -t COMPREPLY < <(compgen -W '0 1 2 3 4 5 6' -- "$cur")
        return
        ;;
    --decimal-separator | --thousands-separator | --feed | --clipboard | --keys)
        # A value of the user's own.
        return
        ;;
    --save)
        _filedir
        return
        ;;
    -h | --help | --version)
        return
        ;;
    esac
    # --option=value: split by _init_completion, which leaves the option in prev.
    $split && return

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '--decimal-separator --thousands-separator --decimals --feed --round
            --grouping --no-thousands-separator --radians --mode --style --keys --clipboard --json --html --csv
            --csv-no-bom --save --in-place --force --version --help --' -- "$cur")
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
        return
    fi
    # Tapes and text files, and "-" for standard input.
    _filedir
}
complete -F _tallix_cli tallix-cli
