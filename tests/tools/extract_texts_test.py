"""Tests the extraction of texts on a tiny project."""

import re
import subprocess
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).parents[2] / "tools" / "extract_texts"
PROJECT = {
    "src/home/bed.cpp": 'auto a = Tr("Sleep after {0} " "hours", 1\'000); Log("not shown"); // Tr("no")\n'
    'label.SetTranslated("Asleep");',
    "src/home/shop/sale.h": 'constexpr auto kSale = engine::TrLater("50% off…");',
    "src/engine/quiet.cpp": "",
    "data/screens/shared.xml": """<screens>
        <piece name="header" heading="Untitled" icon="star"><text icon="{icon}">{heading}</text></piece>
        <piece name="page" top="Home" count="3"><header heading="{top}"/><text>{count} left</text></piece>
        </screens>""",
    "data/screens/home/fridge.xml": """<page top="Fridge" id="fridge">
        <button label='Say "hi"' icon="cart"/> <text> Day {{0} </text> <text>12:00</text> <text>50% off…</text>
        </page>""",
    "data/sounds/music.xml": "<sounds><notes>c5 d5</notes></sounds>",
    "data/screens/home/keys.xml": '<page><text raw="true">Q</text></page>',
}
FONTS = """<fonts folder="/usr/share/fonts/opentype/inter">
    <text regular="Inter-Regular.otf" bold="Inter-SemiBold.otf" black="Inter-Black.otf"/> <icons file="none"/>
    </fonts>"""


class ExtractTexts(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for path, text in PROJECT.items():
            self.write(path, text)

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text, "utf-8")

    def run_tool(self, *arguments):
        return subprocess.run([TOOL, "--root", self.root, *arguments], capture_output=True, text=True)

    def test_shown_texts_reach_their_catalogues(self):
        result = self.run_tool()
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        templates = {path.stem: path.read_text("utf-8") for path in self.root.glob("data/locale/*.pot")}
        self.assertEqual(
            {name: re.findall(r'msgid "(.+)"', text) for name, text in templates.items()},
            {
                "home": ["Sleep after {0} hours", "Asleep", "50% off…", "Fridge", 'Say \\"hi\\"', "Day {0}"],
                "screens": ["Untitled", "Home"],
            },
        )
        self.assertIn("#: src/home/shop/sale.h data/screens/home/fridge.xml\nmsgid", templates["home"])

    def test_the_check_minds_broken_files_missing_and_empty_translations_placeholders_glyphs_and_two_translations(self):
        header = 'msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\n'
        self.write("data/fonts.xml", FONTS)
        whole = {"Sleep after {0} hours": "Schlaf nach {0} Stunden", "Asleep": "Schläft", "50% off…": "50 % Rabatt…", "Fridge": "Kühlschrank",
                 'Say \\"hi\\"': 'Sag \\"hallo\\"', "Day {0}": "Tag {0}", "Untitled": "Ohne Titel", "Home": "Start"}
        home = {english: whole.pop(english) for english in list(whole)[:6]}
        catalogue = lambda texts: header + "".join(f'msgid "{a}"\nmsgstr "{b}"\n\n' for a, b in texts.items())
        self.write("data/locale/de/home.po", catalogue(home))
        self.write("data/locale/de/screens.po", catalogue(whole))
        self.assertEqual(self.run_tool("--check").returncode, 0)
        self.assertEqual(list(self.root.rglob("*.pot")), [])

        faults = (
            ('msgid "Fridge"\nmsgstr ""\n', "data/locale/de/home.po: 'Fridge' is not translated"),
            (
                'msgid "Fridge"\nmsgstr "Kühlschrank"\n\nmsgid "Day {0}"\nmsgstr ""\n',
                "data/locale/de/fridge.po:7: 'Day {0}' has an empty translation",
            ),
            ('#, fuzzy\nmsgid "Fridge"\nmsgstr "Kühl"\n', "data/locale/de/home.po: 'Fridge' is not translated"),
            ('msgid "Fridge"\nmsgstr "Kühlschrank {0}"\n', "data/locale/de/fridge.po:4: the placeholders of"),
            ('msgid "Fridge"\nmsgstr "冰箱"\n', "data/locale/de/fridge.po:4: no font has U+51B0 冰 U+7BB1 箱"),
            (
                'msgid "Fridge"\nmsgstr "Kühlschrank"\n\nmsgid "Day {0}"\nmsgstr "{0}. Tag"\n',
                "'Day {0}' is 'Tag {0}' here and '{0}. Tag' in data/locale/de/fridge.po:7",
            ),
        )
        del home["Fridge"]
        self.write("data/locale/de/home.po", catalogue(home))
        for entry, fault in faults:
            self.write("data/locale/de/fridge.po", header + entry)
            result = self.run_tool("--check")
            self.assertEqual(result.returncode, 1)
            self.assertIn(fault, result.stderr)

        for path, text in (("data/locale/de/home.po", header + 'msgid "Fridge'), ("data/items/food.xml", "<a><b></a>")):
            self.write(path, text)
            result = self.run_tool("--check")
            self.assertEqual(result.returncode, 1)
            self.assertIn(path + ":", result.stderr)

if __name__ == "__main__":
    unittest.main()
