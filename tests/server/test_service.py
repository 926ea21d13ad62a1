"""The service end to end: real PostgreSQL clusters, plimbo-server copies and verifiers that
check with the fake checker, all on 127.0.0.1, stopped by PID."""
import datetime
import json
import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import unittest

from service_harness import (Client, PgCluster, replay, start_server, start_verifier,
                             wait_until)



def own_cluster(test, prefix):
    """A scratch folder and a PostgreSQL cluster of the test's own, both gone after it."""
    folder = tempfile.mkdtemp(prefix=prefix)
    test.addCleanup(shutil.rmtree, folder, True)
    db = PgCluster()
    test.addCleanup(db.close)
    return folder, db


class ServiceCase(unittest.TestCase):
    """One cluster, one server and one verifier for the whole class."""
    server_args = ()
    verifier_args = ("--lease", "5", "--timeout", "3")

    @classmethod
    def setUpClass(cls):
        # Each piece is stopped even when a later one fails to start.
        cls.folder = tempfile.mkdtemp(prefix="plimbo-service-")
        cls.addClassCleanup(shutil.rmtree, cls.folder, True)
        cls.db = PgCluster()
        cls.addClassCleanup(cls.db.close)
        cls.server = start_server(cls.db, cls.folder, *cls.server_args)
        cls.addClassCleanup(cls.server.stop)
        cls.verifier = start_verifier(cls.db, cls.folder, *cls.verifier_args)
        cls.addClassCleanup(cls.verifier.stop)
        cls.client = Client(cls.server.port)

    def play(self, taps, claim=None, player=None, **fields):
        """Registers (or reuses) a player, takes a ticket and submits a run for it."""
        player = player or self.client.register()
        ticket = self.client.ticket(player["token"])
        status, body = self.client.submit(player["token"], ticket["ticket"],
                                          replay(ticket["seed"], taps, claim, **fields))
        self.assertEqual(status, 202, body)
        return player, body["run"]


