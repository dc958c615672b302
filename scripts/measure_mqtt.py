#!/usr/bin/env python3
"""Measure the MQTT publisher of `tessaron --headless` on loopback.

  measure_mqtt.py BUILD_DIR [--records 20000] [--rate 5000] [--cost-rate 1000 --cost-seconds 10]

Starts a broker of its own (mosquitto on a free 127.0.0.1 port) and a subscriber
(mosquitto_sub, QoS 1), then feeds numbered records through a pseudo terminal at --rate
records per second (0: as fast as the line takes them) into a Log To Disk run that publishes
to the broker. Prints the records per second that reached the subscriber (from its own arrival
times), whether every record came, once and in order, and the run's CPU time. In the same run
the floor: `mosquitto_pub -l` publishing the same number of lines of the same size at QoS 1
from a pipe, as fast as it can, to the same broker and subscriber.

Then the cost of publishing: the records are fed at --cost-rate per second for --cost-seconds
to a run that publishes and to one that does not; the difference of their CPU time per record
(each record is two messages: <root>/record and <root>/field/1), and how often the publisher's
network thread (named mqtt-publish) woke meanwhile. Beside it, the CPU time per
message of `mosquitto_pub -l` fed the same number of lines at the same rate.
"""
import argparse
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from log_config import write_log_config  # noqa: E402
from measure_headless import cpu_seconds, holds  # noqa: E402

ROOT = "measure/scale"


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
    broker = subprocess.Popen(["mosquitto", "-c", conf])
    deadline = time.monotonic() + 10
    while True:
        try:
            socket.create_connection(("127.0.0.1", port), 0.2).close()
            return broker, port
        except OSError:
            if time.monotonic() > deadline:
                raise SystemExit("the broker did not start")
            time.sleep(0.05)


def feed(build_dir, work, records, rate, mqtt_url):
    master, slave = os.openpty()
    tty.setraw(slave)
    device = os.ttyname(slave)
    log = os.path.join(work, "measure.log")
    config = os.path.join(work, "measure.QR3")
    write_log_config(config, log, baud=11)
    open(log, "w").close()
    env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), LC_ALL="C")
    settings = os.path.join(work, "config", "Tessaron")
    os.makedirs(settings, exist_ok=True)
    with open(os.path.join(settings, "Tessaron.ini"), "w") as f:
        f.write("[Mqtt]\nTopicRoot=%s\nQos=1\nRetain=0\nQueueLimit=1000000\n" % ROOT)
    args = [os.path.join(build_dir, "src", "tessaron"), "--headless", config, "--port", "COM1=" + device]
    if mqtt_url:
        args += ["--mqtt", mqtt_url]
    proc = subprocess.Popen(args, env=env)
    deadline = time.monotonic() + 15
    while not holds(proc.pid, device):
        if time.monotonic() > deadline or proc.poll() is not None:
            raise SystemExit("tessaron did not open %s" % device)
        time.sleep(0.02)
    time.sleep(0.5)
    data = b"".join(b"%09d\r" % n for n in range(1, records + 1))
    size = 10
    start_cpu, start = cpu_seconds(proc.pid), time.monotonic()
    sent = 0
    while sent < len(data):
        due = len(data) if rate <= 0 else min(len(data), int((time.monotonic() - start) * rate) * size)
        if due > sent:
            sent += os.write(master, data[sent:due])
        else:
            time.sleep(0.001)
    feed_seconds = time.monotonic() - start
    deadline = time.monotonic() + 30
    while os.path.getsize(log) < len(data) and time.monotonic() < deadline:
        time.sleep(0.01)
    return proc, master, slave, start_cpu, feed_seconds, log, len(data)


def thread_wakeups(pid, name="mqtt-publish"):
    """Context switches so far of the process's thread called `name` (None: no such thread)."""
    base = "/proc/%d/task" % pid
    for tid in os.listdir(base):
        try:
            with open(os.path.join(base, tid, "comm")) as f:
                if f.read().strip() != name:
                    continue
            with open(os.path.join(base, tid, "status")) as f:
                fields = dict(line.split(":", 1) for line in f if ":" in line)
            return int(fields["voluntary_ctxt_switches"]) + int(fields["nonvoluntary_ctxt_switches"])
        except (OSError, KeyError, ValueError):
            continue
    return None


def stop(proc, master, slave):
    proc.send_signal(signal.SIGTERM)
    proc.wait(15)
    os.close(master)
    os.close(slave)


def subscribe(port, work, name):
    out = open(os.path.join(work, name), "w")
    sub = subprocess.Popen(["mosquitto_sub", "-p", str(port), "-h", "127.0.0.1", "-q", "1",
                            "-t", ROOT + "/record", "-F", "%U %p"], stdout=out)
    time.sleep(0.5)
    return sub, os.path.join(work, name)


def wait_lines(path, count, limit=60):
    deadline = time.monotonic() + limit
    lines = []
    while time.monotonic() < deadline:
        with open(path) as f:
            lines = f.read().splitlines()
        if len(lines) >= count:
            break
        time.sleep(0.1)
    return lines


def arrival_rate(lines):
    times = [float(line.split(" ", 1)[0]) for line in lines]
    span = times[-1] - times[0] if len(times) > 1 else 0
    return (len(times) - 1) / span if span else 0


