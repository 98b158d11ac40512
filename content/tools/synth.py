"""Renders a sound recipe to an Ogg file. A recipe is settings and tracks, one a line; indented lines continue one.

    tempo 480          steps a minute (default 600)
    loop 64            length in steps of a seamless loop; each track repeats to fill it
    reverb 30          0 to 100 (default 15)
    peak -6            loudest sample in decibels (default -6)
    bell 0.8: C5 E5 G5 - . C5+E5 C4>C6 G5*4

A track is an instrument, its volume and its steps: a note, a chord (+), a glide (>), a rest (.) or a hold (-).
`*N` makes a step last N steps, and bar lines (|) are ignored.
"""

import math
import operator
import random
import re
import subprocess
from array import array
from functools import lru_cache
from typing import NamedTuple

RATE_HZ = 32000
TAIL_SECONDS_PER_REVERB = 0.012
FADE_SECONDS = 0.04


class Instrument(NamedTuple):
    partials: tuple = ()  # (frequency ratio, level, extra decay a second) of each sine
    attack: float = 0.004
    decay: float = 0.0  # the level falls by e this many times a second
    release: float = 0.06
    noise: float = 0.0  # level of noise, band-passed around the note
    vibrato: float = 0.0
    drop: float = 0.0  # the pitch starts this many times higher and falls at once, as a drum's does


INSTRUMENTS = {
    "sine": Instrument(((1, 1, 0),), release=0.03),
    "bell": Instrument(((1, 1, 0), (2, 0.35, 4), (4.01, 0.16, 10), (5.4, 0.05, 20)), decay=4, release=0.5),
    "marimba": Instrument(((1, 1, 0), (4, 0.3, 22), (9.9, 0.06, 60)), attack=0.002, decay=7, release=0.2),
    "pluck": Instrument(((1, 1, 0), (2, 0.5, 5), (3, 0.3, 9), (4, 0.18, 14), (5, 0.1, 20)), decay=6, release=0.1),
    "flute": Instrument(((1, 1, 0), (2, 0.2, 0), (3, 0.08, 0)), attack=0.03, decay=0.7, release=0.12, vibrato=0.004),
    "chip": Instrument(((1, 1, 0), (3, 0.3, 1), (5, 0.15, 3), (7, 0.07, 5)), decay=2.5, release=0.05, vibrato=0.002),
    "brass": Instrument(((1, 1, 0), (2, 0.6, 1), (3, 0.42, 2), (4, 0.25, 3), (5, 0.14, 4)), attack=0.025, decay=1,
                        release=0.12, vibrato=0.003),
    "pad": Instrument(((1, 0.6, 0), (1.004, 0.5, 0), (2.003, 0.15, 0)), attack=0.25, decay=0.3, release=0.4),
    "bass": Instrument(((1, 1, 0), (2, 0.45, 3), (3, 0.2, 7)), attack=0.006, decay=2.2),
    "kick": Instrument(((1, 1, 0),), attack=0.002, decay=16, drop=2.2),
    "snare": Instrument(((0.1, 0.5, 15),), attack=0.002, decay=22, noise=2),
    "hat": Instrument(attack=0.002, decay=55, noise=1.2),
    "wind": Instrument(attack=0.06, decay=3, release=0.15, noise=3),
    "boom": Instrument(((0.5, 0.9, 2),), attack=0.003, decay=6, release=0.3, noise=5, drop=1.5),
}


def frequency(note):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not match:
        raise ValueError(f"'{note}' is not a note")
    semitone = "C D EF G A B".index(match[1]) + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * int(match[3])
    return 440 * 2 ** ((semitone - 57) / 12)