class ApiTest(ServiceCase):
    def test_honest_run_is_verified_ranked_and_watchable(self):
        player, run = self.play([10, 20, 31], level=4)
        checked = self.client.wait_run(run)
        self.assertEqual(checked["status"], "verified")
        self.assertEqual(checked["score"], "15.25")
        self.assertEqual(checked["level"], 4)
        self.assertIsNone(checked["reason"])
        status, body = self.client.call("GET", "/v1/leaderboards/all/around/%d?n=0" % player["player"])
        self.assertEqual(status, 200)
        [entry] = body["entries"]
        self.assertEqual((entry["player"], entry["name"], entry["score"], entry["run"]),
                         (player["player"], player["name"], "15.25", run))
        status, data = self.client.call("GET", "/v1/runs/%d/replay" % run)
        self.assertEqual(status, 200)
        self.assertIn(b"tap 31", data)

    def test_refused_runs_keep_their_reason(self):
        cases = [
            ("raised score", dict(taps=[10, 20], claim=99.0), "replay does not reach its claim"),
            ("moved tap", dict(taps=[10, 21], claim=7.5), "differs at frame 10"),
            ("unreadable", dict(taps=[1], rules="x"), None),
            ("game longer than its ticket", dict(taps=[4], seconds=3600.0),
             "game time exceeds the time since its ticket"),
            ("slow check", dict(taps=[5], extra="sleep 10"), "verification took too long"),
        ]
        runs = []
        for name, fields, reason in cases:
            player = self.client.register()
            ticket = self.client.ticket(player["token"])
            if fields.get("rules") == "x":
                body = b"not a replay at all"
            else:
                body = replay(ticket["seed"], **fields)
            status, answer = self.client.submit(player["token"], ticket["ticket"], body)
            self.assertEqual(status, 202, name)
            runs.append((name, answer["run"], reason))
        # A replay of another seed than its ticket's.
        player = self.client.register()
        ticket = self.client.ticket(player["token"])
        status, answer = self.client.submit(player["token"], ticket["ticket"],
                                            replay(ticket["seed"] + 1, [3]))
        runs.append(("another seed", answer["run"], "replay's seed is not its ticket's"))
        for name, run, reason in runs:
            with self.subTest(name):
                checked = self.client.wait_run(run, timeout=40)
                self.assertEqual(checked["status"], "refused")
                self.assertIn(reason or "unreadable replay", checked["reason"])
                status, _ = self.client.call("GET", "/v1/leaderboards/all/around/%d" % checked["player"])
                self.assertEqual(status, 404)

    def test_requests_refused_at_once(self):
        a, b = self.client.register(), self.client.register()
        used = self.client.ticket(a["token"])
        self.assertEqual(self.client.submit(a["token"], used["ticket"],
                                            replay(used["seed"], [1]))[0], 202)
        others = self.client.ticket(b["token"])
        fresh = self.client.ticket(a["token"])
        big = b"x" * (1024 * 1024 + 1)
        cases = [
            ("reused ticket", lambda: self.client.submit(a["token"], used["ticket"], replay(used["seed"], [2])),
             409, "ticket already used"),
            ("another player's ticket", lambda: self.client.submit(a["token"], others["ticket"], replay(others["seed"], [2])),
             403, "ticket belongs to another player"),
            ("unknown ticket", lambda: self.client.submit(a["token"], "0" * 32, replay(1, [2])),
             404, "unknown ticket"),
            ("oversized body", lambda: self.client.submit(a["token"], fresh["ticket"], big),
             413, "replay too large"),
            ("malformed JSON", lambda: self.client.call("PUT", "/v1/players/me/name", b"{\"name\": ", token=a["token"]),
             400, "malformed JSON"),
            ("bad token", lambda: self.client.call("POST", "/v1/tickets", token="f" * 64),
             401, "bad token"),
            ("no token", lambda: self.client.call("POST", "/v1/tickets"), 401, "bad token"),
            ("bad cursor", lambda: self.client.call("GET", "/v1/leaderboards/all?after=1.2"),
             400, "bad cursor"),
            ("bad limit", lambda: self.client.call("GET", "/v1/leaderboards/all?limit=1000"),
             400, "limit must be 1 to 100"),
            ("unknown board", lambda: self.client.call("GET", "/v1/leaderboards/year"),
             404, "no such leaderboard"),
            ("unknown run", lambda: self.client.call("GET", "/v1/runs/999999"), 404, "no such run"),
            ("wrong method", lambda: self.client.call("DELETE", "/v1/players"), 405, "method not allowed"),
        ]
        for name, call, status, reason in cases:
            with self.subTest(name):
                got_status, body = call()
                self.assertEqual((got_status, body), (status, {"error": reason}))
        # The oversized post closed its connection; the client's next call opens another.
        self.assertEqual(self.client.call("GET", "/healthz")[0], 200)
        # The fresh ticket was not spent by the refused post.
        self.assertEqual(self.client.submit(a["token"], fresh["ticket"], replay(fresh["seed"], [7]))[0], 202)

    def test_names(self):
        player = self.client.register()
        self.assertRegex(player["name"], r"^[A-Za-z]+\d{4}$")
        cases = [
            ("Zoë 77", 200, None),
            ("플림보 선수", 200, None),
            ("ab", 400, "name is too short"),
            ("x" * 25, 400, "name is too long"),
            ("tab\there", 400, "name has a control character"),
            ("zero\u200bwidth", 400, "name has an invisible character"),
            ("bidi\u202eflip", 400, "name has an invisible character"),
            ("bom\ufeffname", 400, "name has an invisible character"),
            (" padded", 400, "name starts or ends with a space"),
            ("two  spaces", 400, "name has two spaces in a row"),
        ]
        for name, status, reason in cases:
            with self.subTest(name):
                got, body = self.client.call("PUT", "/v1/players/me/name", {"name": name},
                                             token=player["token"])
                self.assertEqual(got, status)
                self.assertEqual(body, {"name": name} if reason is None else {"error": reason})
        for raw, reason in [(b'{"name": "ab\xc0\xafcd"}', "malformed JSON"),
                            (b'{"name": 5}', "name is missing"),
                            (b'["name"]', "malformed JSON")]:
            with self.subTest(raw):
                got, body = self.client.call("PUT", "/v1/players/me/name", raw, token=player["token"])
                self.assertEqual((got, body), (400, {"error": reason}))

    def test_same_replay_twice_is_one_run(self):
        player = self.client.register()
        ticket = self.client.ticket(player["token"])
        body = replay(ticket["seed"], [8, 9])
        first = self.client.submit(player["token"], ticket["ticket"], body)
        again = self.client.submit(player["token"], ticket["ticket"], body)
        self.assertEqual(first, again)
        other = self.client.register()
        other_ticket = self.client.ticket(other["token"])
        self.assertEqual(self.client.submit(other["token"], other_ticket["ticket"], body),
                         (409, {"error": "replay already submitted"}))

    def test_unknown_rules_version_stays_queued(self):
        player = self.client.register()
        ticket = self.client.ticket(player["token"], rules=7)
        status, body = self.client.submit(player["token"], ticket["ticket"],
                                          replay(ticket["seed"], [1], rules=7))
        _, later = self.play([2])
        self.client.wait_run(later)
        time.sleep(0.5)
        self.assertEqual(self.client.call("GET", "/v1/runs/%d" % body["run"])[1]["status"], "queued")

    def test_ties_share_a_rank_in_the_order_reached(self):
        # A board of its own: everyone else's runs score far below these.
        players = []
        for taps in ([4000], [2000, 2000], [3000], [4000]):
            player, run = self.play(taps)
            self.client.wait_run(run)
            players.append(player)
        status, body = self.client.call("GET", "/v1/leaderboards/all?limit=4")
        ranks = [(e["rank"], e["player"], e["score"]) for e in body["entries"]]
        ids = [p["player"] for p in players]
        self.assertEqual(ranks, [(1, ids[0], "1000.00"), (1, ids[1], "1000.00"),
                                 (1, ids[3], "1000.00"), (4, ids[2], "750.00")])
        # A better run moves the player up; a worse one leaves their best.
        _, run = self.play([5000], player=players[2])
        self.client.wait_run(run)
        _, run = self.play([1], player=players[0])
        self.client.wait_run(run)
        status, body = self.client.call("GET", "/v1/leaderboards/all?limit=4")
        self.assertEqual([(e["rank"], e["player"]) for e in body["entries"]],
                         [(1, ids[2]), (2, ids[0]), (2, ids[1]), (2, ids[3])])

    def test_pages_and_around_me_at_both_ends(self):
        for taps in ([3], [5], [7], [9]):
            self.client.wait_run(self.play(taps)[1])
        total = []
        cursor = None
        while True:
            path = "/v1/leaderboards/all?limit=3" + ("&after=" + cursor if cursor else "")
            status, page = self.client.call("GET", path)
            self.assertEqual(status, 200)
            total += page["entries"]
            cursor = page["next"]
            if not cursor:
                break
        everyone = self.client.call("GET", "/v1/leaderboards/all?limit=100")[1]["entries"]
        self.assertEqual(total, everyone)
        self.assertGreaterEqual(len(everyone), 3)
        first, last = everyone[0], everyone[-1]
        status, top = self.client.call("GET", "/v1/leaderboards/all/around/%d?n=2" % first["player"])
        self.assertEqual(top["entries"], everyone[:3])
        status, bottom = self.client.call("GET", "/v1/leaderboards/all/around/%d?n=2" % last["player"])
        self.assertEqual(bottom["entries"], everyone[-3:])

    def test_health_and_metrics(self):
        self.assertEqual(self.client.call("GET", "/healthz"), (200, {"status": "ok"}))
        status, text = self.client.call("GET", "/metrics")
        self.assertEqual(status, 200)
        self.assertIn(b'plimbo_requests_total{route="health",code="2xx"}', text)
        self.assertIn(b"plimbo_runs_queued ", text)


