#!/usr/bin/env python3
"""Measure `tessaron --headless` over a pseudo terminal.

  measure_headless.py idle BUILD_DIR [--seconds 60]
      CPU time the process uses with the port open and nothing arriving.
  measure_headless.py throughput BUILD_DIR [--seconds 120] [--rate 11520]
      A paced writer (115200 baud is 11520 bytes/s) sends numbered records; afterwards the
      log must hold exactly what was sent, in order. Every 5 ms while the writer runs it samples
      the backlog: bytes sent but not yet in the log (in the line's buffers, the program's
      input buffer or a record not finished yet), and the part still in the kernel's queue.
"""
import argparse
import fcntl
import os
import signal
import subprocess
import sys
import tempfile
import termios
import time
import tty
import array

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from log_config import write_log_config  # noqa: E402


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # fields[0] is the state (field 3); utime and stime are fields 14 and 15.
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


def backlog(fd):
    buf = array.array("i", [0])
    fcntl.ioctl(fd, termios.FIONREAD, buf, True)
    return buf[0]


class Run:
    def __init__(self, build_dir, work):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        os.set_blocking(self.master, False)
        self.device = os.ttyname(self.slave)
        self.log = os.path.join(work, "measure.log")
        config = os.path.join(work, "measure.QR3")
        write_log_config(config, self.log, baud=11)
        env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), LC_ALL="C")
        self.proc = subprocess.Popen(
            [os.path.join(build_dir, "src", "tessaron"), "--headless", config, "--port", "COM1=" + self.device],
            env=env, pass_fds=())
        deadline = time.monotonic() + 15
        while not holds(self.proc.pid, self.device):
            if time.monotonic() > deadline or self.proc.poll() is not None:
                raise SystemExit("tessaron did not open %s" % self.device)
            time.sleep(0.02)
        time.sleep(0.2)

    def stop(self):
        self.proc.send_signal(signal.SIGTERM)
        status = self.proc.wait(15)
        os.close(self.master)
        os.close(self.slave)
        return status


def idle(args, work):
    run = Run(args.build_dir, work)
    start_cpu, start = cpu_seconds(run.proc.pid), time.monotonic()
    time.sleep(args.seconds)
    used, elapsed = cpu_seconds(run.proc.pid) - start_cpu, time.monotonic() - start
    status = run.stop()
    print("idle: %.2f s CPU in %.1f s = %.3f %% of one core; exit status %d"
          % (used, elapsed, 100.0 * used / elapsed, status))


def records(total):
    """Numbered records of varying length, each ended by CR, until `total` bytes."""
    out = bytearray()
    n = 0
    while len(out) < total:
        body = "%09d " % n + "".join(chr(33 + (n * 7 + i) % 94) for i in range(n % 53))
        out += body.encode() + b"\r"
        n += 1
    return bytes(out), n


def throughput(args, work):
    run = Run(args.build_dir, work)
    data, count = records(int(args.rate * args.seconds))
    samples = []
    queued = []
    sent = 0
    start = time.monotonic()
    start_cpu = cpu_seconds(run.proc.pid)
    next_sample = start
    while sent < len(data):
        now = time.monotonic()
        due = min(len(data), int((now - start) * args.rate))
        if due > sent:
            try:
                sent += os.write(run.master, data[sent:due])
            except BlockingIOError:
                pass
        if now >= next_sample:
            queued.append(backlog(run.slave))
            samples.append(sent - os.path.getsize(run.log) if os.path.exists(run.log) else sent)
            next_sample += 0.005
        time.sleep(0.001)
    elapsed = time.monotonic() - start
    deadline = time.monotonic() + 30
    while os.path.getsize(run.log) < len(data) and time.monotonic() < deadline:
        time.sleep(0.05)
    used = cpu_seconds(run.proc.pid) - start_cpu
    status = run.stop()
    with open(run.log, "rb") as f:
        logged = f.read()
    samples.sort()
    queued.sort()
    first_diff = next((i for i in range(min(len(logged), len(data))) if logged[i] != data[i]), None)
    print("throughput: %d bytes (%d records) in %.1f s = %.0f bytes/s; exit status %d"
          % (len(data), count, elapsed, len(data) / elapsed, status))
    print("  log identical to what was sent: %s (log %d bytes, first difference at %s)"
          % (logged == data, len(logged), first_diff))
    def spread(values):
        return "median %d, 99th percentile %d, max %d bytes" % (
            values[len(values) // 2], values[int(len(values) * 0.99)], values[-1])
    print("  sent but not yet logged, %d samples: %s" % (len(samples), spread(samples)))
    print("  of which still in the kernel's queue: %s" % spread(queued))
    print("  CPU: %.2f s = %.2f %% of one core" % (used, 100.0 * used / elapsed))
    return 0 if logged == data else 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("what", choices=["idle", "throughput"])
    parser.add_argument("build_dir")
    parser.add_argument("--seconds", type=float)
    parser.add_argument("--rate", type=float, default=11520)
    args = parser.parse_args()
    if args.seconds is None:
        args.seconds = 60 if args.what == "idle" else 120
    with tempfile.TemporaryDirectory(prefix="tessaron-measure.") as work:
        return (idle if args.what == "idle" else throughput)(args, work) or 0


if __name__ == "__main__":
    sys.exit(main())
