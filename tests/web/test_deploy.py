"""A new version reaches the player whole. The site is served at version A and its offline copy
installed; then a deploy is caught half way (B's page, scripts, worker and manifest beside A's
wasm): the offline copy stays A (B's worker refuses to install), a browser without the copy
refuses to start B's script on A's wasm and offers a reload; once B's wasm is there too, B
installs, takes over at the next launch and runs.

Version B is the same build written again from a page source that differs by a comment, so its
version (and the version stamped into its script and wasm) differs from A's.

Environment: PLIMBO_SITE (the site), PLIMBO_WEB_GAME (the game's script, wasm and data file as
linked), PLIMBO_ICON_TOOL (plimbo-icon), PLIMBO_CMAKE (cmake), PLIMBO_WEB_SHOTS."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from site_case import SITE, SiteCase  # noqa: E402

GAME = os.environ.get("PLIMBO_WEB_GAME", os.path.join(browser.ROOT, "build", "web", "game"))
ICON_TOOL = os.environ.get("PLIMBO_ICON_TOOL",
                           os.path.join(browser.ROOT, "build", "dev", "src", "tools", "icon",
                                        "plimbo-icon"))
CMAKE = os.environ.get("PLIMBO_CMAKE", "cmake")

CACHES = """
    const done = arguments[arguments.length - 1];
    caches.keys().then((names) => done(names.filter((n) => n.startsWith("plimbo-")).sort()));
"""
# Asks the browser to look for a new worker; answers what became of it.
UPDATE = """
    const done = arguments[arguments.length - 1];
    navigator.serviceWorker.getRegistration().then((registration) => {
        registration.update().then(() => {
            const worker = registration.installing || registration.waiting;
            if (!worker) { done("none"); return; }
            if (worker.state === "installed") { done("installed"); return; }
            worker.onstatechange = () => {
                if (worker.state === "redundant" || worker.state === "installed") {
                    done(worker.state);
                }
            };
        }, (error) => done("update failed: " + error));
    });
"""


def version_of(site):
    with open(os.path.join(site, "version.json")) as f:
        return json.load(f)["version"]


class DeployTest(SiteCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="plimbo-deploy-")
        self.served = os.path.join(self.folder, "served")
        shutil.copytree(SITE, self.served)
        self.site_b = self.write_version_b()
        self.server = browser.Server(self.served)
        self.browsers = []

    def tearDown(self):
        super().tearDown()
        shutil.rmtree(self.folder, ignore_errors=True)

    def write_version_b(self):
        page = os.path.join(self.folder, "page-b")
        shutil.copytree(os.path.join(browser.ROOT, "web"), page)
        with open(os.path.join(page, "page.js"), "a") as f:
            f.write("// version B\n")
        site = os.path.join(self.folder, "site-b")
        subprocess.run([CMAKE, f"-DSITE={site}", f"-DGAME={GAME}", f"-DPAGE={page}",
                        f"-DICON_TOOL={ICON_TOOL}", f"-DPYTHON={sys.executable}",
                        "-P", os.path.join(browser.ROOT, "cmake", "WebSite.cmake")],
                       check=True, capture_output=True)
        return site

    def deploy(self, names):
        for name in names:
            shutil.copy2(os.path.join(self.site_b, name), os.path.join(self.served, name))

    def caches(self, b):
        return b.driver.execute_async_script(CACHES)

    def launch(self, b):
        b.open(self.server.address)
        return b.js("return PLIMBO_VERSION")

    def test_a_half_deploy_never_mixes_versions(self):
        version_a, version_b = version_of(SITE), version_of(self.site_b)
        self.assertNotEqual(version_a, version_b)

        # Version A, with its offline copy.
        b = self.open_browser()
        self.assertEqual(self.launch(b), version_a)
        b.wait_for("return navigator.serviceWorker.controller !== null", 60)
        self.assertEqual(self.caches(b), ["plimbo-" + version_a])

        # Half way: everything of B but its wasm.
        b_files = sorted(os.listdir(self.site_b))
        self.deploy([n for n in b_files if n != "plimbo.wasm"])
        b.driver.set_script_timeout(60)
        self.assertEqual(b.driver.execute_async_script(UPDATE), "redundant")
        self.assertEqual(self.caches(b), ["plimbo-" + version_a])
        b.driver.get("about:blank")
        self.assertEqual(self.launch(b), version_a)  # the offline copy, whole
        time.sleep(1.0)
        self.assertFalse(b.js("return !!Module.plimboPage.versionMismatch"))

        # A browser without the copy gets B's script and A's wasm: it does not start.
        fresh = self.open_browser()
        fresh.open(self.server.address, first_frame=False)
        fresh.wait_for("return Module.plimboPage.versionMismatch === true", 60)
        time.sleep(0.5)
        self.assertIsNone(fresh.js("return Module.plimboPage.firstFrame"))
        self.assertEqual(fresh.js("return document.getElementById('message-text').textContent"),
                         "PLIMBO has been updated. Reload to play the new version.")
        self.assertTrue(fresh.js(
            "return getComputedStyle(document.getElementById('message')).display !== 'none'"))
        self.assertEqual(fresh.js("return document.getElementById('message-button')"
                                  ".textContent"), "Reload")
        self.shot(fresh, "30-half-deploy")

        # The deploy completes: B installs whole and runs from the next launch on.
        self.deploy(["plimbo.wasm"])
        self.assertEqual(b.driver.execute_async_script(UPDATE), "installed")
        b.driver.get("about:blank")
        self.assertEqual(self.launch(b), version_b)
        b.wait_for("return navigator.serviceWorker.controller !== null", 60)
        b.wait_for("return Module.plimboPage.firstFrame !== null", 60)
        deadline = time.monotonic() + 30
        while self.caches(b) != ["plimbo-" + version_b] and time.monotonic() < deadline:
            time.sleep(0.2)
        self.assertEqual(self.caches(b), ["plimbo-" + version_b])
        # The reload the message offers now starts B.
        fresh.js("document.getElementById('message-button').click()")
        fresh.wait_for("return Module.plimboPage && Module.plimboPage.firstFrame !== null", 60)
        self.assertEqual(fresh.js("return PLIMBO_VERSION"), version_b)
        self.assert_no_errors(b)


if __name__ == "__main__":
    unittest.main()