class RateLimitTest(ServiceCase):
    server_args = ("--write-rate", "0.05", "--write-burst", "5")

    def test_a_burst_over_the_limit_is_refused(self):
        answers = [self.client.call("POST", "/v1/players")[0] for _ in range(8)]
        self.assertEqual(answers[:5], [201] * 5)
        self.assertEqual(answers[5:], [429] * 3)
        self.assertEqual(self.client.call("POST", "/v1/players")[1], {"error": "too many requests"})
        # Reads have their own bucket.
        self.assertEqual(self.client.call("GET", "/v1/leaderboards/day")[0], 200)


class VerifierLeaseTest(unittest.TestCase):
    def test_a_killed_verifier_loses_its_run_to_another(self):
        folder, db = own_cluster(self, "plimbo-lease-")
        server = start_server(db, folder)
        self.addCleanup(server.stop)
        first = start_verifier(db, folder, "--lease", "2")
        self.addCleanup(first.stop)
        client = Client(server.port)
        try:
            player = client.register()
            marker = os.path.join(folder, "slow-once")
            runs = []
            for i, extra in enumerate(["sleep-once %s 15" % marker, "", ""]):
                ticket = client.ticket(player["token"])
                status, body = client.submit(player["token"], ticket["ticket"],
                                             replay(ticket["seed"], [i + 1], extra=extra))
                runs.append(body["run"])
            wait_until(lambda: os.path.exists(marker), 20, "the first check to start")
            first.stop(signal.SIGKILL)
            second = start_verifier(db, folder, "--lease", "2")
            self.addCleanup(second.stop)
            try:
                for run in runs:
                    self.assertEqual(client.wait_run(run, timeout=30)["status"], "verified")
            finally:
                second.stop()
            self.assertEqual(db.sql("SELECT attempts FROM runs WHERE id = %d" % runs[0]), "2")
        finally:
            server.stop()
            db.close()
            shutil.rmtree(folder, ignore_errors=True)


