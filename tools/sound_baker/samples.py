"""Sound as arrays of floats, and the way to SoX and back."""

import math
import operator
import subprocess
from array import array

RATE = 44100
SOX_FORMAT = ["-t", "f32", "-r", str(RATE)]
# SoX counts in integers, so whatever goes in needs room for the peaks that its filters add.
HEADROOM = 0.05


def count_of(seconds):
    return round(seconds * RATE)


def silence(count):
    return array("f", bytes(4 * count))


def gain_of(decibels):
    return 10 ** (decibels / 20)


def peak_of(samples):
    return max(max(samples, default=0), -min(samples, default=0))


def scaled(samples, gain):
    return array("f", [sample * gain for sample in samples])


def add_into(mix, samples, start=0):
    """The mix grows to hold them."""
    end = start + len(samples)
    mix.extend(silence(max(0, end - len(mix))))
    mix[start:end] = array("f", map(operator.add, mix[start:end], samples))


def resampled(samples, speed):
    """Faster and higher, or slower and lower, like a tape."""
    if speed == 1:
        return samples
    places = (math.modf(i * speed) for i in range(int((len(samples) - 1) / speed)))
    return array("f", [samples[int(i)] * (1 - part) + samples[int(i) + 1] * part for part, i in places])


def run(element, command, stdin=b""):
    """What a program prints. Its failure is blamed on the element."""
    try:
        result = subprocess.run(command, input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        element.fail(f"{command[0]} is not installed")
    if result.returncode != 0:
        element.fail(result.stderr.decode().strip().partition("\n")[0])
    return result.stdout


def sox(element, effects, samples=None, channels=1):
    """Runs mono samples, or nothing, through SoX effects. Two channels come back interleaved."""
    source = ["-r", str(RATE), "-c", "1", "-n"] if samples is None else [*SOX_FORMAT, "-c", "1", "-"]
    sink = [*SOX_FORMAT, "-c", str(channels), "-"]
    stdin = b"" if samples is None else samples.tobytes()
    return array("f", run(element, ["sox", "-R", "-D", "-V1", *source, *sink, *effects.split()], stdin))
