#!/usr/bin/env python3
"""Measure how `tessaron --headless` keeps up with fast input on pseudo terminals, side by side
with general tools that read a serial device into a file (cat, and tio, picocom and socat when
installed). Not a test: it prints figures.

  measure_serial_rates.py loss BUILD_DIR [--rates 11520,1200000,2000000] [--seconds 4]
      A paced writer offers numbered records at each rate and drops what the line does not
      accept (as a UART without flow control does). Loss = offered bytes not in the output;
      Tessaron's log is also compared byte for byte with what the line accepted. The writer
      drops only when the pty's buffer is full, i.e. when the reader was not scheduled in time.
  measure_serial_rates.py speed BUILD_DIR [--megabytes 64] [--data mixed|fields40|short10]
      Writes as fast as the line takes it; throughput and CPU seconds per MB of each reader.
      --data chooses the records: numbered records of 10 to 63 bytes (mixed, the default),
      records of 40 comma-separated fields (fields40: Tessaron with 40 delimited fields, each
      written back with its comma) or 10-byte records (short10); the log holds what was sent.
  measure_serial_rates.py idle BUILD_DIR [--instances 50] [--seconds 20]
      CPU of that many idle instances on as many ports, in total.
  measure_serial_rates.py desktop-idle BUILD_DIR [--instances 1] [--seconds 20]
      The same for the desktop program (a Log To Disk file activated at once in Normal Mode,
      its runtime window on a private X server started here, each on a private session bus
      when dbus-run-session is installed); also the wake-ups of its main thread per second.
  measure_serial_rates.py all BUILD_DIR
Tessaron runs with the default InBufferSize (1024) unless --in-buffer says otherwise.
"""
import argparse
import os
import pty
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import threading
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from log_config import write_log_config  # noqa: E402


