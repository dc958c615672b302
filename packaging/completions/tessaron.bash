# bash completion for tessaron and tessaron-instrument (installed under both names).
# --port completes COM names, then the devices and stable names `tessaron --list-ports`
# finds; files complete as configuration files (*.QR3, *.QR1) where the program reads one.

_tessaron_devices()
{
    # The "device" and "stable_name" values of the JSON listing, one a line.
    "$1" --list-ports --json 2>/dev/null |
        command grep -o '"\(device\|stable_name\)":"[^"]*"' | command cut -d '"' -f 4
}

_tessaron()
{
    local cur prev words cword
    _init_completion -n = || return

    local options="--headless --print-config --new --set --convert --replay --list-ports --json
        --port --mqtt --db --no-reconnect --on-log-error= --keystrokes= --now --decimal-separator
        --version --help"

    case $prev in
        --port)
            if [[ $cur == *=* ]]; then
                # Readline replaces only what follows the "=".
                local IFS=$'\n'
                COMPREPLY=($(compgen -W "$(_tessaron_devices "$1")" -- "${cur#*=}"))
                # Beyond what the system lists (a socat link, say): any path.
                [[ ${#COMPREPLY[@]} -eq 0 && ${cur#*=} == /* ]] && COMPREPLY=($(compgen -f -- "${cur#*=}"))
            else
                local listed
                listed=$("$1" --list-ports --json 2>/dev/null | command grep -o '"COM[0-9]*"' | command tr -d '"')
                COMPREPLY=($(compgen -W "$(printf '%s=\n' $listed COM1 COM2 COM3 COM4 | sort -u)" -- "$cur"))
                compopt -o nospace
            fi
            return
            ;;
        --mqtt)
            COMPREPLY=($(compgen -W "mqtt:// mqtts://" -- "$cur"))
            compopt -o nospace
            return
            ;;
        --db)
            COMPREPLY=($(compgen -W "sqlite:// postgresql://" -- "$cur"))
            compopt -o nospace
            return
            ;;
        --decimal-separator)
            COMPREPLY=($(compgen -W ". ," -- "$cur"))
            return
            ;;
        --now)
            return
            ;;
    esac

    case $cur in
        --on-log-error=*)
            COMPREPLY=($(compgen -W "retry exit" -- "${cur#*=}"))
            return
            ;;
        --keystrokes=*)
            COMPREPLY=($(compgen -W "x11 wayland" -- "${cur#*=}"))
            return
            ;;
        -*)
            COMPREPLY=($(compgen -W "$options" -- "$cur"))
            [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
            return
            ;;
    esac

    # After --replay's configuration come the captured bursts: any file.
    local i operands=0 replay=""
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --replay) replay=1 ;;
            --port | --mqtt | --db | --now | --decimal-separator) ((i++)) ;;
            -*) ;;
            *) ((operands++)) ;;
        esac
    done
    if [[ -n $replay && $operands -ge 1 ]]; then
        _filedir
    else
        _filedir '@(QR3|qr3|QR1|qr1)'
    fi
}
complete -F _tessaron tessaron

_tessaron_instrument()
{
    local cur prev words cword
    _init_completion || return

    case $prev in
        --file)
            _filedir
            return
            ;;
        --interval | --text | --rate | --count)
            return
            ;;
    esac
    COMPREPLY=($(compgen -W "--interval --text --file --rate --count --version --help" -- "$cur"))
}
complete -F _tessaron_instrument tessaron-instrument
