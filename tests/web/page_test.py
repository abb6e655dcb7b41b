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

    def native_shot(self, name, *args):
        path = os.path.join(self.shots, name)
        subprocess.run([NATIVE, "--screenshot", path, "--size", f"{WIDTH}x{HEIGHT}", *args],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(path, "rb") as f:
            return png.decode(f.read())

    def assert_matches(self, page, native, what):
        share = differing_share(page, native)
        self.assertLessEqual(share, PIXEL_SHARE,
                             f"{share:.2%} of the pixels differ from the native {what}")

    def test_loading_gives_way_to_the_game_and_matches_the_native_frame(self):
        frames = 400
        # Four fixed frames to each of the browser's: the same frames, sooner.
        self.load(f"fixed&fresh&frames={frames}&speed=4")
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
        self.assert_matches(page, self.native_shot("native_400.png", "--frames", str(frames)),
                            f"frame {frames}")

    def test_the_autoplayer_fights_as_it_does_natively(self):
        # Fifteen seconds in: the tutorial's first steps taken, three heroes firing at the first
        # zombies, damage numbers over the lane.
        frames = 900
        self.load(f"fixed&fresh&autoplay&frames={frames}&speed=4")
        b = self.browser
        self.assertTrue(b.wait_for("Module._lanehold_stopped() === 1", 60),
                        f"the page stopped at frame {self.frame()}")
        self.assertEqual(self.frame(), frames)
        self.assertGreater(b.evaluate("Module._lanehold_experience()"), 0,
                           "the autoplayer earned no experience")
        # Every picture the fight draws is in the page (a missing one draws as a square).
        missing = [line for line in b.console if "[Images]" in line]
        self.assertEqual(missing, [], "pictures the page lacks")
        page = png.decode(self.save_shot("fight_900.png"))
        native = self.native_shot("native_fight_900.png", "--frames", str(frames), "--autoplay")
        self.assert_matches(page, native, f"fight at frame {frames}")

    def test_the_first_touch_starts_the_sound_and_taps_fill_the_experience_bar(self):
        b = self.browser
        start = time.time()
        self.load("fresh")
        self.assertTrue(b.wait_for("Module._lanehold_frame() >= 1", 60), "no frame drawn")
        first = time.time() - start
        self.assertTrue(b.wait_for("Module._lanehold_in_game() === 1", 60), "no game scene")
        # Figures, not checks: the loading scene lasts two seconds at least by design.
        print(f"\n  first frame after {first:.2f} s, game scene after {time.time() - start:.2f} s",
              file=sys.stderr)
        # Browsers hold sound back until the page is touched: the music waits for the touch and
        # the one-shots asked for before it (the tutorial's popup) are dropped.
        audio = "Module.laneholdAudio"
        self.assertEqual(b.evaluate(f"{audio}.context.state"), "suspended")
        self.assertEqual(b.evaluate(f"Object.keys({audio}.started)"
                                    ".filter(k => k !== 'sounds/music_calm.ogg').join()"), "")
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

        self.assertEqual(b.evaluate(f"{audio}.context.state"), "running")
        started = b.wait_for(f"{audio}.started['sounds/coin.wav'] > 0 && "
                             f"{audio}.started['sounds/music_calm.ogg'] > 0 && {audio}.started", 5)
        self.assertTrue(started, "the tap's sound and the music did not both start: "
                        + str(b.evaluate(f"JSON.stringify({audio}.started)")))
        # The music plays on from its compressed file, decoded by the browser, as time passes.
        music = (f"Object.values({audio}.voices).filter(v => v.name === 'sounds/music_calm.ogg'"
                 " && v.node && !v.ended && v.node.buffer.duration > 10).length")
        self.assertEqual(b.evaluate(music), 1, "the music is not playing")
        t0 = b.evaluate(f"{audio}.context.currentTime")
        time.sleep(0.3)
        self.assertGreater(b.evaluate(f"{audio}.context.currentTime"), t0,
                           "the audio context's clock stands still")
        self.assertEqual(b.evaluate(music), 1, "the music stopped")

    def test_the_bench_mode_measures_the_combat_frame_in_the_page(self):
        # One of the three hero mixes, to keep the test short (?bench=combat300 runs all three).
        b = self.browser
        self.load("bench=combat300/0")
        results = b.wait_for("Module.benchDone === true && Module.benchResults", 90)
        self.assertTrue(results, "the benchmark did not finish: " + "; ".join(b.console[-5:]))
        self.assertEqual([r["name"] for r in results], ["BM_CombatFrame/300/0"])
        self.assertGreater(results[0]["iterations"], 100)
        self.assertGreater(results[0]["ms"], 0)
        self.assertTrue(any(line.startswith("BM_CombatFrame/300/0 ") and "ms/frame" in line
                            for line in b.console), "no figure on the console")
        self.assertIn("BM_CombatFrame/300/0: ", b.evaluate(
            "document.getElementById('note').textContent"))
        print(f"\n  BM_CombatFrame/300/0 in the page: {results[0]['ms']:.3f} ms/frame",
              file=sys.stderr)

        self.load("bench=zombies")
        self.assertTrue(b.wait_for("Module.benchDone === true", 10))
        self.assertEqual(b.evaluate("Module.benchResults === undefined"), True)
        self.assertTrue(any("unknown benchmark \"zombies\"" in line for line in b.console))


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