@lru_cache(maxsize=None)
def play(instrument, note, seconds):
    """The samples of one note or glide."""
    voice = INSTRUMENTS[instrument]
    first, last = (frequency(note.split(">")[end]) for end in (0, -1))
    partials = [p for p in voice.partials if p[0] * max(first, last) < RATE_HZ / 2]
    noise = random.Random(note)
    samples, phase, low, band = [], 0.0, 0.0, 0.0
    for index in range(int((seconds + voice.release) * RATE_HZ)):
        time = index / RATE_HZ
        pitch = first * (last / first) ** min(time / seconds, 1)
        pitch *= 1 + voice.drop * math.exp(-40 * time) + voice.vibrato * math.sin(34 * time)
        step = math.tau * pitch / RATE_HZ
        phase += step
        value = 0.0
        for ratio, level, decay in partials:
            value += level * math.exp(-decay * time) * math.sin(ratio * phase)
        if voice.noise:
            tuning = min(step, 1.1)
            low += tuning * band
            band += tuning * (noise.uniform(-1, 1) - low - 0.7 * band)
            value += voice.noise * band * 0.5
        fade = min(time / voice.attack, 1, (seconds + voice.release - time) / voice.release)
        samples.append(value * fade * math.exp(-voice.decay * time))
    return samples


def read_steps(text):
    """Returns a track's [start, length, chord] events and its length, all in steps."""
    events, position = [], 0
    for word in text.replace("|", " ").split():
        chord, _, length = word.partition("*")
        length = int(length or 1)
        if chord == "-" and events:
            events[-1][1] += length
        elif chord != ".":
            events.append([position, length, chord])
        position += length
    return events, position


def parse(recipe):
    settings, tracks = {"tempo": 600, "loop": 0, "reverb": 15, "peak": -6}, []
    recipe = re.sub(r"(?m)(^|\s)#.*$", "", recipe)
    for line in filter(str.strip, re.sub(r"\n[ \t]+", " ", recipe).splitlines()):
        head, is_track, steps = line.partition(":")
        name, value = head.split()
        if name not in (INSTRUMENTS if is_track else settings):
            raise ValueError(f"unknown {'instrument' if is_track else 'setting'} '{name}'")
        if is_track:
            tracks.append((name, float(value), *read_steps(steps)))
        else:
            settings[name] = float(value)
    if not any(events for _, _, events, _ in tracks):
        raise ValueError("the recipe has no notes")
    return settings, tracks


def mix(tracks, step_seconds, loop_steps):
    mixed = []
    for instrument, volume, events, length in tracks:
        if loop_steps % length:
            raise ValueError(f"a {instrument} track of {length} steps does not fill a loop of {loop_steps}")
        for repeat in range(0, loop_steps or 1, length):
            for start, steps, chord in events:
                for note in chord.split("+"):
                    samples = play(instrument, note, steps * step_seconds)
                    begin = round((repeat + start) * step_seconds * RATE_HZ)
                    end = begin + len(samples)
                    mixed += [0.0] * (end - len(mixed))
                    mixed[begin:end] = map(operator.add, mixed[begin:end], map(volume.__mul__, samples))
    return mixed


def render(recipe, target):
    settings, tracks = parse(recipe)
    step_seconds = 60 / settings["tempo"]
    samples = mix(tracks, step_seconds, int(settings["loop"]))
    effects = ["reverb", str(settings["reverb"]), "60", "60"]
    if settings["loop"]:
        # What rings past the end is folded onto the start. The reverb hears the loop twice, and the second is kept.
        length = round(settings["loop"] * step_seconds * RATE_HZ)
        samples += [0.0] * (2 * length - len(samples))
        samples = list(map(operator.add, samples[:length], samples[length:])) * 2
        effects += ["trim", f"{length}s"]
    else:
        samples += [0.0] * round((FADE_SECONDS + TAIL_SECONDS_PER_REVERB * settings["reverb"]) * RATE_HZ)
        effects += ["fade", "0", f"{len(samples)}s", str(FADE_SECONDS)]
    headroom = 0.4 / max(map(abs, samples))
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE_HZ), "-c", "1", "-", "-C", "4", target, *effects,
                    "norm", str(settings["peak"])],
                   input=array("f", map(headroom.__mul__, samples)).tobytes(), check=True)
