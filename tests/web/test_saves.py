"""The saves in the browser's IndexedDB read as hostile input and stored through failures: a
table of records the game cannot use (each set aside under a key of its own and never in the
way of later stores), keys outside the saves folder (never loaded over the game's own files),
storage cleared while the game runs (the database is opened again and the whole folder
written), and a store the browser refuses (the player is told once; the next write tries
again).

Environment: PLIMBO_SITE (the site folder), PLIMBO_SAVE (plimbo-save, to write sample saves),
PLIMBO_WEB_SHOTS (where the screenshots go)."""
import base64
import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from site_case import NOTICE_BAND, SAVE_TOOL, WHITE, SiteCase  # noqa: E402

QUARANTINE = "/plimbo.unreadable/"

# Writes raw records: arguments[0] is [[key, JavaScript expression of the value], ...]; `bytes`
# stands for the base64 in arguments[1] decoded, `now` for a Date.
PUT_RECORDS = """
    const records = arguments[0], sample = arguments[1], done = arguments[arguments.length - 1];
    const bytes = (name) => Uint8Array.from(atob(sample[name]), (c) => c.charCodeAt(0));
    const now = new Date();
    const request = indexedDB.open("/plimbo", 21);
    request.onupgradeneeded = () => {
        const store = request.result.createObjectStore("FILE_DATA");
        store.createIndex("timestamp", "timestamp", {unique: false});
    };
    request.onerror = () => done("cannot open: " + request.error);
    request.onsuccess = () => {
        const db = request.result;
        const transaction = db.transaction("FILE_DATA", "readwrite");
        const store = transaction.objectStore("FILE_DATA");
        for (const [key, value] of records) {
            store.put(eval(value), eval(key));
        }
        transaction.oncomplete = () => { db.close(); done(""); };
        transaction.onerror = () => done("cannot store: " + transaction.error);
    };
"""

# Every record as [key, {timestamp type, contents length, set-aside key}].
LIST_RECORDS = """
    const done = arguments[arguments.length - 1];
    const request = indexedDB.open("/plimbo");
    request.onerror = () => done([]);
    request.onsuccess = () => {
        const db = request.result;
        if (!db.objectStoreNames.contains("FILE_DATA")) { db.close(); done([]); return; }
        const out = [];
        const cursor = db.transaction("FILE_DATA").objectStore("FILE_DATA").openCursor();
        cursor.onsuccess = (event) => {
            const c = event.target.result;
            if (!c) { db.close(); done(out); return; }
            const v = c.value || {};
            out.push([String(c.key), {
                date: v.timestamp instanceof Date,
                size: v.contents && v.contents.length !== undefined ? v.contents.length : -1,
                original: v.key === undefined ? null : String(v.key)}]);
            c.continue();
        };
    };
"""


def nameless(key):
    """The file name of a key directly in the saves folder, or None."""
    name = key[len("/plimbo/"):]
    return name if name and "/" not in name else None


def sample_files(level="4"):
    with tempfile.TemporaryDirectory(prefix="plimbo-web-saves-") as folder:
        subprocess.run([SAVE_TOOL, "sample", "--level", level, folder], check=True,
                       capture_output=True)
        files = {}
        for name in os.listdir(folder):
            with open(os.path.join(folder, name), "rb") as f:
                files[name] = base64.b64encode(f.read()).decode()
        return files


