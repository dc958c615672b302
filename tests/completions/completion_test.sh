#!/usr/bin/env bash
# completion_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD=${1:?usage: completion_test.sh BUILD_DIR SOURCE_DIR}
SOURCE=${2:?usage: completion_test.sh BUILD_DIR SOURCE_DIR}
COMPLETIONS=$SOURCE/packaging/completions
export PATH=$BUILD/src:$PATH

WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaron-completion.XXXXXX")
instrument_pid=""
cleanup() {
  [ -n "$instrument_pid" ] && kill -TERM "$instrument_pid" 2>/dev/null && wait "$instrument_pid" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
have() { command -v "$1" >/dev/null 2>&1; }

# The devices the completions offer come from `tessaron --list-ports`: an empty kernel view, a
# simulated instrument's pseudo terminal and a stable name that leads to it.
mkdir -p "$WORK/sys/class/tty" "$WORK/by-id" "$WORK/config"
export TESSARON_SYSFS_DIR=$WORK/sys TESSARON_SERIAL_BY_ID_DIR=$WORK/by-id XDG_CONFIG_HOME=$WORK/config
tessaron-instrument --interval 100000 >"$WORK/instrument.out" &
instrument_pid=$!
pty=""
for _ in $(seq 200); do
  pty=$(head -n 1 "$WORK/instrument.out")
  [ -n "$pty" ] && break
  sleep 0.05
done
[ -n "$pty" ] || { echo "FAIL: the instrument printed no device" >&2; exit 1; }
stable=$WORK/by-id/usb-Test_Balance_B42-if00
ln -s "$pty" "$stable"

# Every long option the programs' --help names is offered by each completion.
for program in tessaron tessaron-instrument; do
  for option in $("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    for file in tessaron.bash _tessaron "$program.fish"; do
      grep -q -- "${option#--}" "$COMPLETIONS/$file" || fail "$file does not offer $program $option"
    done
  done
done

if have bash && [ -f /usr/share/bash-completion/bash_completion ]; then
  # What readline would hand over: the words of the line, split at blanks and at "=".
  cat >"$WORK/bash.sh" <<'BASH'
source /usr/share/bash-completion/bash_completion
source "$1"
complete -p tessaron tessaron-instrument
try() {
  COMP_LINE=$2 COMP_POINT=${#2}
  read -r -a COMP_WORDS <<<"${2//=/ = }"
  [[ $2 == *" " || $2 == *= ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  "$1" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
  printf '%s|' "${COMPREPLY[@]}"
  echo
}
try _tessaron "tessaron --po"
try _tessaron "tessaron --port COM1="
try _tessaron "tessaron --on-log-error=e"
try _tessaron_instrument "tessaron-instrument --ve"
BASH
  bash "$WORK/bash.sh" "$COMPLETIONS/tessaron.bash" >"$WORK/bash.out" 2>"$WORK/bash.err"
  mapfile -t got <"$WORK/bash.out"
  [ "${got[0]:-}" = "complete -F _tessaron tessaron" ] && [ "${got[1]:-}" = "complete -F _tessaron_instrument tessaron-instrument" ] ||
    fail "bash: complete -p: ${got[*]:0:2} $(cat "$WORK/bash.err")"
  [ "${got[2]:-}" = "--port|" ] || fail "bash: tessaron --po completes to '${got[2]:-}'"
  [[ "${got[3]:-}" == *"|$pty|"* || "${got[3]:-}" == "$pty|"* ]] && [[ "${got[3]:-}" == *"$stable|"* ]] ||
    fail "bash: --port COM1= offers '${got[3]:-}', not $pty and $stable"
  [ "${got[4]:-}" = "exit|" ] || fail "bash: --on-log-error=e completes to '${got[4]:-}'"
  [ "${got[5]:-}" = "--version|" ] || fail "bash: tessaron-instrument --ve completes to '${got[5]:-}'"
  [ "$failures" -eq 0 ] && pass "bash completes --po, COM1= and the instrument's options"
else
  echo "skipped: bash-completion is not installed"
fi

if have zsh; then
  # An interactive zsh on a pseudo terminal: its line editor completes "tessaron --po".
  mkdir -p "$WORK/zfunc"
  cp "$COMPLETIONS/_tessaron" "$WORK/zfunc/"
  cat >"$WORK/completion.zsh" <<'ZSH'
zmodload zsh/zpty
zpty z 'zsh -f -i'
zpty -w z "PS1='> '; fpath=($1 \$fpath); autoload -U compinit; compinit -u -D"
zpty -w z 'print -r -- "loaded: $_comps[tessaron] $_comps[tessaron-instrument]"'
zpty -wn z $'tessaron --po\t'
# The end mark is computed, so that the echo of the command does not hold it.
zpty -wn z $'\C-a\C-kprint -r -- "end of $((6 * 7))"\n'
local out
# Reads until the end mark, however long the shell takes (the harness's timeout bounds it).
zpty -r z out '*end of 42*'
zpty -d z
print -r -- "$out"
ZSH
  timeout 60 zsh -f "$WORK/completion.zsh" "$WORK/zfunc" >"$WORK/zsh.out" 2>&1
  tr -d '\r' <"$WORK/zsh.out" | sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' >"$WORK/zsh.txt"
  grep -q "^loaded: _tessaron _tessaron$" "$WORK/zsh.txt" || fail "zsh: the completion is not loaded: $(cat "$WORK/zsh.txt")"
  grep -q "tessaron --port" "$WORK/zsh.txt" || fail "zsh: tessaron --po did not complete: $(cat "$WORK/zsh.txt")"
  [ "$failures" -eq 0 ] && pass "zsh completes tessaron --po"
else
  echo "skipped: zsh is not installed"
fi

if have fish; then
  fish --no-config -c "source $COMPLETIONS/tessaron.fish; source $COMPLETIONS/tessaron-instrument.fish
    complete -C 'tessaron --po'; complete -C 'tessaron --port COM1='; complete -C 'tessaron-instrument --ve'" \
    >"$WORK/fish.out" 2>&1
  cut -f 1 "$WORK/fish.out" >"$WORK/fish.words"
  grep -qx -- "--port" "$WORK/fish.words" || fail "fish: tessaron --po: $(cat "$WORK/fish.out")"
  grep -qx -- "COM1=$pty" "$WORK/fish.words" && grep -qx -- "COM1=$stable" "$WORK/fish.words" ||
    fail "fish: --port COM1=: $(cat "$WORK/fish.out")"
  grep -qx -- "--version" "$WORK/fish.words" || fail "fish: tessaron-instrument --ve: $(cat "$WORK/fish.out")"
  [ "$failures" -eq 0 ] && pass "fish completes --po and COM1="
else
  echo "skipped: fish is not installed"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the completions passed every check"