class DatabaseRestartTest(unittest.TestCase):
    def test_the_service_recovers_and_loses_no_accepted_run(self):
        folder, db = own_cluster(self, "plimbo-restart-")
        server = start_server(db, folder)
        self.addCleanup(server.stop)
        # Several worker processes of one verifier (they share nothing but the database).
        verifier = start_verifier(db, folder, "--workers", "4")
        self.addCleanup(verifier.stop)
        accepted, failures = [], []
        stop = threading.Event()

        def submit_loop():
            client = Client(server.port)
            player = client.register()
            deadline = time.monotonic() + 30
            while not stop.is_set() and time.monotonic() < deadline:
                try:
                    status, body = client.call("POST", "/v1/tickets", token=player["token"])
                    if status != 201:
                        failures.append(status)
                        time.sleep(0.05)
                        continue
                    status, run = client.submit(player["token"], body["ticket"],
                                                replay(body["seed"], [len(accepted) + 1]))
                    if status == 202:
                        accepted.append(run["run"])
                    else:
                        failures.append(status)
                        time.sleep(0.05)
                except OSError:
                    failures.append("connection")
                    time.sleep(0.05)

        try:
            threads = [threading.Thread(target=submit_loop) for _ in range(3)]
            for t in threads:
                t.start()
            wait_until(lambda: len(accepted) >= 20, 20, "runs before the restart")
            db.stop()
            time.sleep(1)
            db.start()
            before = len(accepted)
            wait_until(lambda: len(accepted) >= before + 10, 30, "runs after the restart")
            stop.set()
            for t in threads:
                t.join()
            self.assertTrue(failures, "the restart was not felt")
            self.assertEqual(set(failures) - {503, "connection"}, set())
            client = Client(server.port)
            self.assertEqual(client.call("GET", "/healthz")[0], 200)
            for run in accepted:
                self.assertEqual(client.wait_run(run, timeout=60)["status"], "verified")
        finally:
            stop.set()
            verifier.stop()
            server.stop()
            db.close()
            shutil.rmtree(folder, ignore_errors=True)


