#!/usr/bin/env python3
"""Measure how long a record takes from its last byte on the serial line to where it goes,
side by side with general tools on the same path. Not a test: it prints figures.

  measure_latency.py BUILD_DIR [--records 300] [--paths log,mqtt,items,keys]

One record ("%09d" and CR) is written to a pseudo terminal at a time, at a random moment
(so that it falls anywhere between two of the program's 50 ms ticks), and the time until it
is seen at the far end is taken:

  log    `tessaron --headless` in Log To Disk mode: the log file holds the record.
         Floor: `cat` from the same kind of line into a file.
  mqtt   a Log To Disk run that publishes to a broker of its own (mosquitto, QoS 1): the
         record on a subscriber (mosquitto_sub's own arrival time). Floor: `mosquitto_pub -l`
         reading the same lines from a pipe, to the same broker and subscriber.
  items  DDE Server mode on a private session bus: the ItemChanged signal of Field(1) on a
         monitor (dbus-monitor's own arrival time of each signal). No floor.
  keys   Send Keystrokes mode into a bare key recorder on a private X server: the first key
         of the record in the recorder. Floor: `xdotool -` typing the same characters when
         it reads a line from a pipe.

Prints the median, 99th percentile and maximum of each, in milliseconds, and the ratio to the
floor. Every record must arrive, once and in order; a run where one does not says so.
"""
import argparse
import os
import random
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure_headless import holds  # noqa: E402

TOPIC_ROOT = "measure/latency"
TARGET_TITLE = "Latency Target"


def tessaron(build_dir):
    return os.path.join(build_dir, "src", "tessaron")


def write_config(build_dir, path, members):
    """A configuration with every default but `members` (NAME=VALUE lines of --set)."""
    subprocess.run([tessaron(build_dir), "--new", path], check=True)
    text = "".join("%s=%s\n" % item for item in members.items())
    subprocess.run([tessaron(build_dir), "--set", path, "-"], input=text.encode(), check=True)


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


class Line:
    def __init__(self):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        self.device = os.ttyname(self.slave)

    def close(self):
        for fd in (self.master, self.slave):
            try:
                os.close(fd)
            except OSError:
                pass


def wait_holds(proc, device, what):
    deadline = time.monotonic() + 15
    while not holds(proc.pid, device):
        if time.monotonic() > deadline or proc.poll() is not None:
            raise SystemExit("%s did not open %s" % (what, device))
        time.sleep(0.02)
    time.sleep(0.3)


def stop(proc):
    if proc.poll() is not None:
        return
    try:
        os.killpg(proc.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        proc.wait(15)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        proc.wait()


class Arrivals:
    """Lines of a program's output, each with the time it gives or the time it was read."""

    def __init__(self, stream, stamp):
        self.lines = []
        self.cond = threading.Condition()
        self.stamp = stamp
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for raw in stream:
            got = self.stamp(raw.decode("latin-1").rstrip("\n"), time.time())
            if got is None:
                continue
            with self.cond:
                self.lines.append(got)
                self.cond.notify_all()

    def wait(self, count, limit=10.0):
        deadline = time.monotonic() + limit
        with self.cond:
            while len(self.lines) < count:
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self.cond.wait(left)
            return self.lines[count - 1]


def file_grows(path, size, limit=10.0):
    deadline = time.monotonic() + limit
    while True:
        try:
            if os.path.getsize(path) >= size:
                return time.time()
        except OSError:
            pass
        if time.monotonic() > deadline:
            return None
        time.sleep(0.0001)


def drive(args, send, seen):
    """Sends args.records records one by one; returns the latencies in ms (None: missing)."""
    latencies = []
    for n in range(1, args.records + 1):
        time.sleep(random.uniform(0.02, 0.07))
        record = b"%09d\r" % n
        sent = send(record)
        arrived = seen(n, record)
        latencies.append(None if arrived is None else 1000.0 * (arrived - sent))
        if arrived is None:
            break
    return latencies


def write_line(fd, data):
    os.write(fd, data)
    return time.time()


def log_path(args, work):
    results = {}
    for kind in ("tessaron", "cat"):
        line = Line()
        out = os.path.join(work, kind + ".log")
        open(out, "w").close()
        env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), LC_ALL="C")
        if kind == "tessaron":
            config = os.path.join(work, "log.QR3")
            write_config(args.build_dir, config,
                         {"TransferMode": 2, "BaudRate": 11, "LogFileName": quoted(out)})
            argv = [tessaron(args.build_dir), "--headless", config, "--port", "COM1=" + line.device]
        else:
            argv = ["sh", "-c", 'exec cat "$0" >> "$1"', line.device, out]
        proc = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                start_new_session=True)
        wait_holds_any(proc, line.device, kind)
        total = [0]

        def seen(n, record):
            total[0] += len(record)
            return file_grows(out, total[0])

        results[kind] = drive(args, lambda r: write_line(line.master, r), seen)
        stop(proc)
        line.close()
    report("log written", results["tessaron"], "cat", results["cat"])


