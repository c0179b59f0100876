"""Mixes a recipe's layers, finishes the sound and writes its WAV file."""

import math
import operator
import wave
from array import array
from random import Random

from .layers import add_layer, fade, gain_to_reach
from .samples import HEADROOM, RATE, add_into, count_of, gain_of, peak_of, resampled, scaled, silence, sox

DEFAULT_LEVEL = -18  # decibels below full scale, over the loudest moment
MOMENT_BLOCKS, BLOCK_SECONDS = 8, 0.025
HIGHEST_PEAK = gain_of(-2)
INAUDIBLE = gain_of(-54)  # beside the sound's own peak
TAIL_SECONDS = 2  # room for reverberation
# Takes away the rumble that no speaker plays, and the edge that tires the ear.
WARMTH = "highpass 30 lowpass 10000"


def trimmed(samples, channels):
    floor = peak_of(samples) * INAUDIBLE
    first = next(i for i, sample in enumerate(samples) if abs(sample) > floor)
    last = next(i for i in reversed(range(len(samples))) if abs(samples[i]) > floor)
    samples = samples[first - first % channels : last - last % channels + channels]
    fade(samples, 0, 0.01)
    return samples


def wrapped(samples, count):
    """What rings on past the loop's end sounds over its start, which leaves no seam."""
    loop = samples[:count] + silence(max(0, count - len(samples)))
    for start in range(count, len(samples), count):
        add_into(loop, samples[start : start + count])
    return loop


def loudness_of(samples, channels):
    """The root mean square of the loudest fifth of a second."""
    size = count_of(BLOCK_SECONDS) * channels
    blocks = (samples[i : i + size] for i in range(0, len(samples), size))
    energies = [sum(map(operator.mul, block, block)) for block in blocks]
    loudest = max(sum(energies[i : i + MOMENT_BLOCKS]) for i in range(len(energies)))
    return math.sqrt(loudest / (size * MOMENT_BLOCKS))


def bake(recipe, path):
    sound = recipe.element
    channels = 2 if sound.choice("stereo", ("true", "false"), "false") == "true" else 1
    level = gain_of(sound.number("level", DEFAULT_LEVEL))
    loop_seconds = sound.number("loop", None, least=0.05)
    effects = f"pad 0 {TAIL_SECONDS} channels {channels} {sound.text('fx', '')} {WARMTH}"
    sound.reject_unread()

    mix = silence(0)
    for place, layer in enumerate(sound.children):
        add_layer(mix, layer, Random(f"{recipe.name} {place}"))
    mix = scaled(mix, gain_to_reach(HEADROOM, sound, mix))
    mix = sox(sound, effects, resampled(mix, recipe.speed), channels)
    mix = wrapped(mix, count_of(loop_seconds) * channels) if loop_seconds else trimmed(mix, channels)

    gain = 32767 * min(level / loudness_of(mix, channels), HIGHEST_PEAK / peak_of(mix))
    with wave.open(str(path), "wb") as clip:
        clip.setparams((channels, 2, RATE, 0, "NONE", ""))
        clip.writeframes(array("h", [round(sample * gain) for sample in mix]))
