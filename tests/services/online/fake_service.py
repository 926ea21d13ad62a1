#!/usr/bin/env python3
"""A stand-in for the online service on 127.0.0.1, for the desktop HTTP client's test: it
prints its port, then answers each call with what it received (method, path, two headers,
the body's length), or with what the path asks for: /status/N answers N, /large a body over the
client's limit, /slow nothing for a while."""
import json
import sys
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def handle_any(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        if self.path.startswith("/status/"):
            self.answer(int(self.path.split("/")[2]), b'{"error":"asked for"}')
            return
        if self.path == "/large":
            self.answer(200, b"x" * (2 << 20))
            return
        if self.path == "/slow":
            time.sleep(30)
        echo = {
            "method": self.command,
            "path": self.path,
            "ticket": self.headers.get("Plimbo-Ticket"),
            "authorization": self.headers.get("Authorization"),
            "type": self.headers.get("Content-Type"),
            "length": len(body),
            "sum": sum(body) % 65536,
        }
        self.answer(201 if self.command == "POST" else 200, json.dumps(echo).encode())

    do_GET = handle_any
    do_POST = handle_any
    do_PUT = handle_any


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
