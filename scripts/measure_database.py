#!/usr/bin/env python3
"""Measure the readings database of `tessaron --headless`: rows per second and CPU per record.

  measure_database.py BUILD_DIR [--records 100000] [--rate 20000]

Feeds numbered records through a pseudo terminal at --rate records per second into a Log To
Disk run three times: writing into an SQLite file, writing into a PostgreSQL server of its own
(initdb and pg_ctl on a free loopback port, run as "postgres" or "nobody" when started as
root), and with no database. For each database it prints the rows per second that reached the
table (from the first row to the last, seen by polling it), the largest number of records fed
but not yet in the table, whether every record is there once and in order, and Tessaron's CPU
time per record; then the CPU time per record without a database.
"""
import argparse
import glob
import os
import pwd
import shutil
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from log_config import write_log_config  # noqa: E402
from measure_headless import cpu_seconds, holds  # noqa: E402


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Postgres:
    """A server of our own in a temporary folder; its superuser is "tessaron", logins trusted."""

    def __init__(self, work):
        bins = sorted(glob.glob("/usr/lib/postgresql/*/bin/initdb"), key=lambda p: int(p.split("/")[4]))
        if not bins:
            raise SystemExit("no PostgreSQL server is installed (Debian package postgresql)")
        self.bin = os.path.dirname(bins[-1])
        self.folder = os.path.join(work, "pg")
        os.makedirs(self.folder)
        self.prefix = []
        if os.getuid() == 0:
            for name in ("postgres", "nobody"):
                try:
                    account = pwd.getpwnam(name)
                except KeyError:
                    continue
                os.chmod(work, 0o755)
                os.chown(self.folder, account.pw_uid, account.pw_gid)
                self.prefix = ["runuser", "-u", name, "--"]
                break
        self.port = free_port()
        self.run("initdb", "-D", self.folder + "/data", "-U", "tessaron", "-E", "UTF8", "--no-locale",
                 "--auth=trust")
        self.run("pg_ctl", "-D", self.folder + "/data", "-l", self.folder + "/log", "-w", "-o",
                 "-p %d -k %s -c listen_addresses=127.0.0.1" % (self.port, self.folder), "start")

    def run(self, tool, *args):
        subprocess.run(self.prefix + [os.path.join(self.bin, tool)] + list(args), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=self.folder)

    def url(self):
        return "postgresql://tessaron@127.0.0.1:%d/postgres" % self.port

    def query(self, sql):
        out = subprocess.run(["psql", "-At", "-h", self.folder, "-p", str(self.port), "-U", "tessaron",
                              "-d", "postgres", "-c", sql], capture_output=True, text=True)
        return out.stdout.strip()

    def stop(self):
        self.run("pg_ctl", "-D", self.folder + "/data", "-m", "fast", "-w", "stop")


def sqlite_query(path, sql):
    try:
        with sqlite3.connect("file:%s?mode=ro" % path, uri=True, timeout=5) as db:
            return "\n".join("|".join(str(c) for c in row) for row in db.execute(sql))
    except sqlite3.Error:
        return ""


