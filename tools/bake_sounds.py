#!/usr/bin/env python3
"""Bakes the recipes of data/sounds/ into WAV files and an index. docs/content.md describes the recipes."""

import argparse
import hashlib
import sys
import wave
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

from sound_baker import mixdown
from sound_baker.recipe import RecipeError, read_recipes

INDEX = "index.xml"


def fingerprint_of(recipe):
    """Changes when the recipe or the baker does."""
    digest = hashlib.sha256(repr((recipe.name, recipe.element.contents())).encode())
    for source in sorted(Path(mixdown.__file__).parent.glob("*.py")):
        digest.update(source.read_bytes())
    return digest.hexdigest()[:16]


def read_fingerprints(folder):
    index = folder / INDEX
    entries = ElementTree.parse(index).getroot() if index.exists() else []
    return {entry.get("name"): entry.get("fingerprint") for entry in entries}


def write_index(folder, clips, fingerprints):
    index = ElementTree.Element("sounds")
    for name, path in clips.items():
        with wave.open(str(path)) as clip:
            seconds = f"{clip.getnframes() / clip.getframerate():.6f}"
        ElementTree.SubElement(index, "sound", name=name, seconds=seconds, fingerprint=fingerprints[name])
    ElementTree.indent(index)
    ElementTree.ElementTree(index).write(folder / INDEX)


def bake_all(recipes, clips):
    """All or none: a clip left over from a broken-off bake would not be the one that the index names."""
    longest_first = sorted(recipes, key=lambda recipe: -recipe.element.number("loop", 0))
    paths = [clips[recipe.name] for recipe in longest_first]
    try:
        with ProcessPoolExecutor() as pool:
            list(pool.map(mixdown.bake, longest_first, paths))
    except BaseException:
        for path in paths:
            path.unlink(missing_ok=True)
        raise


def bake_folder(recipe_folder, folder):
    recipes = read_recipes(recipe_folder)
    clips = {recipe.name: folder / f"{recipe.name}.wav" for recipe in recipes}
    fingerprints = {recipe.name: fingerprint_of(recipe) for recipe in recipes}

    folder.mkdir(parents=True, exist_ok=True)
    for leftover in set(folder.glob("*.wav")) - set(clips.values()):
        leftover.unlink()
    baked = read_fingerprints(folder)
    stale = [r for r in recipes if baked.get(r.name) != fingerprints[r.name] or not clips[r.name].exists()]
    bake_all(stale, clips)
    write_index(folder, clips, fingerprints)
    print(f"Baked {len(stale)} of {len(recipes)} sounds")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("recipes", type=Path, help="the folder of recipes")
    parser.add_argument("output", type=Path, help="the folder for the clips")
    arguments = parser.parse_args()
    try:
        bake_folder(arguments.recipes, arguments.output)
    except RecipeError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
