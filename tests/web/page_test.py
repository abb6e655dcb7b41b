"""The game's page in a real browser: headless chromium over DevTools loads the built page
(build-web/), plays it as a phone would and compares it with the native build.

    python3 tests/web/page_test.py [BUILD_WEB_DIR] [NATIVE_BINARY]
"""

import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import devtools  # noqa: E402
import png  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
WEB_DIR = os.path.join(ROOT, "build-web")
NATIVE = os.path.join(ROOT, "build", "lanehold")
WIDTH, HEIGHT = 540, 960
# The same frame in both builds: pixels whose channels differ by more than CHANNEL_TOLERANCE
# may make up at most PIXEL_SHARE of the picture. Everything but text is drawn from the same
# draw list; text is rasterised by stb_truetype in the page and by FreeType natively.
CHANNEL_TOLERANCE = 40
PIXEL_SHARE = 0.03


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(directory):
    handler = functools.partial(QuietHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def differing_share(a, b):
    (wa, ha, ra), (wb, hb, rb) = a, b
    if (wa, ha) != (wb, hb):
        raise AssertionError(f"sizes differ: {wa}x{ha} and {wb}x{hb}")
    bad = 0
    for la, lb in zip(ra, rb):
        for x in range(0, wa * 4, 4):
            if max(abs(la[x] - lb[x]), abs(la[x + 1] - lb[x + 1]),
                   abs(la[x + 2] - lb[x + 2])) > CHANNEL_TOLERANCE:
                bad += 1
    return bad / (wa * ha)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = serve(WEB_DIR)
        cls.base = f"http://127.0.0.1:{cls.server.server_address[1]}/index.html"
        cls.browser = devtools.Browser()
        cls.browser.phone(WIDTH, HEIGHT)
        # The pictures are kept where LANEHOLD_WEB_SHOTS says, else in a folder removed at the end.
        cls.kept_shots = os.environ.get("LANEHOLD_WEB_SHOTS")
        cls.shots = cls.kept_shots or tempfile.mkdtemp(prefix="lanehold-web-")
        os.makedirs(cls.shots, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.shutdown()
        cls.server.server_close()
        if not cls.kept_shots:
            shutil.rmtree(cls.shots, ignore_errors=True)

    def load(self, query):
        b = self.browser
        b.open(f"{self.base}?{query}")
        started = b.wait_for("typeof Module !== 'undefined' && Module.calledRun === true", 60)
        self.assertTrue(started, "the page never started the game: " + "; ".join(b.console[-5:]))

    def frame(self):
        return self.browser.evaluate("Module._lanehold_frame()") or 0

    def save_shot(self, name):
        data = self.browser.screenshot()
        with open(os.path.join(self.shots, name), "wb") as f:
            f.write(data)
        return data

    def test_loading_gives_way_to_the_game_and_matches_the_native_frame(self):
        frames = 400
        self.load(f"fixed&fresh&frames={frames}")
        b = self.browser
        self.assertTrue(b.wait_for("Module._lanehold_frame() >= 30", 30), "no frames drawn")
        self.assertEqual(b.evaluate("Module._lanehold_in_game()"), 0,
                         "the game scene came before the loading scene")
        self.save_shot("loading.png")
        self.assertTrue(b.wait_for(f"Module._lanehold_frame() >= {frames}", 120),
                        f"the page stopped at frame {self.frame()}")
        self.assertEqual(b.evaluate("Module._lanehold_in_game()"), 1,
                         "the loading scene never gave way to the game scene")
        page = png.decode(self.save_shot("game_400.png"))
        native_file = os.path.join(self.shots, "native_400.png")
        subprocess.run([NATIVE, "--screenshot", native_file, "--frames", str(frames), "--size",
                        f"{WIDTH}x{HEIGHT}"], check=True, stdout=subprocess.DEVNULL)
        with open(native_file, "rb") as f:
            native = png.decode(f.read())
        share = differing_share(page, native)
        self.assertLessEqual(share, PIXEL_SHARE,
                             f"{share:.2%} of the pixels differ from the native frame")

    def test_tapping_the_tap_button_fills_the_experience_bar(self):
        b = self.browser
        start = time.time()
        self.load("fresh")
        self.assertTrue(b.wait_for("Module._lanehold_frame() >= 1", 60), "no frame drawn")
        first = time.time() - start
        self.assertTrue(b.wait_for("Module._lanehold_in_game() === 1", 60), "no game scene")
        # Figures, not checks: the loading scene lasts two seconds at least by design.
        print(f"\n  first frame after {first:.2f} s, game scene after {time.time() - start:.2f} s",
              file=sys.stderr)
        # The loading scene fades out over the game; then the tutorial asks for a tap.
        before = b.evaluate("Module._lanehold_experience()")
        after = None
        for _ in range(30):
            b.tap(WIDTH / 2, HEIGHT * 0.905)
            after = b.wait_for(f"Module._lanehold_experience() > {before} && "
                               "Module._lanehold_experience()", 0.3)
            if after:
                break
        self.save_shot("tapped.png")
        self.assertTrue(after, f"the experience stayed at {before} through the taps")


    def test_a_reload_keeps_the_progress_and_a_second_tab_is_turned_away(self):
        # The save in the browser's storage (the other tests play on a fresh one in memory).
        b = self.browser
        self.load("")
        self.assertTrue(b.wait_for("Module._lanehold_in_game() === 1", 60), "no game scene")
        self.assertEqual(b.evaluate("Module._lanehold_tutorial_done(0)"), 0)
        # The tutorial's first step (tap the button) is answered once it shows.
        stored = False
        for _ in range(20):
            b.tap(WIDTH / 2, HEIGHT * 0.905)
            stored = b.wait_for("Module._lanehold_tutorial_done(0) === 1", 0.5)
            if stored:
                break
        self.assertTrue(stored, "the first tutorial step was not stored")

        second = b.new_tab(f"{self.base}?")
        note = second.wait_for("document.getElementById('note').style.display === 'flex' && "
                               "document.getElementById('note').textContent", 20)
        self.assertIn("open in another tab", note or "")
        self.assertFalse(second.evaluate("typeof Module !== 'undefined' && Module.calledRun"))
        second.call("Page.close")
        second.ws.sock.close()

        time.sleep(1.0)  # the write to IndexedDB is asynchronous
        b.call("Page.reload")
        time.sleep(0.5)
        self.load("")
        self.assertTrue(b.wait_for("Module._lanehold_in_game() === 1", 60), "no game scene")
        self.assertEqual(b.evaluate("Module._lanehold_tutorial_done(0)"), 1,
                         "the reload lost the stored tutorial step")
        time.sleep(2.5)  # the loading scene fades out over the home page
        self.save_shot("home.png")



if __name__ == "__main__":
    args = [a for a in sys.argv[1:] if not a.startswith("-")]
    if args:
        WEB_DIR = os.path.abspath(args[0])
    if len(args) > 1:
        NATIVE = os.path.abspath(args[1])
    unittest.main(argv=[sys.argv[0]] + [a for a in sys.argv[1:] if a.startswith("-")])
