"""scripts/serve-web as a browser meets it: the content policy, nosniff and frame-ancestors on
every answer, gzip for the text files and the wasm when the client takes it, only regular files
under the site (no listing, no symbolic link out, no hidden file), and idle connections closed.
The site's own files are checked where PLIMBO_SITE has them; the rest on a small site of its own.

Environment: PLIMBO_SITE (the built site folder)."""
import gzip
import http.client
import os
import re
import shutil
import socket
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

SITE = os.environ.get("PLIMBO_SITE", os.path.join(browser.ROOT, "build", "web", "site"))
POLICY = "default-src 'self'; script-src 'self'; connect-src 'self'"
PAGE = f'<!doctype html><meta http-equiv="Content-Security-Policy" content="{POLICY}"><p>hi</p>'


def request(server, path, gzip_ok=False, method="GET", headers=None):
    host, port = server.address[len("http://"):].rstrip("/").split(":")
    connection = http.client.HTTPConnection(host, int(port), timeout=10)
    headers = dict(headers or {})
    if gzip_ok:
        headers["Accept-Encoding"] = "gzip, deflate"
    connection.request(method, path, headers=headers)
    response = connection.getresponse()
    body = response.read()
    connection.close()
    return response, body


class ServeWebTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="plimbo-serve-")
        cls.site = os.path.join(cls.folder, "site")
        os.makedirs(os.path.join(cls.site, "sub"))
        with open(os.path.join(cls.site, "index.html"), "w") as f:
            f.write(PAGE)
        with open(os.path.join(cls.site, "game.js"), "w") as f:
            f.write("var x = 1;\n" * 500)
        with open(os.path.join(cls.site, "game.wasm"), "wb") as f:
            f.write(b"\0asm\1\0\0\0" + bytes(4000))
        with open(os.path.join(cls.site, "icon.png"), "wb") as f:
            f.write(b"\x89PNG" + bytes(100))
        with open(os.path.join(cls.site, ".hidden"), "w") as f:
            f.write("secret")
        with open(os.path.join(cls.folder, "outside.txt"), "w") as f:
            f.write("outside")
        os.symlink(os.path.join(cls.folder, "outside.txt"), os.path.join(cls.site, "link.txt"))
        os.symlink(cls.folder, os.path.join(cls.site, "up"))
        cls.server = browser.Server(cls.site, ["--idle", "1"])

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def assert_guarded(self, response):
        self.assertEqual(response.getheader("Content-Security-Policy"),
                         POLICY + "; frame-ancestors 'none'")
        self.assertEqual(response.getheader("X-Content-Type-Options"), "nosniff")

    def test_every_answer_carries_the_policy(self):
        for path, status in [("/", 200), ("/index.html", 200), ("/icon.png", 200),
                             ("/missing", 404)]:
            with self.subTest(path=path):
                response, _ = request(self.server, path)
                self.assertEqual(response.status, status)
                self.assert_guarded(response)

    def test_text_and_wasm_are_gzipped_when_accepted(self):
        cases = [("/game.js", "text/javascript", True), ("/game.wasm", "application/wasm", True),
                 ("/index.html", "text/html", True), ("/icon.png", "image/png", False)]
        for path, kind, packs in cases:
            with self.subTest(path=path):
                plain, raw = request(self.server, path)
                self.assertIsNone(plain.getheader("Content-Encoding"))
                packed, body = request(self.server, path, gzip_ok=True)
                self.assertTrue(packed.getheader("Content-Type").startswith(kind))
                if packs:
                    self.assertEqual(packed.getheader("Content-Encoding"), "gzip")
                    self.assertEqual(gzip.decompress(body), raw)
                    self.assertLess(len(body), len(raw))
                else:
                    self.assertIsNone(packed.getheader("Content-Encoding"))
                    self.assertEqual(body, raw)
                self.assertEqual(int(packed.getheader("Content-Length")), len(body))

    def test_a_current_copy_is_not_sent_again(self):
        first, _ = request(self.server, "/game.js", gzip_ok=True)
        tag = first.getheader("ETag")
        self.assertTrue(tag)
        again, body = request(self.server, "/game.js", gzip_ok=True,
                              headers={"If-None-Match": tag})
        self.assertEqual(again.status, 304)
        self.assertEqual(body, b"")
        self.assert_guarded(again)
        other, body = request(self.server, "/game.js", headers={"If-None-Match": '"other"'})
        self.assertEqual(other.status, 200)
        self.assertTrue(body)

    def test_only_regular_files_under_the_site(self):
        for path in ["/sub/", "/sub", "/link.txt", "/up/outside.txt", "/../outside.txt",
                     "/%2e%2e/outside.txt", "/.hidden", "/up/", "/index.html%00.png"]:
            with self.subTest(path=path):
                response, body = request(self.server, path)
                self.assertEqual(response.status, 404)
                self.assertNotIn(b"outside", body)
                self.assertNotIn(b"secret", body)

    def test_an_idle_connection_is_closed(self):
        host, port = self.server.address[len("http://"):].rstrip("/").split(":")
        with socket.create_connection((host, int(port)), timeout=10) as idle:
            started = time.monotonic()
            self.assertEqual(idle.recv(1), b"")  # the server closes it: end of stream
            self.assertLess(time.monotonic() - started, 8)

    @unittest.skipUnless(os.path.isfile(os.path.join(SITE, "index.html")), "no built site")
    def test_the_site_is_served_guarded_and_gzipped(self):
        server = browser.Server(SITE)
        try:
            page, body = request(server, "/")
            policy = page.getheader("Content-Security-Policy")
            meta = re.search(r'http-equiv="Content-Security-Policy" content="([^"]+)"',
                             body.decode()).group(1)
            self.assertEqual(policy, meta + "; frame-ancestors 'none'")
            self.assertIn("default-src 'self'", policy)
            self.assertNotIn("<script>", body.decode())  # no inline script
            self.assertEqual(page.getheader("X-Content-Type-Options"), "nosniff")
            for name in ["plimbo.js", "plimbo.wasm", "plimbo.data", "page.js", "version.json"]:
                response, _ = request(server, "/" + name, gzip_ok=True, method="HEAD")
                self.assertEqual(response.getheader("Content-Encoding"), "gzip", name)
        finally:
            server.stop()


if __name__ == "__main__":
    unittest.main()
