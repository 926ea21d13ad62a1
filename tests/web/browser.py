"""The real site in headless Chromium, phone-sized and touch-enabled, for the web tests and the
benchmarks: a loopback server for the site, the browser, touches through DevTools, pictures of
the canvas and the saves read back from IndexedDB."""
import base64
import io
import os
import shutil
import subprocess
import tempfile
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PHONE = (412, 915)


class Server:
    """scripts/serve-web on a free loopback port (with more of its options), until stop()."""

    def __init__(self, site, options=()):
        self._process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(ROOT, "scripts", "serve-web"), "--port", "0",
             *options, site],
            stdout=subprocess.PIPE, text=True)
        self.address = self._process.stdout.readline().strip()
        if not self.address.startswith("http://127.0.0.1:"):
            raise RuntimeError("the site server did not start")

    def stop(self):
        if self._process.poll() is None:
            self._process.terminate()
            self._process.wait(10)
        self._process.stdout.close()


class Browser:
    """One headless Chromium with a fresh profile; `lang` is the browser's language. With
    `gesture_sound`, the page may sound only after the player's gesture, as in a real browser
    (the tests otherwise let it sound at once)."""

    def __init__(self, lang="en-US", profile=None, gesture_sound=False):
        self.profile = profile or tempfile.mkdtemp(prefix="plimbo-chromium-")
        self._own_profile = profile is None
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--no-first-run", "--disable-quic",
                     "--autoplay-policy=" + ("document-user-activation-required" if gesture_sound
                                             else "no-user-gesture-required"),
                     f"--window-size={PHONE[0]},{PHONE[1]}", f"--lang={lang}",
                     f"--user-data-dir={self.profile}", "--touch-events=enabled"]:
            options.add_argument(flag)
        options.add_experimental_option("prefs", {"intl.accept_languages": lang})
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self._emulate_phone()
        self.console = []

    def _emulate_phone(self):
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": PHONE[0], "height": PHONE[1], "deviceScaleFactor": 2, "mobile": True})
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def new_tab(self):
        """A second tab of the same browser, phone-sized as the first, and switches to it."""
        self.driver.switch_to.new_window("tab")
        self._emulate_phone()

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    def close(self):
        self.driver.quit()
        if self._own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, address, first_frame=True, timeout=60):
        self.driver.get(address)
        if first_frame:
            self.wait_for("return Module.plimboPage && Module.plimboPage.firstFrame !== null",
                          timeout)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_for(self, script, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                if self.js(script):
                    return
            except Exception:
                pass
            time.sleep(0.05)
        raise TimeoutError("waited in vain for: " + script)

    def logs(self):
        """The console entries since the last call, as (level, message)."""
        entries = [(e["level"], e["message"]) for e in self.driver.get_log("browser")]
        self.console += entries
        return entries

    def tap(self, x, y, hold=0.05):
        """A finger down and up at page point (x, y), from the top left."""
        point = [{"x": x, "y": y, "id": 1}]
        self.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        time.sleep(hold)
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def tap_at(self, fx, fy, hold=0.05):
        """A tap at a fraction of the letterboxed game picture (0,0 top left, 1,1 bottom right)."""
        left, top, width, height = self.picture_rect()
        self.tap(left + fx * width, top + fy * height, hold)

    def picture_rect(self):
        """Where the portrait 9:16 picture sits in the page, in page points."""
        width, height = self.js("return [window.innerWidth, window.innerHeight]")
        scale = min(width / 1080, height / 1920)
        w, h = 1080 * scale, 1920 * scale
        return (width - w) / 2, (height - h) / 2, w, h

    def key(self, key, code, key_code):
        for kind in ("keyDown", "keyUp"):
            self.cdp("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": code,
                                                "windowsVirtualKeyCode": key_code})

    def screenshot(self):
        data = self.cdp("Page.captureScreenshot", {"format": "png"})["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def save_files(self):
        """The game's data folder as stored in IndexedDB: {name: bytes}."""
        script = """
            const done = arguments[arguments.length - 1];
            const request = indexedDB.open("/plimbo");
            request.onerror = () => done({});
            request.onsuccess = () => {
                const db = request.result;
                if (!db.objectStoreNames.contains("FILE_DATA")) { done({}); return; }
                const files = {};
                const cursor = db.transaction("FILE_DATA").objectStore("FILE_DATA").openCursor();
                cursor.onsuccess = (event) => {
                    const c = event.target.result;
                    if (!c) { done(files); return; }
                    if (c.value.contents) {
                        let text = "";
                        const bytes = new Uint8Array(c.value.contents);
                        for (let i = 0; i < bytes.length; ++i) text += String.fromCharCode(bytes[i]);
                        files[c.key] = btoa(text);
                    }
                    c.continue();
                };
            };"""
        stored = self.driver.execute_async_script(script)
        return {os.path.basename(k): base64.b64decode(v) for k, v in stored.items()}

    def store_save_files(self, files):
        """Writes {name: bytes} into the game's data folder in IndexedDB, as its file system
        stores them; the page open must be of the site's origin and must not run the game."""
        script = """
    const files = arguments[0], done = arguments[arguments.length - 1];
    const request = indexedDB.open("/plimbo", 21);
    request.onupgradeneeded = () => {
        const store = request.result.createObjectStore("FILE_DATA");
        store.createIndex("timestamp", "timestamp", {unique: false});
    };
    request.onerror = () => done("cannot open the saves' database: " + request.error);
    request.onsuccess = () => {
        const db = request.result;
        const transaction = db.transaction("FILE_DATA", "readwrite");
        const store = transaction.objectStore("FILE_DATA");
        const now = new Date();
        store.put({timestamp: now, mode: 16877}, "/plimbo");
        for (const [name, text] of Object.entries(files)) {
            const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
            store.put({timestamp: now, mode: 33206, contents: bytes}, "/plimbo/" + name);
        }
        transaction.oncomplete = () => { db.close(); done(""); };
        transaction.onerror = () => done("cannot store the saves: " + transaction.error);
    };
"""
        error = self.driver.execute_async_script(
            script, {name: base64.b64encode(data).decode() for name, data in files.items()})
        if error:
            raise RuntimeError(error)

    def wait_stored(self, timeout=10):
        self.wait_for("return !Module.plimboPage.storing", timeout)


def color_near(pixel, expected, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, expected))


