"""A native recording played by the browser's build: the kept chapter-one replay in WebAssembly,
under node and in headless chromium (replay.html, over DevTools), reaches every recorded state
hash as the native build does.

    python3 tests/web/replay_test.py [BUILD_WEB_DIR] [NATIVE_BUILD_DIR]
"""

import functools
import http.server
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import devtools  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
WEB_DIR = os.path.join(ROOT, "build-web")
NATIVE_DIR = os.path.join(ROOT, "build")
RECORDING = "autoplay-chapter1"


def recorded_states(path):
    """How many state hashes the recording keeps."""
    with open(path) as f:
        return sum(1 for line in f if re.match(r"\d+ h ", line))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class ReplayTest(unittest.TestCase):
    def setUp(self):
        self.recording = os.path.join(ROOT, "tests", "replays", RECORDING + ".rep")
        self.states = recorded_states(self.recording)
        self.assertGreater(self.states, 10, "the kept recording holds almost no states")

    def check(self, output):
        self.assertIn("replay: no divergence", output)
        m = re.search(r"states=(\d+)", output)
        self.assertTrue(m, output)
        self.assertEqual(int(m.group(1)), self.states,
                         "not every recorded state was compared: " + output)

    @unittest.skipUnless(shutil.which("node"), "no node")
    def test_node_plays_the_kept_recording_without_divergence(self):
        run = subprocess.run(
            ["node", os.path.join(WEB_DIR, "lanehold_replay.js"), self.recording,
             os.path.join(ROOT, "content"), os.path.join(NATIVE_DIR, "assets")],
            capture_output=True, text=True, timeout=300)
        self.check(run.stdout)
        self.assertEqual(run.returncode, 0, run.stderr[-2000:])

    @unittest.skipUnless(shutil.which("node"), "no node")
    def test_a_diverging_replay_reports_where_and_stops_cleanly(self):
        # Mid-fight, frame 1500: the run ends with heroes, enemies and routines alive.
        with open(self.recording) as f:
            text = f.read()
        changed = re.sub(r"^1500 h stats=[0-9a-f]{8}", "1500 h stats=00000000", text, flags=re.M)
        self.assertNotEqual(changed, text)
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, "changed.rep")
            with open(path, "w") as f:
                f.write(changed)
            run = subprocess.run(
                ["node", os.path.join(WEB_DIR, "lanehold_replay.js"), path,
                 os.path.join(ROOT, "content"), os.path.join(NATIVE_DIR, "assets")],
                capture_output=True, text=True, timeout=300)
        self.assertIn("replay: diverged at frame 1500: player stats", run.stdout)
        self.assertEqual(run.returncode, 3, run.stderr[-2000:])
        self.assertEqual(run.stderr, "")

    def test_the_page_plays_the_kept_recording_without_divergence(self):
        handler = functools.partial(QuietHandler, directory=WEB_DIR)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        browser = devtools.Browser()
        try:
            port = server.server_address[1]
            browser.open(f"http://127.0.0.1:{port}/replay.html?replay={RECORDING}")
            done = browser.wait_for("typeof Module !== 'undefined' && Module.replayDone === true &&"
                                    " Module.replayLines.join('\\n')", 300)
            self.assertTrue(done, "the page never finished: " + "; ".join(browser.console[-5:]))
            self.check(done)
            self.assertIn("status=0", done)
        finally:
            browser.close()
            server.shutdown()
            server.server_close()


if __name__ == "__main__":
    args = [a for a in sys.argv[1:] if not a.startswith("-")]
    if args:
        WEB_DIR = os.path.abspath(args[0])
    if len(args) > 1:
        NATIVE_DIR = os.path.abspath(args[1])
    unittest.main(argv=[sys.argv[0]] + [a for a in sys.argv[1:] if a.startswith("-")])
