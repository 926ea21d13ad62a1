"""The settings pop-up of the web site on a phone, by touch: the gear on the title opens it, the
reduced-motion setting starts from the browser's prefers-reduced-motion, a touch on a row turns
its setting over and the choice lands in the saves (the file "settings"), and the phone vibrates
through the Vibration API (wrapped by the test page, which records every call): once when
vibration is turned back on, briefly at each move of the player's chain.

Environment: PLIMBO_SITE (the site folder), PLIMBO_WEB_SHOTS (where the screenshots go)."""
import os
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

SITE = os.environ.get("PLIMBO_SITE", os.path.join(browser.ROOT, "build", "web", "site"))
SHOTS = os.environ.get("PLIMBO_WEB_SHOTS", tempfile.mkdtemp(prefix="plimbo-web-shots-"))

ORANGE = (247, 134, 22)   # the play button and the pills of the settings that are on
WHITE = (247, 247, 247)   # the panel's frame
TUTORIAL_PAGES = 7
MOVE_MILLISECONDS = 20

# Points of the 9:16 picture (fractions, from the top left), from the interface's layout: the
# interface is 1280 x 1920 units fitted to the picture's height and shrunk to its width, so a
# unit is 0.84375 of a pixel of the 1080 x 1920 picture.
UNIT = 0.84375


def point(ux, uy):
    return (540 + ux * UNIT) / 1080, (960 - uy * UNIT) / 1920


SETTINGS_BUTTON = point(204, 868)   # the fourth of the title's row of round buttons
VALUE_X = 214                       # the value pills, at the right of the panel's body
COLORS = point(VALUE_X, 80)
MOTION = point(VALUE_X, -40)
VIBRATION = point(VALUE_X, -160)
CLOSE = point(0, -304)
# A strip across the panel between two rows: its frame reaches from edge to edge of it.
PANEL_STRIP = (0.05, 0.49, 0.95, 0.50)
PANEL_WIDTH = 880 * UNIT / 1080

# The page's own navigator.vibrate is replaced before the game starts, so that every call is
# kept; it answers as a phone does.
RECORD_VIBRATIONS = """
window.plimboVibrations = [];
navigator.vibrate = function (pattern) { window.plimboVibrations.push(pattern); return true; };
"""


class WebSettingsTest(unittest.TestCase):
    def setUp(self):
        os.makedirs(SHOTS, exist_ok=True)
        self.server = browser.Server(SITE)
        self.browser = browser.Browser()
        self.browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": RECORD_VIBRATIONS})
        self.browser.cdp("Emulation.setEmulatedMedia", {"features": [
            {"name": "prefers-reduced-motion", "value": "reduce"}]})

    def tearDown(self):
        self.browser.close()
        self.server.stop()

    def shot(self, name):
        image = self.browser.screenshot()
        image.save(os.path.join(SHOTS, name + ".png"))
        return image

    def picture_box(self, box):
        b = self.browser
        left, top, width, height = b.picture_rect()
        page_w, page_h = b.js("return [window.innerWidth, window.innerHeight]")
        return ((left + box[0] * width) / page_w, (top + box[1] * height) / page_h,
                (left + box[2] * width) / page_w, (top + box[3] * height) / page_h)

    def panel_width(self, image):
        """How wide the white of a panel's frame spreads, as a fraction of the picture."""
        left, top, width, height = self.browser.picture_rect()
        page_w = self.browser.js("return window.innerWidth")
        return browser.extent(image, WHITE, self.picture_box(PANEL_STRIP), 30, 1) * page_w / width

    def settings_file(self):
        self.browser.wait_stored()
        return self.browser.save_files().get("settings", b"").decode()

    def vibrations(self):
        return self.browser.js("return window.plimboVibrations")

    def tap(self, at, wait=0.8):
        self.browser.tap_at(*at)
        time.sleep(wait)

    def test_the_settings_by_touch(self):
        b = self.browser
        b.open(self.server.address)
        time.sleep(1.5)
        for _ in range(TUTORIAL_PAGES):
            self.tap((0.5, 0.5), 1.0)
        title = self.shot("settings-1-title")
        self.assertLess(self.panel_width(title), 0.5 * PANEL_WIDTH)

        self.tap(SETTINGS_BUTTON, 1.2)
        opened = self.shot("settings-2-open")
        self.assertGreater(self.panel_width(opened), 0.95 * PANEL_WIDTH, "no settings panel")
        # A phone shows the vibration row, on; the browser asked for less motion.
        pills = browser.color_bands(opened, ORANGE, self.picture_box((0.55, 0.3, 0.85, 0.65)))
        self.assertEqual(len(pills), 3, "sound, reduced motion and vibration on")
        self.assertEqual(self.settings_file(), "")  # nothing chosen, nothing written
        self.assertEqual(self.vibrations(), [])

        self.tap(COLORS)
        self.assertEqual(self.settings_file(),
                         "plimbo-settings 1\ncolors colorblind\nmotion reduced\nvibration on\n")
        self.tap(VIBRATION)
        self.assertIn("vibration off", self.settings_file())
        self.tap(VIBRATION)
        self.assertIn("vibration on", self.settings_file())
        self.assertEqual(self.vibrations(), [MOVE_MILLISECONDS], "a taste of the vibration")
        self.tap(MOTION)
        self.assertIn("motion full", self.settings_file())
        self.shot("settings-3-changed")

        self.tap(CLOSE, 1.2)
        closed = self.shot("settings-4-closed")
        self.assertLess(self.panel_width(closed), 0.5 * PANEL_WIDTH)
        play = browser.find_color(closed, ORANGE)
        self.assertIsNotNone(play, "no play button on the title")
        width, height = b.js("return [window.innerWidth, window.innerHeight]")
        b.tap(play["x"] * width, play["y"] * height)
        time.sleep(1.5)
        self.tap((0.5, 0.8), 1.5)  # a move of the player's chain
        self.shot("settings-5-field")
        moves = self.vibrations()[1:]
        self.assertEqual(moves, [MOVE_MILLISECONDS])
        severe = [m for level, m in b.logs() if level == "SEVERE"]
        self.assertEqual(severe, [])


if __name__ == "__main__":
    unittest.main()