def cpu_seconds(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
    except OSError:
        return 0.0
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def holds(pid, path):
    target = os.path.realpath(path)
    try:
        for fd in os.listdir("/proc/%d/fd" % pid):
            try:
                if os.readlink("/proc/%d/fd/%s" % (pid, fd)) == target:
                    return True
            except OSError:
                pass
    except OSError:
        pass
    return False


def records(total):
    out = bytearray()
    n = 0
    while len(out) < total:
        body = "%09d " % n + "".join(chr(33 + (n * 7 + i) % 94) for i in range(n % 53))
        out += body.encode() + b"\r"
        n += 1
    return bytes(out)


def fields40_records(total):
    out = bytearray()
    n = 0
    while len(out) < total:
        out += (",".join("%d" % ((n * 7 + i * 13) % 1000) for i in range(40))).encode() + b"\r"
        n += 1
    return bytes(out)


def short10_records(total):
    return b"".join(b"%09d\r" % n for n in range(total // 10 + 1))[:total // 10 * 10]


DATA = {"mixed": records, "fields40": fields40_records, "short10": short10_records}
# The members --set gives each kind of data's configuration beyond the Log To Disk defaults.
DATA_MEMBERS = {
    "mixed": [],
    "short10": [],
    "fields40": ["RecordStructure=1", "NumFields=40"] + ['FieldPostamble[%d]=","' % i for i in range(1, 40)],
}


def set_members(build_dir, config, members):
    if members:
        subprocess.run([os.path.join(build_dir, "src", "tessaron"), "--set", config, "-"],
                       input=("\n".join(members) + "\n").encode(), check=True)


def set_in_buffer(config, size):
    with open(config, "rb") as f:
        lines = f.read().split(b"\r\n")
    lines[7] = (" %d " % size).encode()  # InBufferSize
    with open(config, "wb") as f:
        f.write(b"\r\n".join(lines))


class Line:
    """A pty pair; the slave is held open (raw) so its settings stay for every reader."""

    def __init__(self):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        os.set_blocking(self.master, False)
        self.device = os.ttyname(self.slave)

    def close(self):
        for fd in (self.master, self.slave):
            try:
                os.close(fd)
            except OSError:
                pass


class Reader:
    """One program reading the line into a file."""

    def __init__(self, kind, build_dir, work, line, in_buffer, members=()):
        self.kind = kind
        self.out = os.path.join(work, kind + ".out")
        self.term = None
        env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), LC_ALL="C")
        stdin = stdout = subprocess.DEVNULL
        if kind == "tessaron":
            config = os.path.join(work, "rates.QR3")
            write_log_config(config, self.out, baud=11)
            if in_buffer != 1024:
                set_in_buffer(config, in_buffer)
            set_members(build_dir, config, members)
            argv = [os.path.join(build_dir, "src", "tessaron"), "--headless", config,
                    "--port", "COM1=" + line.device]
        elif kind == "cat":
            argv = ["sh", "-c", 'exec cat "$0" > "$1"', line.device, self.out]
        elif kind == "socat":
            argv = ["socat", "-u", "OPEN:%s,raw,echo=0" % line.device,
                    "OPEN:%s,creat,trunc,wronly" % self.out]
        else:
            # tio and picocom want a terminal of their own; what they show is thrown away.
            self.term, term_slave = pty.openpty()
            stdin = stdout = term_slave
            if kind == "tio":
                argv = ["tio", "--mute", "-b", "115200", "--log", "--log-file", self.out, line.device]
            else:
                argv = ["picocom", "-q", "-b", "115200", "--logfile", self.out, line.device]
            threading.Thread(target=self._drain_terminal, daemon=True).start()
        self.proc = subprocess.Popen(argv, env=env, stdin=stdin, stdout=stdout,
                                     stderr=subprocess.DEVNULL if kind != "tessaron" else None,
                                     start_new_session=True)
        if self.term is not None:
            os.close(term_slave)
        pid = self.proc.pid
        deadline = time.monotonic() + 15
        while True:
            if kind == "cat":
                kids = self._children()
                if kids:
                    pid = kids[0]
            if holds(pid, line.device):
                break
            if time.monotonic() > deadline or self.proc.poll() is not None:
                raise SystemExit("%s did not open %s" % (kind, line.device))
            time.sleep(0.02)
        self.pid = pid
        time.sleep(0.3)

    def _children(self):
        try:
            with open("/proc/%d/task/%d/children" % (self.proc.pid, self.proc.pid)) as f:
                return [int(x) for x in f.read().split()]
        except OSError:
            return []

    def _drain_terminal(self):
        while True:
            try:
                if not os.read(self.term, 65536):
                    return
            except OSError:
                return

    def size(self):
        try:
            return os.path.getsize(self.out)
        except OSError:
            return 0

    def cpu(self):
        return cpu_seconds(self.pid)

    def stop(self):
        try:
            os.killpg(self.proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            self.proc.wait(15)
        except subprocess.TimeoutExpired:
            os.killpg(self.proc.pid, signal.SIGKILL)
            self.proc.wait()
        if self.term is not None:
            try:
                os.close(self.term)
            except OSError:
                pass


def available_readers():
    kinds = ["tessaron", "cat"]
    for tool in ("tio", "picocom", "socat"):
        if shutil.which(tool):
            kinds.append(tool)
    return kinds


def settle(reader, expected, quiet=1.0, limit=30.0):
    """Waits until the output stops growing (or reaches expected); returns the time it ended."""
    last, last_change = -1, time.monotonic()
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        size = reader.size()
        if size >= expected:
            return time.monotonic()
        if size != last:
            last, last_change = size, time.monotonic()
        elif time.monotonic() - last_change > quiet:
            return last_change
        time.sleep(0.01)
    return time.monotonic()


def offer(line, data, rate):
    """Offers data at rate bytes/s; what the line does not take is dropped. Returns what it took."""
    accepted = bytearray()
    sent = 0
    start = time.monotonic()
    while sent < len(data):
        due = min(len(data), int((time.monotonic() - start) * rate) + 1)
        if due > sent:
            chunk = data[sent:due]
            try:
                n = os.write(line.master, chunk)
            except BlockingIOError:
                n = 0
            accepted += chunk[:n]
            sent = due
        time.sleep(0.0005)
    return bytes(accepted), time.monotonic() - start


def measure_loss(kind, args, rate):
    with tempfile.TemporaryDirectory(prefix="tessaron-rates.") as work:
        line = Line()
        reader = Reader(kind, args.build_dir, work, line, args.in_buffer)
        data = records(int(rate * args.seconds))
        cpu0 = reader.cpu()
        accepted, elapsed = offer(line, data, rate)
        settle(reader, len(accepted))
        cpu = reader.cpu() - cpu0
        got = reader.size()
        identical = None
        if kind == "tessaron":
            with open(reader.out, "rb") as f:
                identical = f.read() == accepted
        reader.stop()
        line.close()
    lost = 100.0 * (len(data) - min(got, len(data))) / len(data)
    mb = len(data) / 1e6
    text = "%-9s %9.0f B/s: offered %d, line took %d, output %d: %.2f %% lost, %.3f CPU s/MB" % (
        kind, rate, len(data), len(accepted), got, lost, cpu / mb)
    if identical is not None:
        text += ", log identical to what the line took: %s" % identical
    print(text, flush=True)


def measure_speed(kind, args):
    with tempfile.TemporaryDirectory(prefix="tessaron-rates.") as work:
        line = Line()
        reader = Reader(kind, args.build_dir, work, line, args.in_buffer, DATA_MEMBERS[args.data])
        data = DATA[args.data](int(args.megabytes * 1e6))
        os.set_blocking(line.master, True)
        cpu0 = reader.cpu()
        start = time.monotonic()
        view = memoryview(data)
        sent = 0
        while sent < len(data):
            sent += os.write(line.master, view[sent:sent + 65536])
        end = settle(reader, len(data))
        cpu = reader.cpu() - cpu0
        got = reader.size()
        identical = None
        if kind == "tessaron":
            with open(reader.out, "rb") as f:
                identical = f.read() == data
        reader.stop()
        line.close()
    elapsed = end - start
    text = "%-9s full speed (%s): %d of %d bytes in %.2f s = %.1f MB/s, %.4f CPU s/MB" % (
        kind, args.data, got, len(data), elapsed, got / elapsed / 1e6, cpu / (got / 1e6 or 1))
    if identical is not None:
        text += ", log identical to what was sent: %s" % identical
    print(text, flush=True)


def measure_idle(args):
    with tempfile.TemporaryDirectory(prefix="tessaron-rates.") as work:
        lines, readers = [], []
        try:
            for i in range(args.instances):
                folder = os.path.join(work, str(i))
                os.mkdir(folder)
                line = Line()
                lines.append(line)
                readers.append(Reader("tessaron", args.build_dir, folder, line, args.in_buffer))
            time.sleep(1)
            cpu0 = sum(r.cpu() for r in readers)
            start = time.monotonic()
            time.sleep(args.seconds)
            used = sum(r.cpu() for r in readers) - cpu0
            elapsed = time.monotonic() - start
        finally:
            for r in readers:
                r.stop()
            for line in lines:
                line.close()
    print("idle: %d instances used %.2f CPU s in %.1f s = %.2f %% of one core in total" % (
        args.instances, used, elapsed, 100.0 * used / elapsed), flush=True)


def wakeups(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for row in f:
                if row.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    yield int(row.split()[1])
    except OSError:
        return


def descendants(pid):
    found, todo = [], [pid]
    while todo:
        p = todo.pop()
        found.append(p)
        try:
            for task in os.listdir("/proc/%d/task" % p):
                with open("/proc/%d/task/%s/children" % (p, task)) as f:
                    todo += [int(x) for x in f.read().split()]
        except OSError:
            pass
    return found


def start_x_server():
    for number in range(90, 200):
        if not os.path.exists("/tmp/.X11-unix/X%d" % number) and not os.path.exists("/tmp/.X%d-lock" % number):
            break
    server = subprocess.Popen(["Xvfb", ":%d" % number, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    deadline = time.monotonic() + 10
    while not os.path.exists("/tmp/.X11-unix/X%d" % number):
        if time.monotonic() > deadline or server.poll() is not None:
            raise SystemExit("Xvfb did not start")
        time.sleep(0.05)
    return server, ":%d" % number


def stop_group(proc):
    try:
        os.killpg(proc.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        proc.wait(15)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        proc.wait()


def measure_desktop_idle(args):
    if not shutil.which("Xvfb"):
        raise SystemExit("desktop-idle needs Xvfb")
    bus = shutil.which("dbus-run-session")
    server, display = start_x_server()
    procs, lines, pids = [], [], []
    with tempfile.TemporaryDirectory(prefix="tessaron-desktop-idle.") as work:
        try:
            for i in range(args.instances):
                folder = os.path.join(work, str(i))
                os.mkdir(folder)
                line = Line()
                lines.append(line)
                config = os.path.join(folder, "idle.QR3")
                write_log_config(config, os.path.join(folder, "idle.log"), baud=11)
                env = dict(os.environ, HOME=folder, XDG_CONFIG_HOME=os.path.join(folder, "config"), LC_ALL="C",
                           DISPLAY=display, QT_QPA_PLATFORM="xcb")
                argv = [os.path.join(args.build_dir, "src", "tessaron"), config, "--port", "COM1=" + line.device]
                if bus:
                    argv = [bus, "--"] + argv
                proc = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
                procs.append(proc)
                deadline = time.monotonic() + 20
                pid = None
                while pid is None:
                    pid = next((p for p in descendants(proc.pid) if holds(p, line.device)), None)
                    if pid is None and (time.monotonic() > deadline or proc.poll() is not None):
                        raise SystemExit("the desktop program did not open %s" % line.device)
                    time.sleep(0.05)
                pids.append(pid)
            time.sleep(2)  # the window is up and painted
            cpu0 = sum(cpu_seconds(p) for p in pids)
            wake0 = sum(sum(wakeups(p)) for p in pids)
            start = time.monotonic()
            time.sleep(args.seconds)
            used = sum(cpu_seconds(p) for p in pids) - cpu0
            woke = sum(sum(wakeups(p)) for p in pids) - wake0
            elapsed = time.monotonic() - start
            # Still acquiring (not held by a dialog): one record on each line reaches its log.
            for line in lines:
                os.write(line.master, b"12.5\r")
            deadline = time.monotonic() + 10
            logs = [os.path.join(work, str(i), "idle.log") for i in range(args.instances)]
            while not all(os.path.exists(f) and os.path.getsize(f) > 0 for f in logs):
                if time.monotonic() > deadline:
                    raise SystemExit("an idle desktop instance did not log the record it was sent")
                time.sleep(0.05)
        finally:
            for proc in procs:
                stop_group(proc)
            for line in lines:
                line.close()
            stop_group(server)
    print("desktop idle: %d instances used %.3f CPU s in %.1f s = %.3f %% of one core in total, "
          "%.1f main-thread wake-ups per second each" % (
              args.instances, used, elapsed, 100.0 * used / elapsed, woke / elapsed / args.instances), flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("what", choices=["loss", "speed", "idle", "desktop-idle", "all"])
    parser.add_argument("build_dir")
    parser.add_argument("--rates", default="11520,1200000,2000000")
    parser.add_argument("--seconds", type=float, default=4)
    parser.add_argument("--megabytes", type=float, default=64)
    parser.add_argument("--data", choices=sorted(DATA), default="mixed")
    parser.add_argument("--instances", type=int, default=None, help="default: 50 headless, 1 desktop")
    parser.add_argument("--in-buffer", type=int, default=1024)
    parser.add_argument("--readers", default=None, help="comma-separated; default: all installed")
    args = parser.parse_args()
    kinds = args.readers.split(",") if args.readers else available_readers()
    if args.what in ("loss", "all"):
        for rate in (float(r) for r in args.rates.split(",")):
            for kind in kinds:
                measure_loss(kind, args, rate)
    if args.what in ("speed", "all"):
        for kind in kinds:
            measure_speed(kind, args)
    if args.what in ("idle", "all"):
        if args.instances is None:
            args.instances = 50
        measure_idle(args)
    if args.what == "desktop-idle":
        if args.instances is None:
            args.instances = 1
        measure_desktop_idle(args)
    return 0


if __name__ == "__main__":
    sys.exit(main())
