#!/usr/bin/env python3
"""A fault trial of `tessaron --headless` as an unattended station runs it.

  trial_unattended.py BUILD_DIR [--pulls 20] [--sighups 3000] [--sends 100] [--send-mb 10]
                      [--timer-seconds 10]

Four parts, each on pseudo terminals at 115200 baud with numbered records
("R0000123 ABCDEFGHIJKLMNOP" CR):

  pulls    a burst of records with half a record after it, and the adapter is pulled (both
           ends of the terminal closed, its link removed) as soon as the program has read it
           all (nothing is left unread in the terminal, whose hang-up would drop it); a new terminal comes back in its
           place. Counted: whole records lost, half records delivered, duplicates.
  sighups  records stream while SIGHUP comes 100 times a second. Counted: records lost, cut
           (not whole), out of order.
  sends    {SEND( of a large text, again and again, over the session bus (a private one), while
           the instrument takes nothing. Reported: the answers, the slowest answer, peak RSS.
  timer    a 1 MB timed output string every millisecond while the instrument takes nothing.
           Reported: RSS before and after.

Prints one line per part and exits non-zero when a record was lost or cut.
"""
import argparse
import fcntl
import os
import re
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from log_config import write_log_config  # noqa: E402
from measure_headless import holds  # noqa: E402

RECORD = re.compile(rb"R(\d{7}) ABCDEFGHIJKLMNOP")
BYTES_PER_SECOND = 11520  # 115200 baud, 8N1


def record(n):
    return b"R%07d ABCDEFGHIJKLMNOP\r" % n


def new_pty():
    master, slave = os.openpty()
    tty.setraw(slave)
    return master, slave, os.ttyname(slave)


def point(link, target):
    fresh = link + ".new"
    if os.path.lexists(fresh):
        os.unlink(fresh)
    os.symlink(target, fresh)
    os.rename(fresh, link)


