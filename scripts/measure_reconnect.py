#!/usr/bin/env python3
"""Measure how `tessaron --headless` gets its device back after it was pulled.

  measure_reconnect.py BUILD_DIR [--rounds 10] [--lost-seconds 10] [--by-id]

Each round: a record over a pseudo terminal, then the terminal is closed at both ends and its
links removed (the adapter pulled); once the program says "device lost", a new pseudo
terminal is put in place (the mapped link pointed at it, or with --by-id a link of another
name and its stable link in a by-id folder of our own) and a record is written to it at once. It
prints the time from the new device appearing to the first byte of that record in the log,
and the CPU the program used while the device was away (in the first round, over
--lost-seconds).
"""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from log_config import write_log_config  # noqa: E402
from measure_headless import cpu_seconds, holds  # noqa: E402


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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--lost-seconds", type=float, default=10.0)
    parser.add_argument("--by-id", action="store_true")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="tessaron-reconnect-")
    log = os.path.join(work, "data.log")
    config = os.path.join(work, "scale.QR3")
    write_log_config(config, log)
    link = os.path.join(work, "ttyUSB0")
    by_id = os.path.join(work, "by-id")
    stable = os.path.join(by_id, "usb-Acme_Scale_SN4711-if00-port0")
    os.makedirs(by_id)

    # The next terminal is made before the current one goes, so that it gets another number.
    current = new_pty()
    spare = new_pty()
    point(link, current[2])
    if args.by_id:
        point(stable, current[2])
    env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), LC_ALL="C",
               TESSARON_SERIAL_BY_ID_DIR=by_id)
    mapped = link
    errors = open(os.path.join(work, "stderr.txt"), "w+")
    program = subprocess.Popen([os.path.join(args.build_dir, "src", "tessaron"), "--headless", config,
                                "--port", "COM1=" + mapped], env=env, stderr=errors)
    try:
        if not wait_for(lambda: holds(program.pid, current[2]), 10):
            sys.exit("the program did not open " + current[2])
        latencies = []
        lost_cpu = None
        logged = 0
        for n in range(args.rounds):
            record = ("round %d\r" % n).encode()
            os.write(current[0], record)
            logged += len(record)
            if not wait_for(lambda: os.path.exists(log) and os.path.getsize(log) >= logged, 10):
                sys.exit("round %d: the record was not logged" % n)
            losses = open(errors.name).read().count("device lost")
            os.close(current[0])
            os.close(current[1])
            for name in (link, stable):
                if os.path.lexists(name):
                    os.unlink(name)
            if not wait_for(lambda: open(errors.name).read().count("device lost") > losses, 10):
                sys.exit("round %d: the loss was not noticed" % n)
            if lost_cpu is None:
                before = cpu_seconds(program.pid)
                time.sleep(args.lost_seconds)
                lost_cpu = (cpu_seconds(program.pid) - before) / args.lost_seconds
            current, spare = spare, new_pty()
            record = ("again %d\r" % n).encode()
            appeared = time.monotonic()
            if args.by_id:
                # The adapter comes back under another name each time; the mapped one stays away.
                link = os.path.join(work, "ttyUSB%d" % (n + 1))
                point(link, current[2])
                point(stable, current[2])
            else:
                point(link, current[2])
            os.write(current[0], record)
            if not wait_for(lambda: os.path.getsize(log) > logged, 10):
                sys.exit("round %d: nothing was logged from the new device" % n)
            latencies.append(time.monotonic() - appeared)
            logged += len(record)
            wait_for(lambda: os.path.getsize(log) >= logged, 10)
        program.send_signal(signal.SIGTERM)
        program.wait(10)
        expected = b"".join(b"round %d\ragain %d\r" % (n, n) for n in range(args.rounds))
        with open(log, "rb") as f:
            ok = f.read() == expected
        ms = sorted(1000 * t for t in latencies)
        print("match: %s" % ("by stable name (by-id)" if args.by_id else "same path (a link re-pointed)"))
        print("rounds: %d, log byte for byte: %s" % (args.rounds, "yes" if ok else "NO"))
        print("new device to first byte logged: median %.1f ms, max %.1f ms" % (statistics.median(ms), ms[-1]))
        print("CPU while lost: %.3f %% of a core (over %.0f s)" % (100 * lost_cpu, args.lost_seconds))
        return 0 if ok else 1
    finally:
        if program.poll() is None:
            program.kill()
        errors.close()


if __name__ == "__main__":
    sys.exit(main())
