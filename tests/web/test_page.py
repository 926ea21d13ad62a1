"""A phone player's first minute with the page around the game: sound from the first touch (its
end is the gesture browsers count), the page's own texts in the browser's language (the
closed page, the second-tab notice), the
second-tab notice kept until dismissed, "Tap to close" on a leaderboard opened by touch, the
bands beside the picture in the game's background, and shares that carry the site's address.

Environment: PLIMBO_SITE (the site folder), PLIMBO_WEB_SHOTS (where the screenshots go)."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from site_case import GREEN, ORANGE, SiteCase  # noqa: E402

# The title's round buttons, in page fractions: the middle one opens the leaderboard.
LEADERBOARD_BUTTON = (0.446, 0.195)  # the second of the title's four round buttons
# The quit pop-up's yes button, in fractions of the picture.
QUIT_YES = (0.345, 0.536)
NOTICE_TEXTS = {
    "en": ("PLIMBO is open in another tab: this one keeps no saves.", "OK"),
    "ko": ("PLIMBO가 다른 탭에서 열려 있어요. 이 탭에서는 저장되지 않아요.", "확인"),
}


def hex_color(text):
    text = text.strip().lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


class PageTest(SiteCase):
    def to_title(self, b):
        b.open(self.server.address)
        time.sleep(1.0)
        self.through_tutorial(b)

    def test_sound_starts_on_the_first_touch(self):
        b = self.open_browser(gesture_sound=True)
        b.open(self.server.address)
        b.wait_for("return !!(Module.SDL2 && Module.SDL2.audioContext)", 30)
        self.assertEqual(b.js("return Module.SDL2.audioContext.state"), "suspended")
        b.tap_at(0.5, 0.5)  # the first touch: the tutorial's next page
        b.wait_for("return Module.SDL2.audioContext.state === 'running'", 5)
        self.assert_no_errors(b)

    def test_the_second_tab_notice_stays_until_dismissed(self):
        for lang, code in [("en-US", "en"), ("ko", "ko")]:
            with self.subTest(lang=lang):
                b = self.open_browser(lang=lang)
                b.open(self.server.address)
                b.new_tab()
                b.open(self.server.address)
                text, button = NOTICE_TEXTS[code]
                visible = "return getComputedStyle(document.getElementById('notice')).display"
                b.wait_for(visible + " === 'block'", 10)
                time.sleep(4.0)  # far longer than a notice of the game's
                self.assertEqual(b.js(visible), "block")
                self.assertEqual(b.js("return document.getElementById('notice-text')"
                                      ".textContent"), text)
                self.assertEqual(b.js("return document.getElementById('notice-button')"
                                      ".textContent"), button)
                self.assertEqual(b.js("return document.documentElement.lang"), code)
                self.shot(b, f"40-second-tab-{code}")
                left, top, width, height = b.js(
                    "const r = document.getElementById('notice-button').getBoundingClientRect();"
                    "return [r.left, r.top, r.width, r.height]")
                b.tap(left + width / 2, top + height / 2)
                b.wait_for(visible + " === 'none'", 5)
                self.assert_no_errors(b)

    def test_the_closed_page_speaks_the_browsers_language(self):
        for lang, text, button in [("en-US", "PLIMBO has closed.", "Play again"),
                                   ("ko", "PLIMBO가 종료되었어요.", "다시 하기")]:
            with self.subTest(lang=lang):
                b = self.open_browser(lang=lang)
                self.to_title(b)
                b.driver.back()  # the quit pop-up
                time.sleep(1.5)
                b.tap_at(*QUIT_YES)
                b.wait_for("return getComputedStyle(document.getElementById('message'))"
                           ".display === 'flex'", 10)
                self.assertEqual(b.js("return document.getElementById('message-text')"
                                      ".textContent"), text)
                self.assertEqual(b.js("return document.getElementById('message-button')"
                                      ".textContent"), button)
                self.shot(b, "44-closed-" + lang)
                self.assert_no_errors(b)

    def test_the_leaderboard_says_tap_to_close_to_a_finger(self):
        b = self.open_browser()
        self.to_title(b)
        width, height = b.js("return [innerWidth, innerHeight]")
        x, y = LEADERBOARD_BUTTON[0] * width, LEADERBOARD_BUTTON[1] * height

        b.tap(x, y)
        time.sleep(1.0)
        touched = self.shot(b, "41-leaderboard-touch")
        b.tap(x, height * 0.5)  # closes it
        time.sleep(1.0)
        for kind in ("mousePressed", "mouseReleased"):
            b.cdp("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left",
                                               "clickCount": 1})
        time.sleep(1.0)
        clicked = self.shot(b, "42-leaderboard-mouse")

        # The two pictures differ only in the hint's line, and the finger's hint is shorter.
        w, h = touched.size
        rows = [yy for yy in range(0, h, 2)
                if any(touched.getpixel((xx, yy)) != clicked.getpixel((xx, yy))
                       for xx in range(0, w, 4))]
        self.assertTrue(rows, "the hint is the same for a finger and a mouse")
        self.assertLess((rows[-1] - rows[0]) / h, 0.06, "more than one line changed")
        band = (0.2, rows[0] / h, 0.8, (rows[-1] + 1) / h)  # inside the panel's frame
        self.assertLess(browser.extent(touched, (200, 200, 200), band, 90),
                        browser.extent(clicked, (200, 200, 200), band, 90))
        self.assert_no_errors(b)

    def test_the_bands_have_the_games_background(self):
        b = self.open_browser()
        self.to_title(b)
        image = self.shot(b, "43-bands")
        background = hex_color(b.js(
            "const c = getComputedStyle(document.body).backgroundColor.match(/\\d+/g);"
            "return '#' + c.slice(0, 3).map(v => (+v).toString(16).padStart(2, '0')).join('')"))
        self.assertNotEqual(background, (0, 0, 0))
        left, top, width, height = b.picture_rect()
        self.assertGreater(top, 20, "no bands at this size")
        w, h = image.size
        page_w, page_h = b.js("return [innerWidth, innerHeight]")
        for fx, fy in [(0.5, top / 2 / page_h), (0.5, 1 - top / 2 / page_h),
                       (0.05, top / 2 / page_h)]:
            with self.subTest(at=(fx, fy)):
                pixel = image.getpixel((int(fx * w), int(fy * h)))
                self.assertTrue(browser.color_near(pixel, background, 3), (pixel, background))
        # The picture's own background meets the band without a seam.
        seam = image.getpixel((int(0.05 * w), int((top + 4) / page_h * h)))
        self.assertTrue(browser.color_near(seam, background, 3), (seam, background))

    def test_shares_carry_the_sites_address(self):
        b = self.open_browser()
        self.to_title(b)
        title = b.screenshot()
        play = browser.find_color(title, ORANGE)
        share = browser.find_color(title, GREEN, (0.0, play["bottom"], 1.0, 1.0), 60)
        b.tap(*self.page_point(b, share))
        b.wait_for("return typeof window.plimboShared === 'string'")
        shared = b.js("return window.plimboShared")
        self.assertEqual(shared.splitlines()[-1], self.server.address)
        self.assert_no_errors(b)


if __name__ == "__main__":
    unittest.main()