def run(build_dir, work, records, rate, url, count_rows):
    """Feeds the records; returns (feed seconds, cpu seconds, rows/s, most behind, complete)."""
    master, slave = os.openpty()
    tty.setraw(slave)
    device = os.ttyname(slave)
    log = os.path.join(work, "measure.log")
    config = os.path.join(work, "measure.QR3")
    write_log_config(config, log, baud=11)
    open(log, "w").close()
    env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), LC_ALL="C")
    args = [os.path.join(build_dir, "src", "tessaron"), "--headless", config, "--port", "COM1=" + device]
    if url:
        args += ["--db", url]
    proc = subprocess.Popen(args, env=env, stderr=subprocess.PIPE, text=True)
    deadline = time.monotonic() + 15
    while not holds(proc.pid, device):
        if time.monotonic() > deadline or proc.poll() is not None:
            raise SystemExit("tessaron did not open %s" % device)
        time.sleep(0.02)
    time.sleep(1.0)  # the database is open and the table made before the first record
    size = 10
    data = b"".join(b"%09d\r" % n for n in range(1, records + 1))
    start_cpu, start = cpu_seconds(proc.pid), time.monotonic()
    sent, behind, first_row, last_row, rows = 0, 0, None, None, 0
    next_poll = start
    while sent < len(data) or (count_rows and rows < records):
        now = time.monotonic()
        due = min(len(data), int((now - start) * rate) * size)
        if due > sent:
            sent += os.write(master, data[sent:due])
        if count_rows and now >= next_poll:
            next_poll = now + 0.05
            text = count_rows()
            rows = int(text) if text.isdigit() else rows
            if rows and first_row is None:
                first_row = (now, rows)
            if rows:
                last_row = (now, rows)
            behind = max(behind, sent // size - rows)
        if now - start > records / rate + 120:
            break
        time.sleep(0.0005)
    feed_seconds = time.monotonic() - start
    deadline = time.monotonic() + 30
    while os.path.getsize(log) < len(data) and time.monotonic() < deadline:
        time.sleep(0.01)
    cpu = cpu_seconds(proc.pid) - start_cpu
    proc.send_signal(signal.SIGTERM)
    messages = proc.communicate(timeout=30)[1]
    os.close(master)
    os.close(slave)
    if messages.count("Database:"):
        print("  tessaron said: " + " / ".join(line for line in messages.splitlines() if "Database:" in line))
    per_second = 0.0
    if first_row and last_row and last_row[0] > first_row[0]:
        per_second = (last_row[1] - first_row[1]) / (last_row[0] - first_row[0])
    return feed_seconds, cpu, per_second, behind


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--records", type=int, default=100000)
    parser.add_argument("--rate", type=int, default=20000, help="records per second fed to the line")
    args = parser.parse_args()
    if not shutil.which("psql"):
        raise SystemExit("psql is missing (Debian package postgresql)")
    work = tempfile.mkdtemp(prefix="tessaron-db-measure.")
    server = None
    try:
        expected = "\n".join("%d|%09d" % (n, n) for n in range(1, args.records + 1))
        print("%d records fed at %d/s" % (args.records, args.rate))

        lite = os.path.join(work, "sqlite")
        os.makedirs(lite)
        path = os.path.join(lite, "readings.db")
        feed_s, cpu, per_s, behind = run(args.build_dir, lite, args.records, args.rate, "sqlite://" + path,
                                         lambda: sqlite_query(path, "SELECT count(*) FROM readings"))
        # The field is the record's text with its CR.
        rows = sqlite_query(path, "SELECT record, field_1 FROM readings ORDER BY id").replace("\r", "")
        print("SQLite:     %.0f rows/s; at most %d records behind; %s; CPU %.1f us/record (%.1f %% of a core)"
              % (per_s, behind, "all once, in order" if rows == expected else "GAPS OR DISORDER",
                 1e6 * cpu / args.records, 100 * cpu / feed_s))

        server = Postgres(work)
        pg = os.path.join(work, "postgres")
        os.makedirs(pg)
        feed_s, cpu, per_s, behind = run(args.build_dir, pg, args.records, args.rate, server.url(),
                                         lambda: server.query("SELECT count(*) FROM readings"))
        rows = server.query("SELECT record || '|' || field_1 FROM readings ORDER BY id").replace("\r", "")
        print("PostgreSQL: %.0f rows/s; at most %d records behind; %s; CPU %.1f us/record (%.1f %% of a core)"
              % (per_s, behind, "all once, in order" if rows == expected else "GAPS OR DISORDER",
                 1e6 * cpu / args.records, 100 * cpu / feed_s))

        off = os.path.join(work, "off")
        os.makedirs(off)
        feed_s, cpu, _, _ = run(args.build_dir, off, args.records, args.rate, None, None)
        print("no database: CPU %.1f us/record (%.1f %% of a core)" % (1e6 * cpu / args.records, 100 * cpu / feed_s))
        return 0
    finally:
        if server:
            server.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