def publish_floor(port, work, records):
    """mosquitto_pub -l: the same number of lines, as long as Tessaron's JSON, at QoS 1."""
    sub, path = subscribe(port, work, "floor.txt")
    line = b'{"record":%d,"time":"2026-12-18T15:04:05.123+01:00","fields":["%09d\\r"]}\n'
    data = b"".join(line % (n, n) for n in range(1, records + 1))
    pub = subprocess.Popen(["mosquitto_pub", "-p", str(port), "-h", "127.0.0.1", "-q", "1",
                            "-t", ROOT + "/record", "-l"], stdin=subprocess.PIPE)
    time.sleep(0.3)
    pub.stdin.write(data)
    pub.stdin.close()
    lines = wait_lines(path, records)
    pub.wait(30)
    sub.terminate()
    sub.wait(5)
    numbers = [json.loads(line.split(" ", 1)[1])["record"] for line in lines]
    complete = numbers == list(range(1, records + 1))
    print("  floor, mosquitto_pub -l: %d lines, %s; %.0f records/s from first to last arrival"
          % (len(numbers), "all of them, once, in order" if complete else "GAPS OR DISORDER",
             arrival_rate(lines)))


def publish_cost_floor(port, records, rate):
    """CPU seconds of mosquitto_pub -l (QoS 1) fed `records` lines at `rate` lines per second."""
    pub = subprocess.Popen(["mosquitto_pub", "-p", str(port), "-h", "127.0.0.1", "-q", "1",
                            "-t", ROOT + "/floor", "-l"], stdin=subprocess.PIPE)
    time.sleep(0.5)
    cpu0, start, sent = cpu_seconds(pub.pid), time.monotonic(), 0
    while sent < records:
        due = min(records, int((time.monotonic() - start) * rate))
        lines = b"".join(b'{"record":%d,"time":"2026-12-18T15:04:05.123+01:00","fields":["%09d\\r"]}\n' % (n, n)
                         for n in range(sent, due))
        if lines:
            pub.stdin.write(lines)
            pub.stdin.flush()
        sent = due
        time.sleep(0.001)
    time.sleep(1)
    used = cpu_seconds(pub.pid) - cpu0
    pub.stdin.close()
    pub.wait(30)
    return used


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--records", type=int, default=20000)
    parser.add_argument("--rate", type=int, default=5000, help="records per second fed to the line (0: full speed)")
    parser.add_argument("--cost-rate", type=int, default=1000)
    parser.add_argument("--cost-seconds", type=float, default=10)
    args = parser.parse_args()
    for tool in ("mosquitto", "mosquitto_sub", "mosquitto_pub"):
        if not shutil.which(tool):
            raise SystemExit("%s is missing (Debian packages mosquitto, mosquitto-clients)" % tool)
    work = tempfile.mkdtemp(prefix="tessaron-mqtt-measure.")
    broker, port = start_broker(work)
    try:
        sub, path = subscribe(port, work, "sub.txt")
        url = "mqtt://127.0.0.1:%d" % port
        proc, master, slave, cpu0, feed_s, log, size = feed(args.build_dir, work, args.records, args.rate, url)
        lines = wait_lines(path, args.records)
        cpu_on = cpu_seconds(proc.pid) - cpu0
        stop(proc, master, slave)
        sub.terminate()
        sub.wait(5)
        numbers = [json.loads(line.split(" ", 1)[1])["fields"][0].strip() for line in lines]
        expected = ["%09d" % n for n in range(1, args.records + 1)]
        complete = numbers == expected
        print("publishing on: %d records fed at %s in %.2f s; the log holds %d of %d bytes"
              % (args.records, "%d/s" % args.rate if args.rate > 0 else "full speed", feed_s,
                 os.path.getsize(log), size))
        print("  subscriber: %d records, %s; %.0f records/s from first to last arrival"
              % (len(numbers), "all of them, once, in order" if complete else "GAPS OR DISORDER",
                 arrival_rate(lines)))
        print("  tessaron CPU %.2f s (%.1f %% of one core over the feed)" % (cpu_on, 100 * cpu_on / feed_s))
        publish_floor(port, work, args.records)

        cost_records = int(args.cost_rate * args.cost_seconds)
        cpu = {}
        for name, mqtt in (("on", url), ("off", None)):
            folder = os.path.join(work, "cost-" + name)
            os.makedirs(folder)
            proc, master, slave, cpu0, feed_s, log, size = feed(args.build_dir, folder, cost_records,
                                                                args.cost_rate, mqtt)
            time.sleep(1)  # what is still on its way to the broker
            cpu[name] = cpu_seconds(proc.pid) - cpu0
            wakeups = thread_wakeups(proc.pid) if mqtt else None
            stop(proc, master, slave)
            print("publishing %s at %d records/s: tessaron CPU %.2f s (%.2f %% of one core over the feed)"
                  % (name, args.cost_rate, cpu[name], 100 * cpu[name] / feed_s))
            if wakeups is not None:
                print("  the publisher's network thread woke %d times, %.2f per record (start-up included)"
                      % (wakeups, wakeups / cost_records))
        print("  cost of publishing: %.1f us of CPU per record" % (1e6 * (cpu["on"] - cpu["off"]) / cost_records))
        floor = publish_cost_floor(port, cost_records, args.cost_rate)
        print("  floor, mosquitto_pub -l at %d lines/s: %.1f us of CPU per message" % (
            args.cost_rate, 1e6 * floor / cost_records))
        return 0 if complete else 1
    finally:
        broker.terminate()
        broker.wait(10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
