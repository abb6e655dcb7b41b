#!/usr/bin/env python3
"""scripts/check-includes over a small tree of its own: what it lists and what it lets pass."""

import importlib.machinery
import importlib.util
import os
import shutil
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check-includes")


def load_script():
    loader = importlib.machinery.SourceFileLoader("check_includes", SCRIPT)
    module_spec = importlib.util.spec_from_loader("check_includes", loader)
    module = importlib.util.module_from_spec(module_spec)
    loader.exec_module(module)
    return module


CHECK = load_script()

LAYERS = [
    ("low", "game/low/ game/high/Record"),
    ("high", "game/high/ game/high/deep/Top"),
]


class CheckIncludes(unittest.TestCase):
    def tree(self, files):
        # The files LAYERS names, empty unless given.
        files = {"game/high/Record.h": [], "game/high/deep/Top.h": [], **files}
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root, ignore_errors=True)
        for path, includes in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write("".join(f'#include "{i}"\n' for i in includes))
        return root

    def test_an_upward_include_is_listed_with_both_files_and_layers(self):
        root = self.tree({
            "game/low/A.h": ["game/high/B.h", "game/low/C.h"],
            "game/low/C.h": [],
            "game/high/B.h": ["game/low/A.h"],
        })
        self.assertEqual(CHECK.check("game", LAYERS, root),
                         ["game/low/A.h -> game/high/B.h (low -> high)"])

    def test_a_file_placed_by_name_beats_its_folder_for_header_and_source(self):
        root = self.tree({
            "game/low/A.cpp": ["game/high/Record.h"],
            "game/high/Record.h": [],
            "game/high/Record.cpp": ["game/low/A.h", "game/high/B.h"],
            "game/high/B.h": [],
        })
        self.assertEqual(CHECK.check("game", LAYERS, root),
                         ["game/high/Record.cpp -> game/high/B.h (low -> high)"])

    def test_the_longest_folder_wins_and_names_only_match_whole_stems(self):
        root = self.tree({
            "game/high/deep/Top.h": [],
            "game/high/RecordKeeper.h": [],
            "game/low/A.h": ["game/high/deep/Top.h", "game/high/RecordKeeper.h"],
        })
        self.assertEqual(len(CHECK.check("game", LAYERS, root)), 2)

    def test_unplaced_files_and_includes_are_faults_and_other_trees_are_not_read(self):
        root = self.tree({
            "game/elsewhere/X.h": [],
            "game/low/A.h": ["game/nowhere/Y.h", "engine/core/Z.h", "tests/T.h"],
        })
        self.assertEqual(CHECK.check("game", LAYERS, root), [
            "game/elsewhere/X.h: not placed in any layer of scripts/check-includes",
            "game/low/A.h -> game/nowhere/Y.h: not placed in any layer",
        ])

    def test_a_file_the_table_names_that_is_gone_is_a_fault(self):
        root = self.tree({"game/low/A.h": []})
        layers = [("low", "game/low/ game/high/ game/low/Renamed")]
        self.assertEqual(CHECK.check("game", layers, root),
                         ["game/low/Renamed: in the layer table but no such file"])

    def test_the_engine_includes_nothing_of_the_game(self):
        root = self.tree({"engine/low/A.h": ["game/low/B.h"]})
        self.assertEqual(CHECK.check("engine", [("low", "engine/low/")], root),
                         ["engine/low/A.h -> game/low/B.h (the engine knows no game)"])

    def test_the_shipped_tables_place_nothing_twice(self):
        # table() stops the script on an entry given twice.
        for layers in (CHECK.GAME_LAYERS, CHECK.ENGINE_LAYERS):
            self.assertTrue(CHECK.table(layers))


if __name__ == "__main__":
    unittest.main()
