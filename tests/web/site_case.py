"""What the web tests share: the site's colours and places, and a test case with a loopback
server of the site and helpers to drive the game by touch.

Environment: PLIMBO_SITE (the site folder), PLIMBO_SAVE (plimbo-save, to decode the saves),
PLIMBO_WEB_SHOTS (where the screenshots of each step go)."""
import json
import os
import re
import subprocess
import tempfile
import time
import unittest

import browser

SITE = os.environ.get("PLIMBO_SITE", os.path.join(browser.ROOT, "build", "web", "site"))
SAVE_TOOL = os.environ.get("PLIMBO_SAVE", "")
SHOTS = os.environ.get("PLIMBO_WEB_SHOTS", tempfile.mkdtemp(prefix="plimbo-web-shots-"))

ORANGE = (247, 134, 22)      # the play button
GREEN = (57, 181, 74)         # the share row
STRONG_GREEN = (53, 180, 53)  # the new-record line
WHITE = (247, 247, 247)       # titles, captions and frames
PANEL_LINE = (255, 255, 255)  # the tutorial panel's frame
# The tutorial's frame: the left edge of the panel, halfway down.
PANEL_EDGE = (0.125, 0.45, 0.135, 0.55)
# The tutorial's title, at the top of the panel.
PANEL_TITLE = (0.15, 0.25, 0.85, 0.29)
# The band of the screen's notices, near the bottom of the picture.
NOTICE_BAND = (0.1, 0.87, 0.9, 0.92)
TUTORIAL_PAGES = 7
SHARE_SCORE = re.compile(r"I got (\d+\.\d\d) score on PLIMBO\. Let's play with me!\n\S*")


def decode(name, data):
    with tempfile.NamedTemporaryFile(suffix="-" + name) as f:
        f.write(data)
        f.flush()
        out = subprocess.run([SAVE_TOOL, "dump", f.name], capture_output=True, text=True)
    if out.returncode != 0:
        raise AssertionError(f"plimbo-save cannot read {name}: {out.stderr}")
    return json.loads(out.stdout)


class SiteCase(unittest.TestCase):
    """A fresh loopback server of the site for each test, its browsers closed after it."""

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

    @staticmethod
    def through_tutorial(b):
        for _ in range(TUTORIAL_PAGES):  # every page of the tutorial, by taps
            b.tap_at(0.5, 0.5)
            time.sleep(1.0)

    def start_game(self, b, title):
        play = browser.find_color(title, ORANGE)
        self.assertIsNotNone(play, "no play button on the title")
        b.tap(*self.page_point(b, play))
        time.sleep(1.5)

    def picture_box(self, b, box):
        """A box given in fractions of the game picture, in fractions of the page."""
        left, top, width, height = b.picture_rect()
        page_w, page_h = b.js("return [window.innerWidth, window.innerHeight]")
        return ((left + box[0] * width) / page_w, (top + box[1] * height) / page_h,
                (left + box[2] * width) / page_w, (top + box[3] * height) / page_h)