def region_share(image, box, expected, tolerance=40):
    """The share of pixels in box (fractions of the image: left, top, right, bottom) near a colour."""
    w, h = image.size
    crop = image.crop((int(box[0] * w), int(box[1] * h), int(box[2] * w), int(box[3] * h)))
    pixels = list(crop.getdata())
    return sum(1 for p in pixels if color_near(p, expected, tolerance)) / max(1, len(pixels))


def find_color(image, expected, box=(0.0, 0.0, 1.0, 1.0), tolerance=30, step=4):
    """The centre (fractions of the image) and extent of the pixels near a colour within box,
    or None; the interface moves between versions, its colours stay."""
    w, h = image.size
    xs, ys = [], []
    for y in range(int(box[1] * h), int(box[3] * h), step):
        for x in range(int(box[0] * w), int(box[2] * w), step):
            if color_near(image.getpixel((x, y)), expected, tolerance):
                xs.append(x)
                ys.append(y)
    if len(xs) < 4:
        return None
    return {"x": sum(xs) / len(xs) / w, "y": sum(ys) / len(ys) / h,
            "top": min(ys) / h, "bottom": max(ys) / h}


def color_bands(image, expected, box=(0.0, 0.0, 1.0, 1.0), tolerance=30, step=4, min_rows=3):
    """The horizontal bands (fractions of the image, top first) holding pixels near a colour
    within box, each with the centre of its pixels: one band per row of buttons."""
    w, h = image.size
    bands = []
    current = None
    for y in range(int(box[1] * h), int(box[3] * h), step):
        xs = [x for x in range(int(box[0] * w), int(box[2] * w), step)
              if color_near(image.getpixel((x, y)), expected, tolerance)]
        if xs:
            if current is None:
                current = {"top": y, "xs": [], "ys": []}
            current["bottom"] = y
            current["xs"] += xs
            current["ys"] += [y] * len(xs)
        elif current is not None:
            bands.append(current)
            current = None
    if current is not None:
        bands.append(current)
    return [{"x": sum(b["xs"]) / len(b["xs"]) / w, "y": sum(b["ys"]) / len(b["ys"]) / h,
             "top": b["top"] / h, "bottom": b["bottom"] / h}
            for b in bands if (b["bottom"] - b["top"]) / step + 1 >= min_rows]


def extent(image, expected, box, tolerance=40, step=2):
    """The width (a fraction of the image) over which pixels near a colour spread within box."""
    w, h = image.size
    xs = [x for y in range(int(box[1] * h), int(box[3] * h), step)
          for x in range(int(box[0] * w), int(box[2] * w), step)
          if color_near(image.getpixel((x, y)), expected, tolerance)]
    return (max(xs) - min(xs)) / w if xs else 0.0
