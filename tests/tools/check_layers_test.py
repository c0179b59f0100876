import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from check_layers import check

HEADERS = {
    "src/engine/clean.h": '#include <vector>\n#include <glm/vec3.hpp>\n#include "engine/clean.h"',
    "src/engine/leaky.h": '#include "engine/private.h"',
    "src/engine/private.h": "#include <SDL.h>",
    "src/player/ray.h": "",
    "src/home/bed.h": "",
    "tests/base.h": "",
}

# A file, what it includes, and the words of its fault.
CASES = [
    ("src/home/a.cpp", '"player/ray.h"', None),
    ("src/foundation/a.cpp", '"player/ray.h"', None),
    ("src/main.cpp", '"engine/clean.h"', None),
    ("src/engine/a.cpp", '"engine/leaky.h"', None),
    ("tools/a.cpp", '"home/bed.h"', None),
    ("tools/a.cpp", "<unistd.h>", None),
    ("tests/engine/a.cpp", "<sqlite3.h>", None),
    ("src/player/a.cpp", '"home/bed.h"', "later layer"),
    ("src/player/a.cpp", '"../home/bed.h"', "later layer"),
    ("src/engine/a.h", "<player/ray.h>", "later layer"),
    ("src/main.cpp", '"tests/base.h"', "later layer"),
    ("src/misc/a.cpp", "<vector>", "no layer"),
    ("src/home/a.cpp", "<unistd.h>", "engine alone"),
    ("src/home/a.cpp", '"SDL.h"', "engine alone"),
    ("src/home/a.cpp", '"engine/leaky.h"', "a.cpp:1: engine/leaky.h -> engine/private.h -> SDL.h"),
    ("tools/a.cpp", "<GLES3/gl3.h>", "engine alone"),
]


class CheckLayers(unittest.TestCase):
    def test_each_include_is_allowed_or_named(self):
        for file, included, fault in CASES:
            with self.subTest(file=file, included=included), tempfile.TemporaryDirectory() as root:
                for name, text in {**HEADERS, file: f"#include {included}"}.items():
                    Path(root, name).parent.mkdir(parents=True, exist_ok=True)
                    Path(root, name).write_text(text)
                faults = check(Path(root))
                self.assertEqual(len(faults), 1 if fault else 0, faults)
                if fault:
                    self.assertIn(fault, faults[0])


if __name__ == "__main__":
    unittest.main()
