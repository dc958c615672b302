#!/usr/bin/env python3
"""Write a small Log To Disk configuration file (current format) for the demo and measurements.

Every member not set here has the program's default. Run as a script:
  log_config.py OUT.QR3 LOGFILE [--preamble TEXT] [--postamble TEXT] [--ack TEXT]
                [--ignore-lf] [--baud INDEX]
TEXT accepts \\r, \\n and \\t. The program reads the file back with --print-config.
"""
import argparse
import sys

HEADER = "Quindral Relay Version 3.00 Configuration File"


def default_keystroke_table():
    table = []
    for c in range(256):
        control = c < 32 or 128 <= c < 160
        table.append("NUL" if control else chr(c))
    special = {40: "{(}", 41: "{)}", 8: "{BACKSPACE}", 9: "{TAB}", 13: "{ENTER}", 123: "{{}",
               125: "{}}", 43: "{+}", 94: "{^}", 91: "{[}", 93: "{]}", 37: "{%}", 127: "{DELETE}",
               126: "{~}", 32: " ", 160: " "}
    for code, text in special.items():
        table[code] = text
    return table


def number(value):
    return ("-" if value < 0 else " ") + str(abs(value)) + " "


def flag(value):
    return number(-1 if value else 0)


def write_log_config(path, log_file, preamble="", postamble="", ack="", ignore_lf=False, baud=6):
    lines = [HEADER]
    lines += [number(v) for v in (0, baud, 2, 2, 0, 0, 1024, 512)]  # port .. OutBufferSize
    lines.append(flag(False))          # BeepOnInput
    lines.append(number(2))            # TransferMode: Log To Disk
    lines += [number(v) for v in (3, 0, 0, 0, 0, 1)]  # ClockTicks .. NumFields
    lines.append(number(ord(",")))     # Delimiter
    lines += ["", ""]                  # KeyAppTitle, KeyAppCommand
    lines.append(flag(True))           # KeyAppSpecified
    lines += ["Excel", "System", ""]   # DdeCmdApp, DdeCmdTopic, DdeCommand
    lines += default_keystroke_table()
    for c in range(256):               # PreInputTable
        lines.append("Ignore" if (ignore_lf and c == 10) else " " + str(c))
    lines += [number(0 if c < 32 else c) for c in range(256)]  # DdeTransTable
    lines += [number(c) for c in range(256)]                    # LogTransTable
    for n in range(1, 21):
        lines += ["String%d" % n, "C", number(0), "C", number(0), "", ""]
    lines.append(log_file)
    lines.append(flag(False))          # MinimizeOnActivation
    lines += ["", "", "", flag(False), "", "", "", flag(False), flag(True)]  # links
    lines += ["", flag(False), number(0), number(0), number(0), flag(False), flag(False)]
    for _ in range(50):
        lines += [number(0), number(0)]  # hot keys
    lines += [""] * 40                   # FieldExpression 1..40
    lines += [number(len(s)) for s in (ack, "", preamble, "", "")]
    for n in range(1, 21):
        lines += [number(0), number(len(postamble) if n == 1 else 0), number(0)]
    lines += [number(0)] * 50
    raw = ack + preamble + postamble
    data = "\r\n".join(lines) + "\r\n" + raw + "\r\n" + "1\r\n"  # DdeTopic empty, InterCharDelay
    with open(path, "wb") as out:
        out.write(data.encode("latin-1"))


def unescape(text):
    return text.replace("\\r", "\r").replace("\\n", "\n").replace("\\t", "\t")


def main(argv):
    parser = argparse.ArgumentParser(description="Write a Log To Disk configuration file.")
    parser.add_argument("out")
    parser.add_argument("log_file")
    parser.add_argument("--preamble", default="")
    parser.add_argument("--postamble", default="")
    parser.add_argument("--ack", default="")
    parser.add_argument("--ignore-lf", action="store_true")
    parser.add_argument("--baud", type=int, default=6)
    args = parser.parse_args(argv)
    write_log_config(args.out, args.log_file, unescape(args.preamble), unescape(args.postamble),
                     unescape(args.ack), args.ignore_lf, args.baud)


if __name__ == "__main__":
    main(sys.argv[1:])