def wait_holds_any(proc, device, what):
    """Waits until the program (or a child of the shell that started it) holds the device."""
    deadline = time.monotonic() + 15
    while True:
        pids = [proc.pid]
        try:
            with open("/proc/%d/task/%d/children" % (proc.pid, proc.pid)) as f:
                pids += [int(x) for x in f.read().split()]
        except OSError:
            pass
        if any(holds(p, device) for p in pids):
            break
        if time.monotonic() > deadline or proc.poll() is not None:
            raise SystemExit("%s did not open %s" % (what, device))
        time.sleep(0.02)
    time.sleep(0.3)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def start_broker(work):
    port = free_port()
    conf = os.path.join(work, "mosquitto.conf")
    with open(conf, "w") as f:
        f.write("listener %d 127.0.0.1\nallow_anonymous true\nmax_queued_messages 0\nlog_dest none\n" % port)
        if os.getuid() == 0:
            f.write("user root\n")
    broker = subprocess.Popen(["mosquitto", "-c", conf], stderr=subprocess.DEVNULL, start_new_session=True)
    deadline = time.monotonic() + 10
    while True:
        try:
            socket.create_connection(("127.0.0.1", port), 0.2).close()
            return broker, port
        except OSError:
            if time.monotonic() > deadline:
                raise SystemExit("the broker did not start")
            time.sleep(0.05)


def mqtt_path(args, work):
    broker, port = start_broker(work)
    results = {}
    try:
        for kind in ("tessaron", "mosquitto_pub"):
            topic = TOPIC_ROOT + "/record"
            sub = subprocess.Popen(["mosquitto_sub", "-p", str(port), "-h", "127.0.0.1", "-q", "1",
                                    "-t", topic, "-F", "%U %p"], stdout=subprocess.PIPE,
                                   start_new_session=True)

            def stamp(text, _now):
                when, _, payload = text.partition(" ")
                return float(when), payload

            arrivals = Arrivals(sub.stdout, stamp)
            time.sleep(0.3)
            env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), LC_ALL="C")
            line = None
            if kind == "tessaron":
                settings = os.path.join(work, "config", "Tessaron")
                os.makedirs(settings, exist_ok=True)
                with open(os.path.join(settings, "Tessaron.ini"), "w") as f:
                    f.write("[Mqtt]\nTopicRoot=%s\nQos=1\nRetain=0\n" % TOPIC_ROOT)
                line = Line()
                config = os.path.join(work, "mqtt.QR3")
                write_config(args.build_dir, config, {"TransferMode": 2, "BaudRate": 11,
                                                      "LogFileName": quoted(os.path.join(work, "mqtt.log"))})
                proc = subprocess.Popen([tessaron(args.build_dir), "--headless", config, "--port",
                                         "COM1=" + line.device, "--mqtt", "mqtt://127.0.0.1:%d" % port],
                                        env=env, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        start_new_session=True)
                wait_holds(proc, line.device, kind)
                send = lambda r: write_line(line.master, r)  # noqa: E731
            else:
                proc = subprocess.Popen(["mosquitto_pub", "-p", str(port), "-h", "127.0.0.1", "-q", "1",
                                         "-t", topic, "-l"], stdin=subprocess.PIPE, start_new_session=True)
                time.sleep(0.5)
                send = lambda r: write_line(proc.stdin.fileno(), r[:-1] + b"\n")  # noqa: E731

            def seen(n, _record):
                got = arrivals.wait(n)
                if got is None:
                    return None
                when, payload = got
                if ("%09d" % n) not in payload:
                    print("  %s: record %d arrived as %r" % (kind, n, payload))
                    return None
                return when

            results[kind] = drive(args, send, seen)
            stop(proc)
            stop(sub)
            if line:
                line.close()
    finally:
        stop(broker)
    report("published (QoS 1)", results["tessaron"], "mosquitto_pub -l", results["mosquitto_pub"])


def start_bus(work):
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
    address = bus.stdout.readline().decode().strip()
    if not address:
        raise SystemExit("dbus-daemon did not start")
    return bus, address


def items_path(args, work):
    bus, address = start_bus(work)
    try:
        env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), LC_ALL="C",
                   DBUS_SESSION_BUS_ADDRESS=address)
        monitor = subprocess.Popen(["dbus-monitor", "--address", address, "--profile",
                                    "type='signal',member='ItemChanged',arg0='Field(1)'"], stdout=subprocess.PIPE,
                                   env=env, start_new_session=True)

        def stamp(text, _now):
            parts = text.split("\t")
            if len(parts) < 2 or parts[0] != "sig" or not text.endswith("ItemChanged"):
                return None
            return float(parts[1])

        arrivals = Arrivals(monitor.stdout, stamp)
        line = Line()
        config = os.path.join(work, "items.QR3")
        write_config(args.build_dir, config, {"TransferMode": 1, "BaudRate": 11})
        proc = subprocess.Popen([tessaron(args.build_dir), "--headless", config, "--port", "COM1=" + line.device],
                                env=env, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                start_new_session=True)
        wait_holds(proc, line.device, "tessaron")
        # Field(1) changes once with each record (after any change before the first record).
        time.sleep(0.3)
        before = len(arrivals.lines)
        latencies = drive(args, lambda r: write_line(line.master, r), lambda n, _r: arrivals.wait(before + n))
        stop(proc)
        stop(monitor)
        line.close()
    finally:
        stop(bus)
    report("item changed", latencies, None, None)