class SavesTest(SiteCase):
    def records(self, b):
        return dict(b.driver.execute_async_script(LIST_RECORDS))

    def folder(self, b):
        """The regular files of the game's saves folder: {name: size}."""
        return b.js("""
            const out = {};
            for (const name of FS.readdir('/plimbo')) {
                if (name === '.' || name === '..') continue;
                const stat = FS.stat('/plimbo/' + name);
                if (FS.isFile(stat.mode)) out[name] = stat.size;
            }
            return out;""")

    def put_records(self, b, records, sample):
        # The records are built by the test's own script: the site's policy forbids eval.
        b.cdp("Page.setBypassCSP", {"enabled": True})
        b.driver.get(self.server.address + "manifest.webmanifest")
        error = b.driver.execute_async_script(PUT_RECORDS, records, sample)
        b.cdp("Page.setBypassCSP", {"enabled": False})
        self.assertEqual(error, "")
        b.logs()
        b.console = []  # the bare file's page asks for a favicon the site does not have

    def stored_folder(self, b, timeout=15):
        """The files the database holds for the folder, {name: size}, beside the folder's own,
        once they agree (the game may write again while they are read) or the time is up."""
        prefix = "/plimbo/"
        deadline = time.monotonic() + timeout
        while True:
            b.wait_stored()
            stored = {k[len(prefix):]: v["size"] for k, v in self.records(b).items()
                      if k.startswith(prefix) and v["size"] >= 0}
            folder = self.folder(b)
            if stored == folder or time.monotonic() > deadline:
                return stored, folder
            time.sleep(0.2)

    def notice_shown(self, b):
        image = b.screenshot()
        return browser.region_share(image, self.picture_box(b, NOTICE_BAND), WHITE, 30) > 0.005

    def test_hostile_records_are_set_aside(self):
        sample = sample_files()
        font_size_js = "FS.stat('/fonts/' + FS.readdir('/fonts').find(n => n.endsWith('.ttf'))).size"
        # key | value | loaded as (None: not loaded)
        cases = [
            ('"/plimbo/d1"', '({timestamp: 12345, mode: 33206, contents: bytes("d1")})', "d1"),
            ('"/plimbo//./PromoCondition"',
             '({timestamp: now, mode: 33206, contents: bytes("PromoCondition")})',
             "PromoCondition"),
            ('"/plimbo/d2"', '({timestamp: now, mode: 33206, contents: "not bytes"})', None),
            ('"/plimbo/ac"', '({timestamp: now, mode: 16877})', None),
            ('"/plimbo/p"', 'null', None),
            ('"/plimbo/leaderboard"',
             '({timestamp: now, mode: 33206, contents: new Uint8Array(9 * 1024 * 1024)})', None),
            ('"/plimbo/sub/deep"', '({timestamp: now, mode: 33206, contents: bytes("d1")})',
             None),
            ('"/fonts/Comfortaa-Bold.ttf"',
             '({timestamp: now, mode: 33206, contents: new Uint8Array(3)})', None),
            ('"/plimbo/../fonts/extra.ttf"',
             '({timestamp: now, mode: 33206, contents: new Uint8Array(3)})', None),
            ('42', '({timestamp: now, mode: 33206, contents: bytes("d1")})', None),
            ('"/plimbo/ok"', '({timestamp: {}, mode: 33206, contents: bytes("d1")})', "ok"),
        ]
        b = self.open_browser()
        self.put_records(b, [[k, v] for k, v, _ in cases], sample)
        fonts_before = None
        b.open(self.server.address)
        time.sleep(1.0)
        folder = self.folder(b)
        for key, _, loaded in cases:
            with self.subTest(key=key):
                if loaded:
                    self.assertIn(loaded, folder)
        # What was not loaded is the game's own (its defaults, written as it starts): no folder,
        # nothing of the oversized record.
        self.assertEqual(b.js("return FS.readdir('/plimbo').filter(n => n !== '.' && n !== '..'"
                              " && !FS.isFile(FS.stat('/plimbo/' + n).mode))"), [])
        self.assertLess(folder.get("leaderboard", 0), 1024 * 1024)
        self.assertFalse(b.js("return FS.analyzePath('/fonts/extra.ttf').exists"))
        fonts_before = b.js("return " + font_size_js)
        self.assertGreater(fonts_before, 3, "a record was loaded over the game's fonts")
        self.assertEqual(b.js("return FS.readFile('/plimbo/d1').length"),
                         len(base64.b64decode(sample["d1"])))

        # Everything not loaded is kept aside, by its old key, and gone from where it was.
        records = self.records(b)
        aside = {v["original"] for k, v in records.items() if k.startswith(QUARANTINE)}
        expected = {k.strip('"') for k, _, loaded in cases if loaded is None}
        self.assertEqual(aside, expected)
        for key in expected:
            with self.subTest(key=key):
                if key.startswith("/plimbo/") and nameless(key) is not None:
                    # Only the game's own file, written since, stands there.
                    if key in records:
                        self.assertTrue(records[key]["date"] and records[key]["size"] >= 0)
                else:
                    self.assertNotIn(key, records)
        self.assertNotIn("/plimbo//./PromoCondition", records)

        # The stores go on: the tutorial's end and a game are stored, in a layout the next
        # launch reads (dates as dates), beside what was set aside.
        self.through_tutorial(b)
        self.start_game(b, b.screenshot())
        b.tap_at(0.5, 0.8)
        time.sleep(1.5)
        stored, folder = self.stored_folder(b)
        self.assertEqual(stored, folder)
        self.assertIn("p", stored)
        records = self.records(b)
        self.assertTrue(all(records["/plimbo/" + name]["date"] for name in stored))
        self.assertEqual({v["original"] for k, v in records.items() if k.startswith(QUARANTINE)},
                         expected)
        self.assertEqual(b.js("return Module.plimboPage.storeFailures"), 0)
        self.shot(b, "20-hostile-records")
        self.assert_no_errors(b)

        # And a reload reads it all back.
        b.driver.refresh()
        b.wait_for("return Module.plimboPage && Module.plimboPage.firstFrame !== null", 60)
        self.assertEqual(set(self.folder(b)), set(folder))

    def test_storage_cleared_while_running(self):
        b = self.open_browser()
        b.open(self.server.address)
        time.sleep(1.0)
        self.through_tutorial(b)
        stored, folder = self.stored_folder(b)
        self.assertIn("d2", stored)
        origin = self.server.address.rstrip("/")
        b.cdp("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "indexeddb"})
        time.sleep(0.5)
        self.assertEqual(self.records(b), {})
        # The next write finds the connection closed, opens it again and writes everything.
        self.start_game(b, b.screenshot())
        b.tap_at(0.5, 0.8)
        time.sleep(1.5)
        stored, folder = self.stored_folder(b)
        self.assertEqual(stored, folder)
        self.assertIn("d2", stored)
        self.assertIn("p", stored)
        self.assertTrue(any("opened again" in m for _, m in b.logs()))
        self.assertGreater(b.js("return Module.plimboPage.stored"), 1)
        self.assert_no_errors(b)

    def test_a_refused_store_is_told_once_and_tried_again(self):
        b = self.open_browser()
        b.open(self.server.address)
        time.sleep(1.0)
        self.assertFalse(self.notice_shown(b))
        # The browser refuses every write, as with a full disk.
        b.js("""
            window.plimboRefuse = true;
            const put = IDBObjectStore.prototype.put;
            IDBObjectStore.prototype.put = function () {
                if (window.plimboRefuse) {
                    throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
                }
                return put.apply(this, arguments);
            };""")
        self.through_tutorial(b)
        b.wait_stored()
        self.assertGreaterEqual(b.js("return Module.plimboPage.storeFailures"), 1)
        self.assertTrue(self.notice_shown(b), "no notice of the refused store")
        self.shot(b, "21-refused-store")
        self.assertTrue(any("no room for the saves" in m for _, m in b.logs()))
        self.assertNotIn("/plimbo/d2", self.records(b))
        time.sleep(3.0)  # the notice's time
        self.assertFalse(self.notice_shown(b))

        # Still refused: told once only.
        self.start_game(b, b.screenshot())
        b.tap_at(0.5, 0.8)
        time.sleep(0.5)
        self.assertFalse(self.notice_shown(b))

        # Room again: the next write stores what the refused ones could not.
        b.js("window.plimboRefuse = false;")
        b.tap_at(0.5, 0.8)
        time.sleep(1.5)
        stored, folder = self.stored_folder(b)
        self.assertEqual(stored, folder)
        self.assertIn("d2", stored)
        self.assert_no_errors(b)


if __name__ == "__main__":
    unittest.main()
