"""Starts what the service tests need on 127.0.0.1 and stops it by PID: PostgreSQL clusters in
temporary folders (a primary, and a standby made by pg_basebackup), plimbo-server copies and
their verifiers, and a small keep-alive HTTP client."""
import http.client
import json
import os
import pwd
import shutil
import signal
import socket
import subprocess
import tempfile
import time

PG_BIN = "/usr/lib/postgresql/15/bin"
SERVER = os.environ.get("PLIMBO_SERVER_BIN", "")
CHECKER = os.environ.get("PLIMBO_FAKE_CHECKER", "")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_until(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


class PgCluster:
    """A PostgreSQL cluster of its own. As root it runs as the `postgres` user, since initdb
    refuses to run as root."""

    def __init__(self, folder=None, standby_of=None):
        self.owned = folder is None
        self.folder = folder or tempfile.mkdtemp(prefix="plimbo-pg-")
        self.data = os.path.join(self.folder, "data")
        self.port = free_port()
        self.as_user = []
        if os.geteuid() == 0:
            user = pwd.getpwnam("postgres")
            os.chown(self.folder, user.pw_uid, user.pw_gid)
            self.as_user = ["runuser", "-u", "postgres", "--"]
        if standby_of is None:
            self._run([PG_BIN + "/initdb", "-D", self.data, "-U", "postgres", "--auth=trust",
                       "-E", "UTF8", "--locale=C"])
            with open(os.path.join(self.data, "postgresql.conf"), "a") as conf:
                conf.write("wal_level = replica\nmax_wal_senders = 4\nfsync = off\n"
                           "synchronous_commit = on\n")
            with open(os.path.join(self.data, "pg_hba.conf"), "a") as hba:
                hba.write("host replication postgres 127.0.0.1/32 trust\n")
        else:
            self._run([PG_BIN + "/pg_basebackup", "-h", "127.0.0.1", "-p", str(standby_of.port),
                       "-U", "postgres", "-D", self.data, "-R", "-X", "stream", "-c", "fast"])
        self.pid = None
        self.start()
        if standby_of is None:
            self._run([PG_BIN + "/createdb", "-h", self.folder, "-p", str(self.port),
                       "-U", "postgres", "plimbo"])

    def _run(self, argv):
        subprocess.run(self.as_user + argv, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, cwd=self.folder)

    def conninfo(self):
        return "host=%s port=%d user=postgres dbname=plimbo" % (self.folder, self.port)

    def start(self):
        self._run([PG_BIN + "/pg_ctl", "-D", self.data, "-l", os.path.join(self.folder, "log"),
                   "-w", "-o", "-c listen_addresses=127.0.0.1 -p %d -c unix_socket_directories=%s"
                   % (self.port, self.folder), "start"])
        with open(os.path.join(self.data, "postmaster.pid")) as f:
            self.pid = int(f.readline())

    def stop(self):
        """A fast shutdown by PID; waits until the postmaster is gone."""
        if self.pid is None:
            return
        try:
            os.kill(self.pid, signal.SIGINT)
            wait_until(lambda: not os.path.exists(os.path.join(self.data, "postmaster.pid")),
                       30, "PostgreSQL to stop")
        except ProcessLookupError:
            pass
        self.pid = None

    def sql(self, statement):
        out = subprocess.run(["psql", "-h", self.folder, "-p", str(self.port), "-U", "postgres",
                              "-d", "plimbo", "-Atc", statement], check=True,
                             capture_output=True, text=True)
        return out.stdout.strip()

    def close(self):
        self.stop()
        if self.owned:
            shutil.rmtree(self.folder, ignore_errors=True)


class Process:
    """A plimbo-server command, its log in a file, stopped by PID."""

    def __init__(self, argv, log_path):
        self.log_path = log_path
        self.log = open(log_path, "ab")
        self.proc = subprocess.Popen(argv, stdout=self.log, stderr=subprocess.STDOUT)

    def stop(self, sig=signal.SIGTERM):
        if self.proc.poll() is None:
            self.proc.send_signal(sig)
            try:
                self.proc.wait(20)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()

    def output(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode("utf-8", "replace")


# The tests post from one address far faster than a player would.
GENEROUS_LIMITS = ("--write-rate", "100000", "--write-burst", "100000", "--token-rate", "100000",
                   "--token-burst", "100000")


def start_server(cluster, folder, *extra, read_db=None, clock_offset=0):
    port = free_port()
    argv = [SERVER, "--db", cluster.conninfo(), "--clock-offset", str(clock_offset), "serve",
            "--listen", "127.0.0.1:%d" % port, "--threads", "4", "--board-cache-ms", "0"]
    argv += list(extra or GENEROUS_LIMITS)
    if read_db:
        argv += ["--read-db", read_db.conninfo()]
    proc = Process(argv, os.path.join(folder, "server-%d.log" % port))
    wait_until(lambda: "listening on" in proc.output() or proc.proc.poll() is not None, 30,
               "the server to listen")
    if proc.proc.poll() is not None:
        raise AssertionError("server did not start:\n" + proc.output())
    proc.port = port
    return proc


def start_verifier(cluster, folder, *extra, clock_offset=0, checker=None):
    argv = [SERVER, "--db", cluster.conninfo(), "--clock-offset", str(clock_offset), "verify",
            "--checker", checker or CHECKER] + list(extra)
    if "--workers" not in extra:
        argv += ["--workers", "1"]
    return Process(argv, os.path.join(folder, "verifier-%d.log" % free_port()))


class Client:
    """Keep-alive HTTP/1.1 to one server; answers as (status, parsed JSON or bytes)."""

    def __init__(self, port):
        self.port = port
        self.conn = http.client.HTTPConnection("127.0.0.1", port, timeout=30)

    def call(self, method, path, body=None, token=None, headers=None):
        h = dict(headers or {})
        if token:
            h["Authorization"] = "Bearer " + token
        if isinstance(body, (dict, list)):
            body = json.dumps(body).encode()
            h.setdefault("Content-Type", "application/json")
        try:
            self.conn.request(method, path, body=body, headers=h)
            res = self.conn.getresponse()
            data = res.read()
        except (ConnectionError, http.client.HTTPException, OSError):
            self.conn.close()
            self.conn = http.client.HTTPConnection("127.0.0.1", self.port, timeout=30)
            raise
        if res.getheader("Content-Type", "").startswith("application/json"):
            return res.status, json.loads(data)
        return res.status, data

    def register(self):
        status, body = self.call("POST", "/v1/players")
        assert status == 201, body
        return body

    def ticket(self, token, rules=None):
        status, body = self.call("POST", "/v1/tickets", {"rules": rules} if rules else None,
                                 token=token)
        assert status == 201, body
        return body

    def submit(self, token, ticket, replay):
        return self.call("POST", "/v1/runs", replay, token=token,
                         headers={"Plimbo-Ticket": ticket,
                                  "Content-Type": "application/octet-stream"})

    def wait_run(self, run, timeout=30):
        def settled():
            status, body = self.call("GET", "/v1/runs/%d" % run)
            return body if status == 200 and body["status"] != "queued" else None
        return wait_until(settled, timeout, "run %d to be checked" % run)


def replay(seed, taps, claim=None, rules=1, seconds=0.0, level=2, extra=""):
    """A replay in the fake checker's text; `claim` defaults to the score the taps reach."""
    if claim is None:
        claim = sum(taps) * 0.25
    lines = ["plimbo-test-replay", "seed %d" % seed, "rules %d" % rules, "seconds %g" % seconds,
             "level %d" % level] + ["tap %d" % t for t in taps] + ["claim %r" % claim]
    if extra:
        lines.append(extra)
    return ("\n".join(lines) + "\n").encode()
