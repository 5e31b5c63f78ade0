#!/usr/bin/env python3
"""The layer check on small trees planted in a temporary folder, with the real layer order."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
CHECK = os.path.join(REPOSITORY, 'tools', 'layers', 'check_layers.py')
LAYERS = os.path.join(REPOSITORY, 'tools', 'layers', 'layers.txt')


class LayerCheck(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix='layer_check_')
        self.addCleanup(shutil.rmtree, self.root)
        self.allowed = self.write('allowed_includes.txt', '# none\n')

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(text)
        return full

    def check(self, *files, allowed=None):
        run = subprocess.run([sys.executable, CHECK, '--root', self.root, '--layers', LAYERS,
                              '--allowed', allowed or self.allowed, *files],
                             capture_output=True, text=True)
        return run.returncode, run.stderr

    def test_a_database_file_including_a_screen_fails_with_its_file_line_and_layer(self):
        with open(os.path.join(REPOSITORY, 'database', 'database_record.cpp'), encoding='latin-1') as f:
            lines = f.readlines()
        lines.insert(3, '#include "game_screens/news_screen.h"\n')
        self.write('database/database_record.cpp', ''.join(lines))
        for files in ((), ('database/database_record.cpp',)):
            with self.subTest(files=files):
                status, report = self.check(*files)
                self.assertEqual(status, 1, report)
                self.assertIn('database/database_record.cpp:4: includes "game_screens/news_screen.h" '
                              'of layer "screens"', report)
                self.assertIn('above its own layer "model"', report)
                # The copy's own includes, of its layer and below, are not reported.
                self.assertEqual(report.count('includes "'), 1, report)

    def test_which_includes_climb(self):
        cases = [
            # (including file, include as written, climbs to)
            ('database/a.cpp', 'foundation/string.h', None),
            ('database/a.cpp', 'managers/note.h', None),             # the model is one layer
            ('news/kinds/a.cpp', 'game/game.h', 'game'),
            ('platform/host/a.cpp', 'kernel/kernel.h', 'kernel'),    # a folder holds its folders
            ('widgets/a.h', 'screen_framework/screen.h', None),
            ('widgets/a.h', 'game_panels/action_button.h', 'screens'),
            ('game_screens/a.cpp', 'game_panels/bars/tab_panel.h', None),
            ('platform/bw4_main.cpp', 'game/startup.h', None),       # a program's entry file
            ('tools/headless/a.cpp', 'game_screens/news_screen.h', None),
            ('tests/game/a_test.cpp', 'game_screens/news_screen.h', None),
            ('database/a.cpp', '../game_screens/beside.h', 'screens'),
            ('game_screens/a.cpp', 'beside.h', None),
            ('match/a.cpp', 'SDL.h', None),                          # outside the tree
        ]
        self.write('game_screens/beside.h', '')
        for source, written, climbs_to in cases:
            with self.subTest(source=source, include=written):
                self.write(source, f'// a file\n#include "{written}"\n')
                status, report = self.check(source)
                if climbs_to is None:
                    self.assertEqual(status, 0, report)
                else:
                    self.assertEqual(status, 1, report)
                    self.assertIn(f'{source}:2: includes "{written}" of layer "{climbs_to}"', report)

    def test_the_allowed_list_admits_its_includes_and_fails_on_a_line_whose_include_is_gone(self):
        self.write('news/kinds/a.cpp', '#include "game_screens/news_screen.h"\n')
        allowed = self.write('allowed.txt',
                             '# a comment\n\n'
                             'news/kinds/a.cpp game_screens/news_screen.h the item opens the news screen\n'
                             'news/kinds/b.cpp game_screens/news_screen.h the item opens the news screen\n')
        status, report = self.check('news/kinds/a.cpp', allowed=allowed)
        self.assertEqual(status, 0, report)
        # Only a check of the whole tree knows a named include is gone.
        status, report = self.check(allowed=allowed)
        self.assertEqual(status, 1, report)
        self.assertIn('allowed.txt:4: news/kinds/b.cpp no longer includes game_screens/news_screen.h', report)
        self.assertNotIn('a.cpp', report)

    def test_a_source_outside_every_layer_fails(self):
        self.write('new_folder/a.cpp', '#include "foundation/string.h"\n')
        self.write('build/test/generated.cpp', '#include "game_screens/news_screen.h"\n')
        status, report = self.check()
        self.assertEqual(status, 1, report)
        self.assertIn('new_folder/a.cpp: lies in no layer', report)
        self.assertNotIn('build/', report)

    def test_a_damaged_allowed_list_stops_the_check(self):
        cases = [
            ('news/a.cpp game_screens/news_screen.h\n', 'allowed.txt:1: not "file header reason"'),
            ('news/a.cpp game/game.h a reason\nnews/a.cpp game/game.h again\n',
             'allowed.txt:2: news/a.cpp including game/game.h is already allowed on line 1'),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                status, report = self.check(allowed=self.write('allowed.txt', text))
                self.assertEqual(status, 2, report)
                self.assertIn(message, report)


if __name__ == '__main__':
    unittest.main()
