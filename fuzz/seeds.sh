#!/bin/sh
# Fills corpus/<harness>/ in the fuzz build folder with starting inputs taken from the
# project's own test tables and fixtures.
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../build-fuzz}
tests=$here/../tests
for name in config_reader expression format framing port_text transfer_text \
    command_language bus_text link_text delivery input_analysis; do mkdir -p "$out/corpus/$name"; done

"$out/seed_config" "$out/corpus/config_reader"
printf '9600,E,7,1' >"$out/corpus/port_text/settings"
printf 'COM3=/dev/pts/4' >"$out/corpus/port_text/override"
printf 'A\\x00B\\r\\n' >"$out/corpus/port_text/escapes"
cp "$tests"/data/config/*.qr* "$out/corpus/config_reader/"

# Every quoted literal of the evaluator and formatter test tables becomes one input; the
# leading byte is the harness's control byte.
python3 - "$tests" "$out/corpus" <<'PY'
import glob, re, sys, os, struct
tests, corpus = sys.argv[1], sys.argv[2]
def literals(path):
    text = open(path, encoding="latin-1").read()
    found = set()
    for m in re.findall(r'"((?:[^"\\\n]|\\.)*)"', text):
        try:
            found.add(m.encode("latin-1").decode("unicode_escape").encode("latin-1"))
        except (UnicodeDecodeError, UnicodeEncodeError):
            pass
    return found
for i, s in enumerate(sorted(literals(f"{tests}/eval/expression_test.cpp"))):
    open(f"{corpus}/expression/seed{i}", "wb").write(bytes([i % 2]) + s)
for i, s in enumerate(sorted(literals(f"{tests}/eval/format_test.cpp"))):
    number = struct.pack("<d", [1234.5678, -0.5, 45000.75, 0.0][i % 4])
    open(f"{corpus}/format/seed{i}", "wb").write(bytes([(i * 3) % 16]) + number + b"42.5\0" + s)
files = glob.glob(f"{tests}/keystrokes/*.cpp") + glob.glob(f"{tests}/dde/*.cpp")
for i, s in enumerate(sorted(set().union(*(literals(f) for f in files)))):
    open(f"{corpus}/transfer_text/seed{i}", "wb").write(s)
for i, s in enumerate([b"12,34,56\r", b"ABC\r\nDEF\r\n", b"1 2 3\r\xff\xff\xff", b"\x02data\x03"]):
    head = bytes([2, 0, i % 4, i % 4, 3, 0, 4, 0, 3, ord(","), 0, 1, 13, 0, 0, 1, 1, 5, 0, 1, 2]) 
    open(f"{corpus}/framing/seed{i}", "wb").write(head + s * 3)
# Several commands per input: the dde test literals, a few to a line each.
commands = sorted(set().union(*(literals(f) for f in glob.glob(f"{tests}/dde/*.cpp"))))
for i in range(0, len(commands), 4):
    open(f"{corpus}/command_language/seed{i}", "wb").write(bytes([i % 256]) + b"\n".join(commands[i:i + 4]))
for i, s in enumerate([b"Tessaron\0COM3", b"My App 1\0_topic!", b"3com\0"]):
    open(f"{corpus}/bus_text/seed{i}", "wb").write(s)
for i, s in enumerate([b"Tessaron|COM3!Field(1)", b"App|Topic", b"App", b"a!b|c"]):
    open(f"{corpus}/link_text/seed{i}", "wb").write(s)
for i, s in enumerate([b"\x40\x05\x1d\x0d\x05\x09\x03{DATE}{HOUR}:{MINUTE}\0\x01abc\0,\0\x0012.5\0{SECOND}\r\n\0\x01x\0\0"]):
    open(f"{corpus}/delivery/seed{i}", "wb").write(s)
for i, s in enumerate([b"12,34,56\r\n", b"1 2  3\r", b"a\tb\tc", b"*A*B*", b"plain"]):
    open(f"{corpus}/input_analysis/seed{i}", "wb").write(s)
PY
