#!/usr/bin/env python3
"""Checks what includes what.

- A file under src/ includes its own layer and the earlier ones. tools/ and tests/ may include any.
- Game code includes nothing from outside but the C++ standard library, GLM and fmt: neither itself, nor
  through an engine header.
- Tools and tests may use the system and libraries of their own, but only the engine's tests may use the
  libraries that the engine wraps.
"""

import os
import re
import sys
from functools import cache
from pathlib import Path
from typing import NamedTuple

LAYERS = [
    ["engine"],
    ["foundation", "player"],
    ["computer", "streaming", "home", "vehicles"],
    ["gambling", "games"],
    ["scenes"],
    ["main.cpp"],
]
RANKS = {folder: rank for rank, layer in enumerate(LAYERS) for folder in layer}

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
FREE_FOR_ALL = re.compile(r"[a-z_]+|(glm|fmt)/.+")
WRAPPED = re.compile(
    r"SDL|GL|EGL/|stb|bt[A-Z]|[Bb]ullet|LinearMath/|box2d/|[Rr]ecast|Detour|ft2build|freetype|AL/"
    r"|sqlite3|pugi|curl/|nlohmann/"
)


class Include(NamedTuple):
    line: int
    name: str
    file: Path | None  # none for a header from outside the project


class Project:
    def __init__(self, root):
        self.root = root
        self.includes = cache(self.read_includes)

    def sources(self, folder):
        files = (self.root / folder).rglob("*")
        return sorted(file.relative_to(self.root) for file in files if file.suffix in (".h", ".cpp"))

    def read_includes(self, file):
        found = []
        for number, line in enumerate((self.root / file).read_text("utf-8").splitlines(), 1):
            if match := INCLUDE.match(line):
                bracket, name = match.groups()
                folders = ([file.parent] if bracket == '"' else []) + [Path("src"), Path()]
                places = (Path(os.path.normpath(folder / name)) for folder in folders)
                inside = (place for place in places if not place.is_absolute() and (self.root / place).is_file())
                found.append(Include(number, name, next(inside, None)))
        return found

    def way_to_forbidden(self, include, is_forbidden, seen):
        """The names of the engine headers that lead to a forbidden header, and then its own."""
        if include.file is None:
            return [include.name] if is_forbidden(include.name) else None
        if include.file in seen or not include.file.is_relative_to("src/engine"):
            return None
        seen.add(include.file)
        for inner in self.includes(include.file):
            if way := self.way_to_forbidden(inner, is_forbidden, seen):
                return [include.name] + way
        return None


def rank_of(file):
    """What lies in no layer counts as later than all of them."""
    return RANKS.get(file.parts[1], len(LAYERS)) if file.parts[0] == "src" else len(LAYERS)


def forbidden_for(file):
    """The test for the outside headers that this file must not reach."""
    if file.is_relative_to("src/engine") or file.is_relative_to("tests/engine"):
        return lambda name: False
    if file.is_relative_to("src"):
        return lambda name: not FREE_FOR_ALL.fullmatch(name)
    return WRAPPED.match


def faults_of(project, file):
    if file.is_relative_to("src") and file.parts[1] not in RANKS:
        yield f"{file}:1: belongs to no layer; see tools/check_layers.py"
    seen = set()
    for include in project.includes(file):
        if include.file and rank_of(include.file) > rank_of(file):
            yield f"{file}:{include.line}: {include.name} belongs to a later layer"
        if way := project.way_to_forbidden(include, forbidden_for(file), seen):
            yield f"{file}:{include.line}: {' -> '.join(way)} is for the engine alone"


def check(root):
    project = Project(root)
    files = [file for folder in ("src", "tools", "tests") for file in project.sources(folder)]
    return [fault for file in files for fault in faults_of(project, file)]


if __name__ == "__main__":
    sys.exit("\n".join(check(Path(__file__).resolve().parent.parent)) or 0)
