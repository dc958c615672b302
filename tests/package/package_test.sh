#!/usr/bin/env bash
# package_test.sh BUILD_DIR SOURCE_DIR
# Builds the .deb with cpack from an already built tree, then checks the unpacked package.
set -euo pipefail
BUILD=${1:?usage: package_test.sh BUILD_DIR SOURCE_DIR}
SOURCE=${2:?usage: package_test.sh BUILD_DIR SOURCE_DIR}

WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaron-package.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
have() { command -v "$1" >/dev/null 2>&1; }

# The package, built the way `cmake --build build --target package` builds it, into WORK.
cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$WORK/out" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
debs=("$WORK"/out/tessaron_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single tessaron_*.deb" >&2; exit 1; }
DEB=${debs[0]}
pass "built $(basename "$DEB")"

# What apt shows: the name, the section, the libraries found by dpkg-shlibdeps.
field() { dpkg-deb -f "$DEB" "$1"; }
[ "$(field Package)" = tessaron ] || fail "Package is '$(field Package)'"
[ -n "$(field Section)" ] || fail "no Section"
[ -n "$(field Description)" ] || fail "no Description"
for lib in libc6 libqt6core6 libqt6widgets6 libqt6serialport6 libqt6charts6 libqt6dbus6 libxtst6 qt6-qpa-plugins; do
  field Depends | tr ',' '\n' | grep -q "^ *$lib\b" || fail "Depends lacks $lib: $(field Depends)"
done

# Every file lies under /usr and belongs to root.
dpkg-deb -c "$DEB" >"$WORK/contents"
awk '$6 !~ /^\.\/usr\// && $6 != "./" { print "outside /usr: " $6 }
     $2 != "root/root" { print "not owned by root: " $6 }' "$WORK/contents" >"$WORK/odd"
[ ! -s "$WORK/odd" ] || fail "$(cat "$WORK/odd")"

ROOT=$WORK/root
dpkg -x "$DEB" "$ROOT"
BIN=$ROOT/usr/bin
SHARE=$ROOT/usr/share

# The programs run from where the package put them.
version=$("$BIN/tessaron" --version) || fail "tessaron --version failed"
[[ $version =~ ^Tessaron\ ([0-9]+\.[0-9]+\.[0-9]+)$ ]] || fail "tessaron --version printed '$version'"
program_version=${BASH_REMATCH[1]:-none}
[ "$(field Version)" = "$program_version" ] || fail "package version $(field Version), program $program_version"
"$BIN/tessaron-instrument" --help | grep -q "pseudo terminal" || fail "tessaron-instrument --help"
pass "tessaron --version: $version"

# The user unit: the command it runs, taken from the installed unit, with the options of its
# environment file, logs a simulated balance and tells a notify socket that it is ready.
UNIT=$ROOT/usr/lib/systemd/user/tessaron@.service
[ -f "$UNIT" ] || { echo "FAIL: no user unit" >&2; exit 1; }
for setting in Restart=on-failure Type=notify WatchdogSec=30 'ExecReload=/bin/kill -HUP $MAINPID' \
  'EnvironmentFile=-%E/Tessaron/%i.env'; do
  grep -qxF "$setting" "$UNIT" || fail "the unit lacks $setting"
done
exec_line=$(sed -n 's/^ExecStart=//p' "$UNIT")
[[ $exec_line == '/usr/bin/tessaron --headless %E/Tessaron/%i.QR3 $TESSARON_ARGS' ]] ||
  fail "ExecStart is '$exec_line'"

HOME_DIR=$WORK/home
CONFIG_DIR=$HOME_DIR/.config/Tessaron
mkdir -p "$CONFIG_DIR"
"$BIN/tessaron-instrument" --interval 100 --count 3 --text '  12.50 g\r\n' >"$WORK/instrument.out" &
pids+=($!)
instrument_pid=$!
device=""
for _ in $(seq 100); do
  device=$(head -n 1 "$WORK/instrument.out")
  [ -n "$device" ] && break
  sleep 0.05
done
[ -n "$device" ] || fail "the instrument printed no device"
# The configuration, written by the packaged program itself.
"$BIN/tessaron" --new "$CONFIG_DIR/balance.QR3" || fail "--new failed"
"$BIN/tessaron" --set "$CONFIG_DIR/balance.QR3" TransferMode=2 "LogFileName=$WORK/balance.log" \
  'FieldPostamble[1]="\n"' 'PreInputTable[10]="Ignore"' 'AckString="OK\r\n"' || fail "--set failed"
printf 'TESSARON_ARGS=--port COM1=%s\n' "$device" >"$CONFIG_DIR/balance.env"
# What systemd would run for tessaron@balance: %E is ~/.config, %i the instance, and
# $TESSARON_ARGS the words of that variable in the environment file.
command_line=${exec_line//%E/$HOME_DIR/.config}
command_line=${command_line//%i/balance}
command_line=${command_line/#\/usr\/bin\//$BIN/}
tessaron_args=$(sed -n 's/^TESSARON_ARGS=//p' "$CONFIG_DIR/balance.env")
command_line=${command_line//\$TESSARON_ARGS/$tessaron_args}
read -r -a command_words <<<"$command_line"
# systemd's end of the notify socket.
python3 - "$WORK/notify" >"$WORK/notify.out" <<'PYTHON' &
import os, socket, sys
listener = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
listener.bind(sys.argv[1])
listener.settimeout(20)
try:
    while True:
        notice = listener.recv(4096).decode().replace("\n", " ")
        print(notice, flush=True)
        if notice.startswith("STOPPING=1"):
            break
except socket.timeout:
    pass
PYTHON
pids+=($!)
listener_pid=$!
for _ in $(seq 100); do [ -S "$WORK/notify" ] && break; sleep 0.05; done
env -u XDG_CONFIG_HOME HOME="$HOME_DIR" NOTIFY_SOCKET="$WORK/notify" WATCHDOG_USEC=30000000 \
  "${command_words[@]}" 2>"$WORK/headless.err" &
pids+=($!)
tessaron_pid=$!
instrument_status=0
timeout 20 tail --pid="$instrument_pid" -f /dev/null || instrument_status=$?
wait "$instrument_pid" || instrument_status=$?
kill -TERM "$tessaron_pid" 2>/dev/null || true
tessaron_status=0
wait "$tessaron_pid" || tessaron_status=$?
wait "$listener_pid" 2>/dev/null || true
[ "$instrument_status" -eq 0 ] || fail "the instrument ended with $instrument_status"
[ "$tessaron_status" -eq 0 ] || fail "the unit's command ended with $tessaron_status: $(cat "$WORK/headless.err")"
log=$(tr -d '\r' <"$WORK/balance.log" 2>/dev/null || true)
[ "$log" = $'  12.50 g\n  12.50 g\n  12.50 g' ] || fail "the log holds '$log'"
[ "$(grep -c '^received: OK\\r\\n$' "$WORK/instrument.out")" -eq 3 ] ||
  fail "the instrument received: $(tail -n +2 "$WORK/instrument.out")"
pass "the unit's command logged three readings"
grep -q "^READY=1 STATUS=COM1 ($device) open; " "$WORK/notify.out" &&
  grep "^STATUS=COM1 ($device) " "$WORK/notify.out" | grep -q "; 3 records, the last at " &&
  grep -qx "STOPPING=1" "$WORK/notify.out" && pass "the unit's command told READY, STATUS and STOPPING" ||
  fail "the notify socket heard: $(cat "$WORK/notify.out")"

if have systemd-analyze; then
  # The unit as installed, the program's path pointed into the unpacked tree, and man:
  # looked up among its man pages. Any remark (an unknown key, say) fails too.
  mkdir -p "$WORK/units" "$WORK/runtime"
  chmod 700 "$WORK/runtime"
  sed "s|^ExecStart=/usr/bin/|ExecStart=$BIN/|" "$UNIT" >"$WORK/units/tessaron@.service"
  if XDG_RUNTIME_DIR=$WORK/runtime MANPATH=$SHARE/man systemd-analyze --user verify \
    "$WORK/units/tessaron@balance.service" >"$WORK/verify.out" 2>&1 && [ ! -s "$WORK/verify.out" ]; then
    pass "systemd-analyze verify"
  else
    fail "systemd-analyze verify: $(cat "$WORK/verify.out")"
  fi
fi

# The desktop entry, and the icon and MIME type it names.
DESKTOP=$SHARE/applications/org.tessaron.Tessaron.desktop
[ -f "$DESKTOP" ] || { echo "FAIL: no desktop entry" >&2; exit 1; }
entry() { sed -n "s/^$1=//p" "$DESKTOP"; }
[ "$(entry Exec)" = "tessaron %f" ] || fail "Exec is '$(entry Exec)'"
[ -x "$BIN/tessaron" ] || fail "Exec's tessaron is not in usr/bin"
[ -f "$SHARE/icons/hicolor/scalable/apps/$(entry Icon).svg" ] || fail "no icon file for Icon=$(entry Icon)"
if have xmllint; then
  xmllint --noout "$SHARE/icons/hicolor/scalable/apps/$(entry Icon).svg" || fail "the icon is not well-formed"
fi
mime_type=$(entry MimeType | cut -d ';' -f 1)
[ -n "$mime_type" ] || fail "the desktop entry has no MimeType"
if have desktop-file-validate; then
  desktop-file-validate "$DESKTOP" >"$WORK/desktop.out" 2>&1 && [ ! -s "$WORK/desktop.out" ] &&
    pass "desktop-file-validate" || fail "desktop-file-validate: $(cat "$WORK/desktop.out")"
fi
if have update-mime-database && have gio; then
  # The MIME database built from the package alone tells a configuration by its name, in any
  # case, and by its first line.
  cp -r "$SHARE/mime" "$WORK/mime"
  update-mime-database "$WORK/mime" >/dev/null 2>&1 || fail "update-mime-database"
  cp "$HOME_DIR/.config/Tessaron/balance.QR3" "$WORK/upper.QR3"
  cp "$HOME_DIR/.config/Tessaron/balance.QR3" "$WORK/lower.qr3"
  cp "$HOME_DIR/.config/Tessaron/balance.QR3" "$WORK/no-extension"
  for file in upper.QR3 lower.qr3 no-extension; do
    type=$(XDG_DATA_HOME=$WORK XDG_DATA_DIRS=$WORK gio info -a standard::content-type "$WORK/$file" |
      sed -n 's/^ *standard::content-type: //p')
    [ "$type" = "$mime_type" ] || fail "$file is '$type', not $mime_type"
  done
  pass "configuration files are $mime_type"
fi

# The AppStream metadata, for the same program and version.
METAINFO=$SHARE/metainfo/org.tessaron.Tessaron.metainfo.xml
[ -f "$METAINFO" ] || fail "no metainfo"
grep -q "<launchable type=\"desktop-id\">$(basename "$DESKTOP")</launchable>" "$METAINFO" ||
  fail "the metainfo does not launch $(basename "$DESKTOP")"
grep -q "<release version=\"$program_version\"" "$METAINFO" || fail "the metainfo has no release $program_version"
grep -qi "MQTT" "$METAINFO" || fail "the metainfo does not name MQTT"
field Description | grep -qi "MQTT" || fail "the package description does not name MQTT"
# No address that leads nowhere: appstreamcli fetches every URL of the metainfo.
if grep -rlq "example\.org/" "$METAINFO" "$SHARE/doc/tessaron/copyright" || [ -n "$(field Homepage)" ]; then
  fail "a placeholder address: $(grep -h "example\.org/" "$METAINFO" "$SHARE/doc/tessaron/copyright") $(field Homepage)"
fi
if have appstreamcli; then
  appstreamcli validate "$METAINFO" >"$WORK/appstream.out" 2>&1 &&
    pass "appstreamcli validate" || fail "appstreamcli validate: $(cat "$WORK/appstream.out")"
fi

# The man pages: compressed, for this version, and without a complaint from groff.
for page in tessaron tessaron-instrument; do
  file=$SHARE/man/man1/$page.1.gz
  [ -f "$file" ] || { fail "no man page $page.1.gz"; continue; }
  gzip -t "$file" || fail "$page.1.gz is not gzip"
  zcat "$file" | head -n 1 | grep -q "\"Tessaron $program_version\"" || fail "$page.1 is not for $program_version"
  if have man; then
    text=$(MANWIDTH=80 man --warnings -l "$file" 2>"$WORK/man.err") || fail "man $page failed"
    [ ! -s "$WORK/man.err" ] || fail "man $page: $(cat "$WORK/man.err")"
    grep -q "^NAME" <<<"$text" && grep -q "$page" <<<"$text" || fail "man $page shows no NAME"
  fi
  # Every long option the program's --help offers is in its man page.
  roff=$(zcat "$file" | sed 's/\\-/-/g')
  for option in $("$BIN/$page" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -q -- "$option" <<<"$roff" || fail "man $page does not name $option"
  done
done

# The examples with their sources, and the shell completions where the shells look.
for example in "$SOURCE"/examples/*.QR3 "$SOURCE"/examples/*.set "$SOURCE/examples/README.md"; do
  cmp -s "$example" "$SHARE/doc/tessaron/examples/$(basename "$example")" ||
    fail "usr/share/doc/tessaron/examples lacks $(basename "$example")"
done
for completion in bash-completion/completions/tessaron bash-completion/completions/tessaron-instrument \
  zsh/vendor-completions/_tessaron fish/vendor_completions.d/tessaron.fish \
  fish/vendor_completions.d/tessaron-instrument.fish; do
  [ -s "$SHARE/$completion" ] || fail "no completion usr/share/$completion"
done
if bash -c "source '$SHARE/bash-completion/completions/tessaron'; complete -p tessaron tessaron-instrument" \
  >/dev/null 2>&1; then
  pass "the examples and the shell completions are installed"
else
  fail "the installed bash completion does not load"
fi

# The documentation Help opens, the licence, and the bus interface other programs read.
[ -f "$SHARE/doc/tessaron/README.md" ] || fail "no README.md in usr/share/doc/tessaron"
# The user manual, page for page as in the source, and the examples its first steps use.
for page in "$SOURCE"/docs/manual/*.md; do
  cmp -s "$page" "$SHARE/doc/tessaron/manual/$(basename "$page")" || fail "manual/$(basename "$page") is not installed"
done
[ -f "$SHARE/doc/tessaron/examples/balance.QR3" ] || fail "no examples/balance.QR3 in usr/share/doc/tessaron"
zcat "$SHARE/man/man1/tessaron.1.gz" | grep -q "/usr/share/doc/tessaron/manual/" || fail "man tessaron does not point to the manual"
grep -q "Expat\|MIT" "$SHARE/doc/tessaron/copyright" 2>/dev/null || fail "no licence in the copyright file"
cmp -s "$SHARE/dbus-1/interfaces/org.tessaron.DataExchange1.xml" \
  "$SOURCE/src/platform/dbus/org.tessaron.DataExchange1.xml" || fail "the installed bus interface differs"

if have lintian; then
  # Errors fail; warnings and notes are shown.
  lintian --tag-display-limit 0 "$DEB" >"$WORK/lintian.out" 2>&1 || true
  grep -v '^running with root privileges' "$WORK/lintian.out" || true
  if grep -q '^E:' "$WORK/lintian.out"; then fail "lintian reports errors"; else pass "lintian: no error"; fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the package passed every check"
