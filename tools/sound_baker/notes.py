"""Plays <notes> on an instrument of the sound fonts, through FluidSynth."""

import difflib
import functools
import operator
import re
import struct
import tempfile
from array import array
from dataclasses import dataclass
from pathlib import Path

from .samples import RATE, count_of, run

FONTS = [Path("/usr/share/sounds/sf2", name) for name in ("TimGM6mb.sf2", "FluidR3_GS.sf2")]
DRUM_BANK = 128
DRUM_CHANNEL = 9
SEMITONES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
VELOCITIES = {"?": 58, "": 84, "!": 110}
TICKS_PER_SECOND = 1000
RELEASE_SECONDS = 2


@dataclass
class Note:
    keys: list
    velocity: int
    start: int  # in steps
    end: int


@functools.cache
def instruments():
    """The font, bank and program of every preset, by its name."""
    found = {}
    for font in FONTS:
        data = font.read_bytes()
        headers = data.index(b"phdr", data.rindex(b"pdta")) + 8
        (size,) = struct.unpack_from("<I", data, headers - 4)
        presets = list(struct.iter_unpack("<20sHH14x", data[headers : headers + size]))
        for name, program, bank in presets[:-1]:  # the last one only marks the end
            found[name.partition(b"\0")[0].decode().strip()] = font, bank, program
    return found


def instrument_of(element):
    for font in FONTS:
        if not font.exists():
            element.fail(f"the sound font {font} is not installed")
    name = element.text("instrument")
    if name not in instruments():
        alike = ", ".join(difflib.get_close_matches(name, instruments(), 4, 0))
        element.fail(f'there is no instrument "{name}"; the nearest are: {alike}')
    return instruments()[name]


def key_of(element, word, line):
    named = re.fullmatch(r"([a-g])([#b]?)([0-8])", word)
    if named:
        return SEMITONES[named[1]] + ACCIDENTALS[named[2]] + 12 * (int(named[3]) + 1)
    if not word.isdecimal() or int(word) > 127:
        element.fail(f'"{word}" is neither a note, like f#4, nor a key from 0 to 127', line)
    return int(word)


def read_score(element):
    """The notes, and the number of steps that they take."""
    notes, step, bar_start, bar_length = [], 0, 0, None
    for word, line in element.words:
        if word == "|":
            bar_length = bar_length or step
            if step - bar_start != bar_length:
                element.fail(f"this bar has {step - bar_start} steps, and the first has {bar_length}", line)
            bar_start = step
            continue
        if word == "-":
            if not notes or notes[-1].end != step:
                element.fail('"-" has no note to hold', line)
            notes[-1].end += 1
        elif word != ".":
            accent = word[-1] if word[-1] in VELOCITIES else ""
            keys = [key_of(element, key, line) for key in word.removesuffix(accent).split("+")]
            notes.append(Note(keys, VELOCITIES[accent], step, step + 1))
        step += 1
    if not notes:
        element.fail("<notes> has no notes")
    return notes, step


def read_events(element, channel):
    """The presses and releases, as (seconds, MIDI message)."""
    notes, length = read_score(element)
    step_seconds = element.number("step", 0.25, least=0.01)
    swing = element.number("swing", 0, least=0)
    strum = element.number("strum", 0, least=0)

    def seconds_at(step):
        return (step + swing * (step % 2)) * step_seconds

    events = []
    for offset in range(0, length * int(element.number("repeat", 1, least=1)), length):
        for note in notes:
            start, end = seconds_at(offset + note.start), seconds_at(offset + note.end)
            for place, key in enumerate(note.keys):
                events.append((start + place * strum, [0x90 | channel, key, note.velocity]))
                events.append((max(end, start + place * strum + 0.01), [0x80 | channel, key, 0]))
    return sorted(events)


def midi_file(events):
    track, now = bytearray(), 0
    for seconds, message in events:
        wait = round(seconds * TICKS_PER_SECOND) - now
        now += wait
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F, *message])
    # A file that names no tempo has two beats to the second.
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_SECOND // 2)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def play(element, _random):
    font, bank, program = instrument_of(element)
    channel = DRUM_CHANNEL if bank == DRUM_BANK else 0
    events = read_events(element, channel)
    seconds = events[-1][0] + RELEASE_SECONDS
    choose = [(0, [0xB0 | channel, 0, bank % DRUM_BANK]), (0, [0xC0 | channel, program])]
    end_of_track = (seconds, [0xFF, 0x2F, 0])
    with tempfile.TemporaryDirectory() as folder:
        score, output = Path(folder, "score.mid"), Path(folder, "output.raw")
        score.write_bytes(midi_file([*choose, *events, end_of_track]))
        options = f"-n -i -q -f /dev/null -R 0 -C 0 -r {RATE} -T raw -O float -o synth.lock-memory=0"
        run(element, ["fluidsynth", *options.split(), "-F", output, font, score])
        stereo = array("f", output.read_bytes())[: 2 * count_of(seconds)]
    return array("f", map(operator.add, stereo[::2], stereo[1::2]))