def wait_for(predicate, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if predicate():
            return True
        time.sleep(0.001)
    return False


def unread(slave):
    """Bytes waiting in the terminal that the program has not read yet."""
    return struct.unpack("i", fcntl.ioctl(slave, termios.FIONREAD, b"\0\0\0\0"))[0]


def bytes_read(pid):
    """What the program has read so far (all its reads; in a quiet run nearly all from the line)."""
    with open("/proc/%d/io" % pid) as f:
        for line in f:
            if line.startswith("rchar:"):
                return int(line.split()[1])
    return 0


def rss_kb(pid, key):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def check_log(path, expected):
    """Lost, cut, duplicated and out-of-order records of the log against the numbers expected."""
    data = open(path, "rb").read() if os.path.exists(path) else b""
    pieces = data.split(b"\r")
    if pieces and pieces[-1] == b"":
        pieces.pop()
    numbers, cut = [], 0
    for piece in pieces:
        m = RECORD.fullmatch(piece)
        if m:
            numbers.append(int(m.group(1)))
        else:
            cut += 1
    seen = set(numbers)
    lost = len(set(expected) - seen)
    duplicates = len(numbers) - len(seen)
    disorder = sum(1 for a, b in zip(numbers, numbers[1:]) if b < a)
    return lost, cut, duplicates, disorder


class Run:
    """One `tessaron --headless` run on a configuration of its own."""

    def __init__(self, build, work, name, device, settings=(), env=None):
        self.work = work
        self.log = os.path.join(work, name + ".log")
        self.config = os.path.join(work, name + ".QR3")
        write_log_config(self.config, self.log, baud=11)
        self.binary = os.path.join(build, "src", "tessaron")
        if settings:
            subprocess.run([self.binary, "--set", self.config, "-"], input="\n".join(settings).encode(),
                           check=True)
        self.errors = open(os.path.join(work, name + ".stderr"), "w+")
        self.env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), LC_ALL="C")
        self.env.update(env or {})
        self.process = subprocess.Popen([self.binary, "--headless", self.config, "--port", "COM1=" + device],
                                        env=self.env, stderr=self.errors)

    def stderr(self):
        return open(self.errors.name, errors="replace").read()

    def end(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.errors.close()


def trial_pulls(build, work, pulls):
    link = os.path.join(work, "ttyUSB0")
    current, spare = new_pty(), new_pty()
    point(link, current[2])
    run = Run(build, work, "pulls", link)
    expected = []
    n = 0
    try:
        if not wait_for(lambda: holds(run.process.pid, current[2]), 10):
            sys.exit("pulls: the program did not open " + current[2])
        for p in range(pulls):
            # Steady records for a moment, then a burst whose last records are still being
            # framed when the adapter goes, and half a record.
            for _ in range(20 + 7 * p % 30):
                os.write(current[0], record(n))
                expected.append(n)
                n += 1
                time.sleep(len(record(0)) / BYTES_PER_SECOND)
            burst = b""
            for _ in range(40):
                burst += record(n)
                expected.append(n)
                n += 1
            read_before = bytes_read(run.process.pid)
            os.write(current[0], burst + record(n)[:9])
            n += 1
            # Pulled once the program has read it all (nothing is left in the terminal, whose
            # hang-up would drop it).
            wait_for(lambda: bytes_read(run.process.pid) - read_before >= len(burst) + 9 and
                     unread(current[1]) == 0, 5)
            losses = run.stderr().count("device lost")
            os.close(current[0])
            os.close(current[1])
            os.unlink(link)
            if not wait_for(lambda: run.stderr().count("device lost") > losses, 10):
                sys.exit("pulls: pull %d was not noticed" % p)
            current, spare = spare, new_pty()
            back = run.stderr().count("reconnected")
            point(link, current[2])
            if not wait_for(lambda: run.stderr().count("reconnected") > back, 10):
                sys.exit("pulls: no reconnect after pull %d" % p)
        os.write(current[0], record(n))
        expected.append(n)
        wait_for(lambda: os.path.exists(run.log) and record(n) in open(run.log, "rb").read(), 10)
    finally:
        run.end()
        for fd in current[:2] + spare[:2]:
            try:
                os.close(fd)
            except OSError:
                pass
    lost, cut, duplicates, disorder = check_log(run.log, expected)
    print("pulls: %d pulls, %d whole records sent: %d lost, %d half or cut records delivered, %d duplicates"
          % (pulls, len(expected), lost, cut, duplicates))
    return lost + cut + duplicates


def trial_sighups(build, work, sighups):
    master, slave, path = new_pty()
    run = Run(build, work, "sighups", path)
    expected = []
    try:
        if not wait_for(lambda: holds(run.process.pid, path), 10):
            sys.exit("sighups: the program did not open " + path)
        stop = threading.Event()

        def signals():
            for _ in range(sighups):
                if stop.is_set():
                    break
                run.process.send_signal(signal.SIGHUP)
                time.sleep(0.01)
            stop.set()

        sender = threading.Thread(target=signals)
        sender.start()
        pending, n = b"", 0
        while not stop.is_set():
            # 10 ms of the line at a time, cut anywhere in a record.
            while len(pending) < BYTES_PER_SECOND // 100:
                pending += record(n)
                expected.append(n)
                n += 1
            piece, pending = pending[:BYTES_PER_SECOND // 100], pending[BYTES_PER_SECOND // 100:]
            os.write(master, piece)
            time.sleep(0.01)
        sender.join()
        os.write(master, pending)
        last = record(expected[-1])
        wait_for(lambda: os.path.exists(run.log) and open(run.log, "rb").read().endswith(last), 30)
    finally:
        run.end()
        os.close(master)
        os.close(slave)
    lost, cut, duplicates, disorder = check_log(run.log, expected)
    print("sighups: %d SIGHUPs while %d records streamed: %d lost, %d cut, %d duplicates, %d out of order"
          % (sighups, len(expected), lost, cut, duplicates, disorder))
    return lost + cut + duplicates + disorder


class BusClient:
    """Just enough of the D-Bus wire protocol to call Execute(s) -> b with a large string."""

    def __init__(self, address):
        fields = dict(part.split("=", 1) for part in address.split(":", 1)[1].split(","))
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(fields["path"] if "path" in fields else "\0" + fields["abstract"])
        self.sock.sendall(b"\0AUTH EXTERNAL " + str(os.getuid()).encode().hex().encode() + b"\r\n")
        if not self._line().startswith(b"OK"):
            raise RuntimeError("the bus refused us")
        self.sock.sendall(b"BEGIN\r\n")
        self.serial = 0
        self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello", None)

    def _line(self):
        data = b""
        while not data.endswith(b"\r\n"):
            data += self.sock.recv(1)
        return data

    def _recv(self, count):
        data = bytearray()
        while len(data) < count:
            chunk = self.sock.recv(count - len(data))
            if not chunk:
                raise RuntimeError("the bus closed the connection")
            data += chunk
        return bytes(data)

    def call(self, destination, path, interface, member, text):
        def pad(buf, n):
            buf += b"\0" * (-len(buf) % n)

        def string(buf, s, code):
            b = s.encode()
            if code == "g":
                buf += bytes([len(b)]) + b + b"\0"
            else:
                pad(buf, 4)
                buf += struct.pack("<I", len(b)) + b + b"\0"

        body = bytearray()
        if text is not None:
            string(body, text, "s")
        self.serial += 1
        fields = bytearray()
        items = [(1, "o", path), (2, "s", interface), (3, "s", member), (6, "s", destination)]
        if text is not None:
            items.append((8, "g", "s"))
        header = bytearray(b"l\x01\x00\x01" + struct.pack("<II", len(body), self.serial))
        for code, kind, value in items:
            pad(fields, 8)
            fields += bytes([code]) + bytes([1]) + kind.encode() + b"\0"
            # The value is aligned from the message start: the array begins at offset 16.
            offset = 16 + len(fields)
            fill = -offset % (1 if kind == "g" else 4)
            fields += b"\0" * fill
            value_bytes = bytearray()
            string(value_bytes, value, kind)
            fields += value_bytes
        header += struct.pack("<I", len(fields)) + fields
        pad(header, 8)
        self.sock.sendall(bytes(header) + bytes(body))
        while True:
            fixed = self._recv(16)
            kind = fixed[1]
            body_length, _, fields_length = struct.unpack("<III", fixed[4:16])
            rest = self._recv(fields_length + (-(16 + fields_length) % 8) + body_length)
            raw_fields = rest[:fields_length]
            reply_to = None
            at = 0
            while at < len(raw_fields):
                at += -at % 8
                code, sig_len = raw_fields[at], raw_fields[at + 1]
                sig = raw_fields[at + 2:at + 2 + sig_len]
                at += 3 + sig_len
                if sig in (b"s", b"o"):
                    at += -(16 + at) % 4
                    length = struct.unpack("<I", raw_fields[at:at + 4])[0]
                    at += 5 + length
                elif sig == b"g":
                    at += 2 + raw_fields[at]
                elif sig == b"u":
                    at += -(16 + at) % 4
                    if code == 5:
                        reply_to = struct.unpack("<I", raw_fields[at:at + 4])[0]
                    at += 4
                else:
                    raise RuntimeError("unexpected header field type %r" % sig)
            if reply_to != self.serial or kind not in (2, 3):
                continue  # a signal (NameAcquired) or someone else's reply
            if kind == 3:
                raise RuntimeError("the call failed")
            out = rest[fields_length + (-(16 + fields_length) % 8):]
            return bool(struct.unpack("<I", out[:4])[0]) if len(out) >= 4 else None


class BusRun:
    """A run in DDE Server mode on a private session bus, with a client of that bus."""

    def __init__(self, build, work, name, settings=()):
        daemon = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                                check=True, capture_output=True, text=True).stdout.split()
        self.address, self.daemon_pid = daemon[0], int(daemon[1])
        self.master, self.slave, path = new_pty()
        self.run = Run(build, work, name, path, ["TransferMode=1", 'DdeTopic="Trial"'] + list(settings),
                       env={"DBUS_SESSION_BUS_ADDRESS": self.address})
        if not wait_for(lambda: holds(self.run.process.pid, path), 10):
            self.end()
            sys.exit(name + ": the program did not open " + path)
        time.sleep(0.5)  # the bus name is taken after the port is open
        self.bus = BusClient(self.address)

    def execute(self, command):
        return self.bus.call("org.tessaron.dde.Tessaron.Trial", "/org/tessaron/dde", "org.tessaron.DataExchange1",
                             "Execute", command)

    def rss(self, key="VmRSS"):
        return rss_kb(self.run.process.pid, key) >> 10

    def end(self):
        self.run.end()
        os.close(self.master)
        os.close(self.slave)
        os.kill(self.daemon_pid, signal.SIGTERM)


def trial_sends(build, work, sends, megabytes):
    b = BusRun(build, work, "sends")
    try:
        text = "{SEND(" + "x" * (megabytes << 20) + ")}"
        answers = {True: 0, False: 0}
        slowest = 0.0
        before = b.rss()
        for _ in range(sends):
            started = time.monotonic()
            answer = b.execute(text)
            slowest = max(slowest, time.monotonic() - started)
            answers[bool(answer)] += 1
        small = b.execute("{SEND(ping)}")
        peak, after = b.rss("VmHWM"), b.rss()
    finally:
        b.end()
    print("sends: %d x {SEND( of %d MB with the instrument taking nothing: %d true, %d false, slowest answer "
          "%.0f ms; a small SEND afterwards: %s; RSS %d MB before, %d MB after, peak %d MB"
          % (sends, megabytes, answers[True], answers[False], 1000 * slowest, small, before, after, peak))
    return 0


def trial_timer(build, work, seconds):
    b = BusRun(build, work, "timer", ["TimerOptions=2"])
    try:
        ok = b.execute("{TIMERSTRING='" + "t" * (1 << 20) + "'}") and b.execute("{TIMERINTERVAL=1}")
        ok = ok and b.execute("{TIMER-ON}")
        time.sleep(1)
        before = b.rss()
        time.sleep(seconds)
        peak, after = b.rss("VmHWM"), b.rss()
    finally:
        b.end()
    told = b.run.stderr().count("timed output skipped")
    print("timer: a 1 MB timed output every ms for %.0f s with the instrument taking nothing (set up: %s): RSS "
          "%d MB after 1 s, %d MB at the end, peak %d MB; skipping told %d time(s)"
          % (seconds, ok, before, after, peak, told))
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--pulls", type=int, default=20)
    parser.add_argument("--sighups", type=int, default=3000)
    parser.add_argument("--sends", type=int, default=100)
    parser.add_argument("--send-mb", type=int, default=10)
    parser.add_argument("--timer-seconds", type=float, default=10)
    parser.add_argument("--only", choices=["pulls", "sighups", "sends", "timer"])
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="tessaron-trial-")
    faults = 0
    if args.only in (None, "pulls"):
        faults += trial_pulls(args.build_dir, work, args.pulls)
    if args.only in (None, "sighups"):
        faults += trial_sighups(args.build_dir, work, args.sighups)
    if args.only in (None, "sends"):
        faults += trial_sends(args.build_dir, work, args.sends, args.send_mb)
    if args.only in (None, "timer"):
        faults += trial_timer(args.build_dir, work, args.timer_seconds)
    print("files in " + work)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
