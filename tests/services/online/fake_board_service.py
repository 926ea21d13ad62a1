#!/usr/bin/env python3
"""A stand-in for the online service on 127.0.0.1 for the game's window test: it prints its
address, registers players, hands out tickets, takes runs into its queue and serves one
leaderboard, writing each call it answers (method, path, whether it carried a bearer) as one
JSON line into CALLS."""
import json
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

calls = open(sys.argv[1], "a", buffering=1)
tickets = 0


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, value):
        body = json.dumps(value).encode()
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def handle_any(self):
        global tickets
        length = int(self.headers.get("Content-Length") or 0)
        self.rfile.read(length)
        bearer = self.headers.get("Authorization") == "Bearer window-token"
        calls.write(json.dumps({"method": self.command, "path": self.path, "bearer": bearer}) + "\n")
        path = self.path.split("?")[0]
        if self.command == "POST" and path == "/v1/players":
            self.answer(201, {"player": "w1", "token": "window-token", "name": "Window Ball"})
        elif not bearer and not path.startswith("/v1/leaderboards/"):
            self.answer(401, {"error": "bad token"})
        elif self.command == "POST" and path == "/v1/tickets":
            tickets += 1
            self.answer(201, {"ticket": f"t{tickets}", "seed": tickets,
                              "expires": "2999-01-01T00:00:00Z"})
        elif self.command == "POST" and path == "/v1/runs":
            self.answer(202, {"run": "r1", "status": "queued"})
        elif path.startswith("/v1/leaderboards/") and "/around/" in path:
            self.answer(200, {"entries": [{"rank": 3, "player": "w1", "name": "Window Ball",
                                           "score": 12.5, "at": "", "run": "r0"}], "next": None})
        elif path.startswith("/v1/leaderboards/"):
            entries = [{"rank": i + 1, "player": f"x{i}", "name": name, "score": 90 - 20 * i,
                        "at": "", "run": f"r{i + 10}"}
                       for i, name in enumerate(["Marble Queen", "공굴리기"])]
            self.answer(200, {"entries": entries, "next": None})
        else:
            self.answer(404, {"error": "no such call"})

    do_GET = handle_any
    do_POST = handle_any


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(f"http://127.0.0.1:{server.server_address[1]}", flush=True)
server.serve_forever()
