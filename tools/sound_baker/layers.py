"""Makes one layer of a sound: a source, filtered, shaped, and laid down once or many times."""

import itertools
import math
import operator
import re
from array import array

from . import notes
from .samples import HEADROOM, RATE, add_into, count_of, gain_of, peak_of, resampled, scaled, silence, sox

WAVES = ("sine", "triangle", "square", "sawtooth")
COLORS = ("white", "pink", "brown")
PARTIAL_FALLOFF = 0.7  # how loud each frequency of a tone is, beside the one before it
STRUCK_DECAY = 5.5  # e-folds over the layer's length, to about -48 dB
CLICK_GUARD = 0.001  # seconds: an edge any steeper is heard as a click


def length_of(element):
    return element.number("for", least=0.002)


def tone(element, _random):
    wave = element.choice("wave", WAVES, "sine")
    mix = silence(0)
    for place, partial in enumerate(element.text("hz").split()):
        if not re.fullmatch(r"\d+(\.\d+)?(/\d+(\.\d+)?)?", partial):
            element.fail(f'"{partial}" is neither a frequency nor a glide, like 400/200')
        # SoX garbles every wave but the sine in a falling glide, so that is a rising one played backwards.
        ends = partial.split("/")
        rising = "/".join(sorted(set(ends), key=float))
        volume = HEADROOM * PARTIAL_FALLOFF**place
        samples = sox(element, f"synth {length_of(element)} {wave} {rising} vol {volume}")
        add_into(mix, samples[::-1] if float(ends[0]) > float(ends[-1]) else samples)
    return mix


def noise(element, random):
    # SoX makes the same noise every time, so each layer takes its own stretch of it.
    skipped = count_of(random.uniform(0.1, 1))
    color = element.choice("color", COLORS, "pink")
    return sox(element, f"synth {skipped + count_of(length_of(element))}s {color}noise trim {skipped}s")


SOURCES = {"tone": tone, "noise": noise, "notes": notes.play}


def gain_to_reach(peak, element, samples):
    loudest = peak_of(samples)
    if loudest < 1e-6:
        element.fail(f"this <{element.kind}> is silent")
    return peak / loudest


def filtered(element, samples):
    effects = element.text("fx", "")
    if element.has("band"):
        low, high = element.numbers("band", count=2, least=1)
        effects += f" highpass {low} lowpass {high} lowpass {high}"
    if not effects:
        return samples
    return sox(element, f"vol {gain_to_reach(HEADROOM, element, samples)} {effects}", samples)


def fade(samples, fade_in, fade_out):
    """Along a quarter of a sine, so that a noise that fades out over one that fades in stays as loud."""
    for seconds, first, direction in ((fade_in, 0, 1), (fade_out, len(samples) - 1, -1)):
        count = min(count_of(seconds), len(samples))
        for i in range(count):
            samples[first + direction * i] *= math.sin(math.pi / 2 * i / count)


def smooth_curve(points, count):
    """Eases through the points, which are spread evenly over the count."""
    for i in range(count):
        part, index = math.modf(i / count * (len(points) - 1))
        before, after = points[int(index)], points[int(index) + 1]
        yield before + (after - before) * part * part * (3 - 2 * part)


def shaped(element, samples):
    """A tone or a noise is struck and dies away, unless it has a shape or a fade. Notes shape themselves."""
    if element.has("for"):
        samples = samples[: count_of(length_of(element))]
    count = len(samples)
    if element.has("shape"):
        points = element.numbers("shape", least=0)
        if len(points) < 2:
            element.fail('"shape" needs at least two levels')
        samples = array("f", map(operator.mul, samples, smooth_curve(points, count)))
    elif element.kind != "notes" and not element.has("fade"):
        samples = array("f", [x * math.exp(-STRUCK_DECAY * i / count) for i, x in enumerate(samples)])
    fade(samples, *element.numbers("fade", [CLICK_GUARD, min(0.05, count / RATE / 4)], count=2, least=0))
    return samples


def strikes(element, random):
    """When the layer sounds, and at what gain and speed."""
    times = element.numbers("at", [0], least=0)
    gains = itertools.cycle(map(gain_of, element.numbers("gain", [0])))
    vary = element.number("vary", 0, least=0)
    count, seconds = element.numbers("scatter", [0, 0], count=2, least=0)
    for time, gain in zip(times, gains):
        if not count:
            yield time, gain, 2 ** (random.uniform(-vary, vary) / 12)
        for grain in range(int(count)):
            delay = (grain + random.random()) / count * seconds
            yield time + delay, gain * random.uniform(0.3, 1), 2 ** (random.uniform(-vary, vary) / 12)


def add_layer(mix, element, random):
    if element.kind not in SOURCES:
        element.fail(f"<{element.kind}> must be one of: {' '.join(SOURCES)}")
    if element.children:
        element.children[0].fail(f"a <{element.kind}> holds no other layers")
    samples = shaped(element, filtered(element, SOURCES[element.kind](element, random)))
    unity = gain_to_reach(1, element, samples)
    for time, gain, speed in strikes(element, random):
        add_into(mix, scaled(resampled(samples, speed), unity * gain), count_of(time))
    element.reject_unread()
