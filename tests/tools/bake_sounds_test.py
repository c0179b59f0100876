"""Tests the sound baker, and the clips that it made. Takes the folder of baked sounds."""

import math
import subprocess
import sys
import tempfile
import unittest
import wave
from array import array
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).parents[2]
BAKED = Path(sys.argv.pop(1))
RATE = 44100


def left_channel(path):
    with wave.open(str(path)) as clip:
        return array("h", clip.readframes(clip.getnframes()))[:: clip.getnchannels()]


def decibels(samples):
    return 10 * math.log10(sum(sample * sample for sample in samples) / len(samples) / 32768**2)


def hertz(samples, start, end):
    part = samples[int(start * RATE) : int(end * RATE)]
    return sum(before < 0 <= after for before, after in zip(part, part[1:])) / (end - start)


def game_recipes():
    """The name of every clip, and whether it loops."""
    for path in (ROOT / "data/sounds").rglob("*.xml"):
        for sound in ElementTree.parse(path).getroot():
            for number in range(1, int(sound.get("variants", 0)) + 1) or [""]:
                yield f"{sound.get('name')}{number}", "loop" in sound.attrib


class GameClips(unittest.TestCase):
    def test_each_is_baked_audible_unclipped_and_its_own(self):
        owners = {}
        for name, _ in game_recipes():
            with self.subTest(name):
                samples = left_channel(BAKED / f"{name}.wav")
                peak = max(map(abs, samples))
                self.assertTrue(1000 < peak < 30000, peak)
                # The outline ignores the level, so that a louder copy is still a copy.
                outline = tuple(round(8 * sample / peak) for sample in samples[::37])
                self.assertEqual(owners.setdefault(outline, name), name)

    def test_none_clicks_where_it_ends_or_starts_over(self):
        for name, loops in game_recipes():
            with self.subTest(name):
                samples = left_channel(BAKED / f"{name}.wav")
                ending = samples[-500:]
                steepest = max(abs(after - before) for before, after in zip(ending, ending[1:]))
                self.assertLessEqual(abs((samples[0] if loops else 0) - samples[-1]), 2 * steepest + 30)


class Baker(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)

    def bake(self, sounds):
        (self.folder / "recipes").mkdir(exist_ok=True)
        (self.folder / "recipes/test.xml").write_text(f"<sounds>\n{sounds}</sounds>")
        command = [sys.executable, "-B", ROOT / "tools/bake_sounds.py", "recipes", "."]
        return subprocess.run(command, cwd=self.folder, capture_output=True, text=True, check=False)

    def clip(self, name):
        return left_channel(self.folder / f"{name}.wav")

    def test_pitch_timing_and_level_are_as_written(self):
        self.bake("""
            <sound name="glide"><tone wave="sawtooth" hz="800/200" for="1" fade="0 0"/></sound>
            <sound name="tune"><notes instrument="Ocarina" step="0.5" band="200 900">a4 - eb5</notes></sound>
            <sound name="hum" loop="1" level="-20"><tone hz="200" for="1" fade="0 0"/></sound>""")
        self.assertAlmostEqual(hertz(self.clip("glide"), 0.4, 0.6), 400, delta=15)
        self.assertAlmostEqual(hertz(self.clip("tune"), 0.5, 0.95), 440, delta=8)
        self.assertAlmostEqual(hertz(self.clip("tune"), 1.2, 1.5), 622, delta=8)
        self.assertEqual(len(self.clip("hum")), RATE)
        self.assertAlmostEqual(decibels(self.clip("hum")), -20, delta=0.2)

    def test_only_changed_recipes_are_baked_and_always_alike(self):
        rustle = '<sound name="a"><noise for="0.1" scatter="3 0.2"/><notes instrument="Dog">c4</notes></sound>'
        beep = '<sound name="b"><tone hz="{}" for="0.1"/></sound>'
        self.bake(rustle + beep.format(300))
        first = self.clip("a")
        self.assertIn("Baked 1 of 2", self.bake("\n" + rustle + beep.format(400)).stdout)
        self.bake(beep.format(400))
        self.assertFalse((self.folder / "a.wav").exists())
        self.bake(rustle)
        self.assertEqual(self.clip("a"), first)

    def test_mistakes_give_file_line_and_reason(self):
        cases = [
            ('<tone hz="440"/>', 3, 'needs "for"'),
            ('<tone hz="high" for="1"/>', 3, "neither a frequency"),
            ('<noise for="1" gian="3"/>', 3, '"gian" means nothing'),
            ('<noise for="1" band="300"/>', 3, "must be 2 numbers"),
            ('<noise for="1" fx="sparkle"/>', 3, "sox"),
            ('<noise for="1" shape="0 0"/>', 3, "is silent"),
            ('<notes instrument="Marimbo">c4</notes>', 3, "Marimba"),
            ('<notes instrument="Marimba">c4\nh4</notes>', 4, '"h4" is neither'),
            ('<notes instrument="Marimba">c4 - |\nd4 |</notes>', 4, "this bar has 1 steps"),
            ('</sound><sound name="a">', 3, "already at recipes/test.xml:2"),
            ("<tone>", 3, "mismatched tag"),
        ]
        for layer, line, reason in cases:
            with self.subTest(layer):
                result = self.bake(f'<sound name="a">\n{layer}</sound>')
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, f"^recipes/test.xml:{line}: .*{reason}")


if __name__ == "__main__":
    unittest.main()
