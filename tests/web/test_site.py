"""The web site in a phone-sized headless Chromium, driven by touch: a first launch through the
tutorial, the title, share, play and moves, the saves in IndexedDB, a reload that continues the
stored game, the back button, a reload offline, a Korean launch, and no error in the console.

Environment: PLIMBO_SITE (the site folder), PLIMBO_SAVE (plimbo-save, to decode the saves),
PLIMBO_WEB_SHOTS (where the screenshots of each step go)."""
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

SITE = os.environ.get("PLIMBO_SITE", os.path.join(browser.ROOT, "build", "web", "site"))
SAVE_TOOL = os.environ.get("PLIMBO_SAVE", "")
SHOTS = os.environ.get("PLIMBO_WEB_SHOTS", tempfile.mkdtemp(prefix="plimbo-web-shots-"))

ORANGE = (247, 134, 22)      # the play button
GREEN = (57, 181, 74)         # the share row
PANEL_LINE = (255, 255, 255)  # the tutorial panel's frame
# The tutorial's frame: the left edge of the panel, halfway down.
PANEL_EDGE = (0.125, 0.45, 0.135, 0.55)


def decode(name, data):
    with tempfile.NamedTemporaryFile(suffix="-" + name) as f:
        f.write(data)
        f.flush()
        out = subprocess.run([SAVE_TOOL, "dump", f.name], capture_output=True, text=True)
    if out.returncode != 0:
        raise AssertionError(f"plimbo-save cannot read {name}: {out.stderr}")
    return json.loads(out.stdout)


class WebSiteTest(unittest.TestCase):
    def setUp(self):
        os.makedirs(SHOTS, exist_ok=True)
        self.server = browser.Server(SITE)
        self.browsers = []

    def tearDown(self):
        for b in self.browsers:
            b.close()
        self.server.stop()

    def open_browser(self, **options):
        b = browser.Browser(**options)
        self.browsers.append(b)
        # The share sheet hands its text to the page; keep what it was given.
        b.cdp("Page.addScriptToEvaluateOnNewDocument", {"source":
              "navigator.share = function (data) { window.plimboShared = data.text;"
              " return Promise.resolve(); };"})
        return b

    @staticmethod
    def page_point(b, found):
        width, height = b.js("return [window.innerWidth, window.innerHeight]")
        return found["x"] * width, found["y"] * height

    def shot(self, b, name):
        image = b.screenshot()
        image.save(os.path.join(SHOTS, name + ".png"))
        return image

    def assert_no_errors(self, b):
        severe = [m for level, m in b.logs() + b.console if level == "SEVERE"]
        self.assertEqual(severe, [])

    def test_a_whole_visit(self):
        b = self.open_browser()
        b.open(self.server.address)
        time.sleep(1.5)
        tutorial = self.shot(b, "1-tutorial")
        self.assertGreater(browser.region_share(tutorial, PANEL_EDGE, PANEL_LINE), 0.3)

        for _ in range(7):  # every page of the tutorial, by taps
            b.tap_at(0.5, 0.5)
            time.sleep(1.0)
        title = self.shot(b, "2-title")
        play = browser.find_color(title, ORANGE)
        self.assertIsNotNone(play, "no play button on the title")
        share = browser.find_color(title, GREEN, (0.0, play["bottom"], 1.0, 1.0), 60)
        self.assertIsNotNone(share, "no share row under the play button")

        b.tap(*self.page_point(b, share))
        b.wait_for("return typeof window.plimboShared === 'string'")
        self.assertTrue(b.js("return window.plimboShared").strip())

        b.tap(*self.page_point(b, play))
        time.sleep(1.5)
        for _ in range(4):  # moves: taps in the lower half of the field
            b.tap_at(0.5, 0.8)
            time.sleep(1.2)
        game = self.shot(b, "3-game")
        self.assertIsNone(browser.find_color(game, ORANGE, (0.2, 0.3, 0.8, 0.7), 15))
        b.wait_stored()
        files = b.save_files()
        self.assertIn("p", files)
        snapshot = decode("p", files["p"])
        self.assertTrue(snapshot)

        # A reload continues the stored game: no title over it.
        b.driver.refresh()
        b.wait_for("return Module.plimboPage && Module.plimboPage.firstFrame !== null", 60)
        time.sleep(1.5)
        continued = self.shot(b, "4-continued")
        self.assertIsNone(browser.find_color(continued, ORANGE, (0.2, 0.3, 0.8, 0.7), 15))
        self.assertEqual(decode("p", b.save_files()["p"]), snapshot)

        # The back button opens the pause pop-up: the picture dims.
        before = continued.convert("L").resize((40, 80))
        b.driver.back()
        time.sleep(1.0)
        paused = self.shot(b, "5-paused").convert("L").resize((40, 80))
        change = sum(abs(x - y) for x, y in zip(before.getdata(), paused.getdata()))
        self.assertGreater(change / (40 * 80), 3)

        # Offline: the service worker serves the whole site once the server is gone.
        b.wait_for("return navigator.serviceWorker.controller !== null || "
                   "(navigator.serviceWorker.ready && true)", 30)
        b.driver.refresh()
        b.wait_for("return Module.plimboPage.firstFrame !== null", 60)
        b.wait_for("return navigator.serviceWorker.controller !== null", 30)
        self.server.stop()
        b.driver.refresh()
        b.wait_for("return Module.plimboPage && Module.plimboPage.firstFrame !== null", 60)
        self.shot(b, "6-offline")
        self.assert_no_errors(b)

    def test_a_korean_launch(self):
        b = self.open_browser(lang="ko")
        b.open(self.server.address)
        time.sleep(1.5)
        tutorial = self.shot(b, "7-korean")
        self.assertGreater(browser.region_share(tutorial, PANEL_EDGE, PANEL_LINE), 0.3)
        self.assertEqual(b.js("return navigator.language"), "ko")
        self.assert_no_errors(b)


if __name__ == "__main__":
    unittest.main()
