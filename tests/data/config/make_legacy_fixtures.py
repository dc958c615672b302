#!/usr/bin/env python3
"""Writes the hand-laid version 2.00 and version 1.1 configuration files used by the tests.

The files are built line by line from the layouts of those formats, independently of the program's
own writer. Run from this folder: python3 make_legacy_fixtures.py
"""

CRLF = b"\r\n"


def N(v):  # number line: blank or "-", digits, blank
    return (b"-" if v < 0 else b" ") + str(abs(v)).encode() + b" " + CRLF


def T(s):  # text line
    return (s.encode("latin-1") if isinstance(s, str) else s) + CRLF


def C(code):  # character-code line
    return b" " + str(code).encode() + CRLF


def counted(s):  # length line directly followed by the characters
    data = s.encode("latin-1") if isinstance(s, str) else s
    return N(len(data)) + data


def version200():
    out = [T("Quindral Relay Version 2.00 Configuration File")]
    out += [N(v) for v in (2, 8, 0, 3, 2, 2, 4096, 2048, -1, 2, 5, 3, 3, 1, 0, 3)]
    out.append(T(";rest of the line is skipped"))
    out += [T("Notepad"), T("notepad.exe"), N(-1), T("Excel2"), T("Sheet1"), T("[Beep]")]
    out += [T("K%d" % k) for k in range(256)]
    for k in range(256):
        out.append(T("Ignore") if k == 7 else T("Void Record") if k == 8 else C(97 if k == 65 else k))
    out += [N(255 - k) for k in range(256)]
    out += [N(10 if k == 13 else k) for k in range(256)]
    out += [counted("\x06\r"), counted("T\x00\xff"), N(1500), N(3), counted("{F1}")]
    for n in range(1, 21):
        out += [T("Cap%d" % n), counted("S%d\r\n" % n), T("N" if n == 1 else "C"), N(n),
                counted("{TAB}" if n <= 3 else ""), T("C"), N(n + 20), counted(""),
                T("0.00" if n == 1 else ""), T("")]
    out += [T("D:\\DATA\\SCALE.LOG"), N(-1), T("Prog"), T("Top"), T("Cmd"), N(0), T("BApp"), T("BTop"),
            T("BItem"), N(-1), N(0), T("hh:nn"), N(-1), N(3)]
    out += [counted("\x02"), counted("\x03\n")]
    out += [T("Scale2"), b"25" + CRLF]
    return b"".join(out)


def version11():
    out = [T("Quindral Relay Version 1.1 Configuration File")]
    out += [N(v) for v in (1, 3, 1, 3, 0, 1)]
    out.append(N(2048))
    out += [N(v) for v in (0, 1, 4, 2, 2, 12, 3)]
    out += [T("|"), T("Calc"), T("calc.exe"), N(-1), T("Excel"), T("Book1"), T("[Old]"), T("unused line")]
    out += [T("L%d" % k) for k in range(256)]
    out += [counted("\x06"), T("PRE")]
    postambles = {2: "A", 3: "B", 5: "Z"}
    for n in range(1, 21):
        out += [T("Button%d" % n), counted("X%d" % n), T("C"), N(4), T(postambles.get(n, "")),
                T("C"), N(0), T("")]
    out += [counted("\r\n"), N(60000), N(1), N(2), N(7)]
    out.append(T("Calibrate the scale before use."))
    return b"".join(out)


if __name__ == "__main__":
    with open("version200.qr3", "wb") as f:
        f.write(version200())
    with open("version11.qr1", "wb") as f:
        f.write(version11())
