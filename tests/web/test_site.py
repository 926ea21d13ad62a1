"""The web site in a phone-sized headless Chromium, driven by touch: a first launch through the
tutorial, the title, share, play and moves, the saves in IndexedDB, a reload that continues the
stored game, the back button, a reload offline, a whole game to the game over and its share, a
second tab that keeps no saves, a launch with saves already in the browser, a Korean launch, and
no error in the console.

Environment: PLIMBO_SITE (the site folder), PLIMBO_SAVE (plimbo-save, to decode the saves),
PLIMBO_WEB_SHOTS (where the screenshots of each step go)."""
import json
import os
import re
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

    def test_a_whole_visit(self):
        b = self.open_browser()
        b.open(self.server.address)
        time.sleep(1.5)
        tutorial = self.shot(b, "1-tutorial")
        self.assertGreater(browser.region_share(tutorial, PANEL_EDGE, PANEL_LINE), 0.3)

        # The canvas draws at the device's pixel ratio: crisp on a phone.
        self.assertEqual(b.js("return [canvas.width, canvas.height]"),
                         b.js("return [Math.round(innerWidth * devicePixelRatio),"
                              " Math.round(innerHeight * devicePixelRatio)]"))
        self.assertGreater(browser.extent(tutorial, WHITE, PANEL_TITLE), 0.28, "not English")

        self.through_tutorial(b)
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

        # A reload continues the stored game under the pause pop-up (its orange RESUME), not
        # the title, which would have cleared the snapshot.
        b.driver.refresh()
        b.wait_for("return Module.plimboPage && Module.plimboPage.firstFrame !== null", 60)
        time.sleep(1.5)
        continued = self.shot(b, "4-continued")
        self.assertIsNotNone(browser.find_color(continued, ORANGE, (0.2, 0.3, 0.8, 0.7), 15),
                             "no RESUME over the continued game")
        self.assertEqual(decode("p", b.save_files()["p"]), snapshot)

        # The back button closes the pop-up, as RESUME does: the game plays on, undimmed.
        before = continued.convert("L").resize((40, 80))
        b.driver.back()
        time.sleep(1.0)
        resumed = self.shot(b, "5-resumed")
        self.assertIsNone(browser.find_color(resumed, ORANGE, (0.2, 0.3, 0.8, 0.7), 15))
        after = resumed.convert("L").resize((40, 80))
        change = sum(abs(x - y) for x, y in zip(before.getdata(), after.getdata()))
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

    def test_a_whole_game_by_touch(self):
        b = self.open_browser()
        b.open(self.server.address)
        time.sleep(1.5)
        self.through_tutorial(b)
        self.start_game(b, b.screenshot())
        # Crossings until a chain takes the player's head: the best score is saved at the end.
        for taps in range(1, 200):
            b.tap_at(0.5, 0.8)
            time.sleep(0.6)
            if taps % 4 == 0 and "d1" in b.save_files():
                break
        else:
            self.fail("the game did not end")
        time.sleep(3.0)  # the game-over screen's entrance
        over = self.shot(b, "8-game-over")
        b.wait_stored()
        files = b.save_files()
        best = decode("d1", files["d1"])["game"]["record"]["_score_Best"]
        self.assertGreater(best, 0)
        # The snapshot stays until the player leaves the game-over screen.
        self.assertIn("p", files)

        field = self.picture_box(b, (0.0, 0.2, 1.0, 0.8))
        record = browser.find_color(over, STRONG_GREEN, field, 40)
        self.assertIsNotNone(record, "no new-record line")
        title = browser.find_color(over, WHITE, (field[0], field[1], field[2], record["top"]), 20)
        self.assertIsNotNone(title, "no title and final score above the new-record line")
        buttons = browser.color_bands(over, ORANGE, (field[0], record["bottom"], field[2],
                                                     field[3]))
        self.assertEqual(len(buttons), 2, "the share button above home and restart")

        b.tap(*self.page_point(b, buttons[0]))
        b.wait_for("return typeof window.plimboShared === 'string'")
        shared = SHARE_SCORE.fullmatch(b.js("return window.plimboShared"))
        self.assertIsNotNone(shared, b.js("return window.plimboShared"))
        self.assertEqual(shared.group(1), f"{best:.2f}")
        self.assert_no_errors(b)

    def test_a_second_tab(self):
        b = self.open_browser()
        b.open(self.server.address)
        time.sleep(1.0)
        notice = self.picture_box(b, NOTICE_BAND)
        self.assertEqual(browser.region_share(b.screenshot(), notice, WHITE, 30), 0)
        first = b.driver.current_window_handle
        b.new_tab()
        b.open(self.server.address)
        self.assertTrue(b.js("return Module.plimboSecondTab"))
        time.sleep(1.0)
        second = self.shot(b, "10-second-tab")
        self.assertGreater(browser.region_share(second, notice, WHITE, 30), 0.005, "no notice")
        self.assertTrue(any("keeps no saves" in m for level, m in b.logs() if level == "WARNING"))

        # Through the tutorial and a move: the second tab stores nothing.
        before = b.save_files()
        self.through_tutorial(b)
        self.start_game(b, b.screenshot())
        b.tap_at(0.5, 0.8)
        time.sleep(1.5)
        self.assertEqual(b.js("return Module.plimboPage.stored"), 0)
        self.assertEqual(b.save_files(), before)
        self.assert_no_errors(b)
        b.driver.switch_to.window(first)
        self.assert_no_errors(b)

    def test_saves_already_in_the_browser(self):
        # A launch reads every file the browser holds before the game reads any of them: none is
        # taken for unreadable, whatever finishes first at the start.
        with tempfile.TemporaryDirectory(prefix="plimbo-web-saves-") as folder:
            subprocess.run([SAVE_TOOL, "sample", "--level", "16", "--chains", "60", folder],
                           check=True, capture_output=True)
            files = {}
            for name in os.listdir(folder):
                with open(os.path.join(folder, name), "rb") as f:
                    files[name] = f.read()
        b = self.open_browser()
        b.driver.get(self.server.address + "manifest.webmanifest")
        b.store_save_files(files)
        # A slow network: the saves are read from the browser long before the wasm arrives.
        b.cdp("Network.enable")
        b.cdp("Network.emulateNetworkConditions", {"offline": False, "latency": 400,
                                                   "downloadThroughput": -1,
                                                   "uploadThroughput": -1})
        b.open(self.server.address)
        names = set(b.js("return FS.readdir('/plimbo')")) - {".", ".."}
        self.assertEqual([n for n in names if "unreadable" in n], [])
        self.assertLessEqual(set(files), names)
        self.assertFalse(any("could not be read" in m for level, m in b.logs()))

    def test_a_korean_launch(self):
        b = self.open_browser(lang="ko")
        b.open(self.server.address)
        time.sleep(1.5)
        tutorial = self.shot(b, "7-korean")
        self.assertGreater(browser.region_share(tutorial, PANEL_EDGE, PANEL_LINE), 0.3)
        self.assertEqual(b.js("return navigator.language"), "ko")
        # The Korean title is much narrower than "HOW TO PLAY".
        self.assertLess(browser.extent(tutorial, WHITE, PANEL_TITLE), 0.22, "not Korean")
        self.through_tutorial(b)
        title = self.shot(b, "9-korean-title")
        play = browser.find_color(title, ORANGE)
        self.assertIsNotNone(play, "no play button on the Korean title")
        self.assertIsNotNone(browser.find_color(title, GREEN, (0.0, play["bottom"], 1.0, 1.0), 60),
                             "no share row under the play button")
        self.assert_no_errors(b)


if __name__ == "__main__":
    unittest.main()