class TwoServersTest(unittest.TestCase):
    def test_two_copies_serve_one_database(self):
        folder, db = own_cluster(self, "plimbo-two-")
        a, b = start_server(db, folder), start_server(db, folder)
        self.addCleanup(a.stop)
        self.addCleanup(b.stop)
        verifiers = [start_verifier(db, folder), start_verifier(db, folder)]
        for v in verifiers:
            self.addCleanup(v.stop)
        try:
            ca, cb = Client(a.port), Client(b.port)
            player = ca.register()
            ticket = cb.ticket(player["token"])
            status, body = ca.submit(player["token"], ticket["ticket"], replay(ticket["seed"], [40]))
            self.assertEqual(status, 202)
            self.assertEqual(cb.submit(player["token"], ticket["ticket"], replay(ticket["seed"], [41]))[1],
                             {"error": "ticket already used"})
            self.assertEqual(cb.wait_run(body["run"])["status"], "verified")
            self.assertEqual(ca.call("GET", "/v1/leaderboards/all")[1],
                             cb.call("GET", "/v1/leaderboards/all")[1])
            self.assertEqual(ca.call("PUT", "/v1/players/me/name", {"name": "Two Copies"},
                                     token=player["token"])[0], 200)
            self.assertEqual(cb.call("GET", "/v1/leaderboards/all")[1]["entries"][0]["name"],
                             "Two Copies")
        finally:
            for p in verifiers + [a, b]:
                p.stop()
            db.close()
            shutil.rmtree(folder, ignore_errors=True)


class DayRolloverTest(unittest.TestCase):
    def test_the_day_and_week_boards_start_again(self):
        # The service's clock set to a Sunday noon (UTC), then to the Monday after.
        now = datetime.datetime.now(datetime.timezone.utc)
        sunday = (now + datetime.timedelta(days=(6 - now.weekday()) % 7 + 7)).replace(
            hour=12, minute=0, second=0, microsecond=0)
        offset = int((sunday - now).total_seconds())
        folder, db = own_cluster(self, "plimbo-day-")
        server = start_server(db, folder, clock_offset=offset)
        self.addCleanup(server.stop)
        verifier = start_verifier(db, folder, clock_offset=offset)
        self.addCleanup(verifier.stop)
        try:
            client = Client(server.port)
            player = client.register()
            ticket = client.ticket(player["token"])
            status, body = client.submit(player["token"], ticket["ticket"], replay(ticket["seed"], [12]))
            self.assertEqual(client.wait_run(body["run"])["status"], "verified")
            for board in ("all", "day", "week"):
                entries = client.call("GET", "/v1/leaderboards/" + board)[1]["entries"]
                self.assertEqual([e["player"] for e in entries], [player["player"]], board)
            self.assertTrue(entries[0]["at"].startswith(sunday.strftime("%Y-%m-%d")))
            monday = start_server(db, folder, clock_offset=offset + 86400)
            self.addCleanup(monday.stop)
            try:
                next_day = Client(monday.port)
                self.assertEqual(len(next_day.call("GET", "/v1/leaderboards/all")[1]["entries"]), 1)
                self.assertEqual(next_day.call("GET", "/v1/leaderboards/day")[1]["entries"], [])
                self.assertEqual(next_day.call("GET", "/v1/leaderboards/week")[1]["entries"], [])
                # Late on Sunday is still Sunday.
                late = start_server(db, folder, clock_offset=offset + 11 * 3600 + 59 * 60)
                self.addCleanup(late.stop)
                try:
                    self.assertEqual(len(Client(late.port).call("GET", "/v1/leaderboards/day")[1]["entries"]), 1)
                finally:
                    late.stop()
            finally:
                monday.stop()
        finally:
            verifier.stop()
            server.stop()
            db.close()
            shutil.rmtree(folder, ignore_errors=True)


class ReadReplicaTest(unittest.TestCase):
    def test_leaderboards_are_read_through_a_streaming_replica(self):
        folder = tempfile.mkdtemp(prefix="plimbo-replica-")
        self.addCleanup(shutil.rmtree, folder, True)
        primary = PgCluster()
        self.addCleanup(primary.close)
        # The schema exists before the copy is taken, as on a running service.
        start_server(primary, folder).stop()
        standby = PgCluster(standby_of=primary)
        self.addCleanup(standby.close)
        server = start_server(primary, folder, read_db=standby)
        self.addCleanup(server.stop)
        verifier = start_verifier(primary, folder)
        self.addCleanup(verifier.stop)
        try:
            self.assertEqual(standby.sql("SELECT pg_is_in_recovery()"), "t")
            client = Client(server.port)
            player = client.register()
            ticket = client.ticket(player["token"])
            status, body = client.submit(player["token"], ticket["ticket"], replay(ticket["seed"], [77]))
            self.assertEqual(client.wait_run(body["run"])["status"], "verified")

            def on_board():
                entries = client.call("GET", "/v1/leaderboards/all")[1]["entries"]
                return entries and entries[0]["player"] == player["player"]
            wait_until(on_board, 20, "the replica to carry the run")
            # With the primary gone, the leaderboards still answer: they come from the standby.
            verifier.stop()
            primary.stop()
            self.assertEqual(client.call("GET", "/v1/leaderboards/all")[1]["entries"][0]["score"], "19.25")
            self.assertEqual(client.call("GET", "/healthz")[0], 503)
        finally:
            verifier.stop()
            server.stop()
            standby.close()
            primary.close()
            shutil.rmtree(folder, ignore_errors=True)



