"""Reads recipe files into elements that know their file and line."""

import math
import re
from dataclasses import dataclass, field
from xml.parsers import expat

REQUIRED = object()


class RecipeError(Exception):
    """The message reads "file:line: reason"."""


@dataclass
class Element:
    kind: str
    attributes: dict
    file: str
    line: int
    words: list = field(default_factory=list)  # of the text between the tags, as (word, line)
    children: list = field(default_factory=list)
    read: set = field(default_factory=set)

    def fail(self, reason, line=None):
        raise RecipeError(f"{self.file}:{line or self.line}: {reason}")

    def has(self, name):
        return name in self.attributes

    def text(self, name, default=REQUIRED):
        self.read.add(name)
        if default is REQUIRED and not self.attributes.get(name, "").strip():
            self.fail(f'<{self.kind}> needs "{name}"')
        return self.attributes.get(name, default)

    def choice(self, name, choices, default):
        value = self.text(name, default)
        if value not in choices:
            self.fail(f'"{name}" must be one of: {" ".join(choices)}')
        return value

    def numbers(self, name, default=REQUIRED, count=None, least=-math.inf):
        if default is not REQUIRED and not self.has(name):
            return default
        words = self.text(name).split()
        if not all(re.fullmatch(r"-?\d+(\.\d+)?", word) for word in words) or count not in (None, len(words)):
            wanted = {None: "numbers", 1: "a number"}.get(count, f"{count} numbers")
            self.fail(f'"{name}" must be {wanted}')
        if min(map(float, words)) < least:
            self.fail(f'"{name}" must be at least {least}')
        return [float(word) for word in words]

    def number(self, name, default=REQUIRED, least=-math.inf):
        return self.numbers(name, default if default is REQUIRED else [default], 1, least)[0]

    def reject_unread(self):
        """An attribute that nothing has read is most likely misspelt."""
        for name in self.attributes:
            if name not in self.read:
                self.fail(f'"{name}" means nothing on this <{self.kind}>')

    def contents(self):
        """All that it says, without where it says it."""
        children = [child.contents() for child in self.children]
        return self.kind, self.attributes, [word for word, _ in self.words], children


@dataclass
class Recipe:
    name: str
    element: Element
    speed: float = 1  # what sets one variant of a sound apart from the next, beside its noise


def read_file(path):
    parser = expat.ParserCreate()
    open_elements = [Element("", {}, str(path), 1)]

    def start(kind, attributes):
        element = Element(kind, attributes, str(path), parser.CurrentLineNumber)
        open_elements[-1].children.append(element)
        open_elements.append(element)

    def add_words(text):
        open_elements[-1].words += [(word, parser.CurrentLineNumber) for word in text.split()]

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda _: open_elements.pop()
    parser.CharacterDataHandler = add_words
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise RecipeError(f"{path}:{error.lineno}: {expat.ErrorString(error.code)}") from None
    return open_elements[0].children[0]


def variants_of(element):
    if element.kind != "sound":
        element.fail(f"expected <sound>, not <{element.kind}>")
    name = element.text("name")
    if not re.fullmatch(r"\w+", name, re.ASCII):
        element.fail('"name" must be letters and digits')
    if not element.has("variants"):
        return [Recipe(name, element)]
    count = int(element.number("variants", least=2))
    return [Recipe(f"{name}{i + 1}", element, 0.92 + 0.16 * i / (count - 1)) for i in range(count)]


def read_recipes(folder):
    recipes = {}
    for path in sorted(folder.rglob("*.xml")):
        for element in read_file(path).children:
            for recipe in variants_of(element):
                if first := recipes.get(recipe.name):
                    element.fail(f'"{recipe.name}" is already at {first.element.file}:{first.element.line}')
                recipes[recipe.name] = recipe
    return list(recipes.values())