def start_x(work):
    for number in range(150, 400):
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


def keys_path(args, work):
    recorder_bin = os.path.join(args.build_dir, "tests", "e2e_keys", "keys_target")
    if not os.path.exists(recorder_bin):
        raise SystemExit("keys needs %s (ninja keys_target)" % recorder_bin)
    server, display = start_x(work)
    results = {}
    try:
        env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), LC_ALL="C",
                   DISPLAY=display, QT_QPA_PLATFORM="xcb")
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        for kind in ("tessaron", "xdotool"):
            recorder = subprocess.Popen([recorder_bin, "--title", TARGET_TITLE, "--out",
                                         os.path.join(work, kind + ".keys"), "--light", "--stamps"],
                                        env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        start_new_session=True)

            def stamp(text, _now):
                when, _, key = text.partition(" ")
                return float(when), key

            arrivals = Arrivals(recorder.stdout, stamp)
            time.sleep(1.5)
            line = None
            if kind == "tessaron":
                line = Line()
                config = os.path.join(work, "keys.QR3")
                write_config(args.build_dir, config, {"TransferMode": 0, "BaudRate": 11, "InterCharDelay": 0,
                                                      "KeyAppSpecified": "true",
                                                      "KeyAppTitle": quoted(TARGET_TITLE)})
                proc = subprocess.Popen([tessaron(args.build_dir), "--headless", config, "--port",
                                         "COM1=" + line.device], env=env, stdin=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
                wait_holds(proc, line.device, kind)
                send = lambda r: write_line(line.master, r)  # noqa: E731
            else:
                proc = subprocess.Popen(["xdotool", "-"], stdin=subprocess.PIPE, env=env,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
                time.sleep(0.5)
                send = lambda r: write_line(proc.stdin.fileno(),  # noqa: E731
                                            b"type --delay 0 '" + r[:-1] + b"'\nkey Return\n")
            keys_per_record = 10  # nine digits and Enter

            def seen(n, record):
                got = arrivals.wait((n - 1) * keys_per_record + 1)
                if got is None:
                    return None
                when, key = got
                if key != chr(record[0]):
                    print("  %s: record %d began with %r" % (kind, n, key))
                    return None
                arrivals.wait(n * keys_per_record)  # the whole record, before the next one
                return when

            results[kind] = drive(args, send, seen)
            stop(proc)
            stop(recorder)
            if line:
                line.close()
    finally:
        stop(server)
    report("first key sent", results["tessaron"], "xdotool -", results["xdotool"])


def spread(values):
    values = sorted(values)
    return values[len(values) // 2], values[min(len(values) - 1, int(len(values) * 0.99))], values[-1]


def report(what, ours, floor_name, floor):
    def text(values):
        if not values or None in values:
            return "MISSING RECORDS (%d arrived)" % (len([v for v in values if v is not None]))
        p50, p99, top = spread(values)
        return "p50 %.2f ms, p99 %.2f ms, max %.2f ms (%d records)" % (p50, p99, top, len(values))

    print("%-18s tessaron: %s" % (what, text(ours)), flush=True)
    if floor_name is None:
        return
    print("%-18s %s: %s" % ("", floor_name, text(floor)), flush=True)
    if ours and floor and None not in ours and None not in floor:
        a, b = spread(ours), spread(floor)
        print("%-18s ratio p50 %.1fx, p99 %.1fx" % ("", a[0] / b[0], a[1] / b[1]), flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--records", type=int, default=300)
    parser.add_argument("--paths", default="log,mqtt,items,keys")
    args = parser.parse_args()
    paths = {"log": log_path, "mqtt": mqtt_path, "items": items_path, "keys": keys_path}
    needs = {"mqtt": ("mosquitto", "mosquitto_sub", "mosquitto_pub"), "items": ("dbus-daemon", "dbus-monitor"),
             "keys": ("Xvfb", "xdotool")}
    for name in args.paths.split(","):
        missing = [tool for tool in needs.get(name, ()) if not shutil.which(tool)]
        if missing:
            print("%s: skipped, %s missing" % (name, ", ".join(missing)))
            continue
        with tempfile.TemporaryDirectory(prefix="tessaron-latency.") as work:
            paths[name](args, work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