SIM = os.environ.get("PLIMBO_SIM_BIN", "")


class RealCheckerTest(unittest.TestCase):
    """Games recorded by the simulator, checked by the game itself: one server issues the
    tickets, a second on the same database stands an hour later to take the runs, so that the
    games' time fits in the time since their tickets."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="plimbo-real-checker-")
        cls.addClassCleanup(shutil.rmtree, cls.folder, True)
        cls.db = PgCluster()
        cls.addClassCleanup(cls.db.close)
        cls.issuer = start_server(cls.db, cls.folder)
        cls.addClassCleanup(cls.issuer.stop)
        cls.later = start_server(cls.db, cls.folder, clock_offset=3600)
        cls.addClassCleanup(cls.later.stop)
        cls.verifier = start_verifier(cls.db, cls.folder, "--lease", "30", "--timeout", "60",
                                      clock_offset=3600, checker=SIM)
        cls.addClassCleanup(cls.verifier.stop)
        cls.tickets = Client(cls.issuer.port)
        cls.runs = Client(cls.later.port)

    def record(self, launch_seed, game_seed):
        path = os.path.join(self.folder, "game-%d-%d.plrp" % (launch_seed, game_seed))
        subprocess.run([SIM, "--seed", str(launch_seed), "--game-seed", str(game_seed),
                        "--autoplay", "600", "--record", path], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        claim = json.loads(subprocess.run([SIM, "--verify", path], capture_output=True,
                                          text=True).stdout)
        with open(path, "rb") as f:
            return f.read(), claim

    def submit(self, player, replay):
        ticket = self.tickets.ticket(player["token"])
        status, body = self.runs.submit(player["token"], ticket["ticket"], replay(ticket))
        self.assertEqual(status, 202, body)
        return self.runs.wait_run(body["run"], timeout=120)

    def test_an_honest_game_is_verified_with_its_own_score_and_ranked(self):
        player = self.tickets.register()
        games = {}

        def honest(ticket):
            games["replay"], games["claim"] = self.record(5, ticket["seed"])
            return games["replay"]

        checked = self.submit(player, honest)
        claim = games["claim"]
        self.assertEqual(claim["verdict"], "ok")
        self.assertEqual(checked["status"], "verified", checked)
        self.assertEqual(checked["score"], "%.2f" % claim["score"])
        self.assertEqual(checked["level"], claim["level"])
        status, body = self.runs.call("GET", "/v1/leaderboards/all/around/%d?n=0"
                                      % player["player"])
        self.assertEqual(status, 200)
        self.assertEqual(body["entries"][0]["run"], checked["run"])
        status, data = self.runs.call("GET", "/v1/runs/%d/replay" % checked["run"])
        self.assertEqual((status, data), (200, games["replay"]))

    def test_dishonest_replays_are_refused_with_their_reason(self):
        player = self.tickets.register()
        cases = [
            ("another game's seed", lambda t: self.record(5, t["seed"] + 1)[0],
             "replay's seed is not its ticket's"),
            ("a truncated file", lambda t: self.record(6, t["seed"])[0][:-40],
             "unreadable replay"),
            ("random bytes", lambda t: os.urandom(3000), "unreadable replay"),
        ]
        for name, make, reason in cases:
            with self.subTest(name):
                checked = self.submit(player, make)
                self.assertEqual(checked["status"], "refused", checked)
                self.assertTrue(checked["reason"].startswith(reason), checked["reason"])

if __name__ == "__main__":
    unittest.main()
