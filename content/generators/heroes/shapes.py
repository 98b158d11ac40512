"""What each hero looks like. Heads list their parts from back to front, the order in which the face icon draws them.

The units are those of docs/picture.md: a head is about 1.7 wide, the belly is at y = -0.45 and +z is forward.
"""

from typing import NamedTuple

from .parts import ACCENT, BELLY, IRIS, MAIN, PATTERN, Ball, Horn, Plate, add, lens

DARK, WHITE, MOUTH, TONGUE, BLUSH, GOLD = "#231A4F", "#FFFFFF", "#6B1238", "#FF5D7E", "#FF8FA8", "#FFC53D"
SKULL_CENTRE = (0, 0.25, -0.05)
SEGMENT_CENTRE = (0, 0.13, 0)

LEAF = [(0, -0.15), (0.36, 0.3), (0.26, 0.72), (0, 1.15), (-0.26, 0.72), (-0.36, 0.3)]
FAN = [(0, -0.3), (0.85, 0.85), (0.24, 0.62), (0, 1.3), (-0.24, 0.62), (-0.85, 0.85)]
TRIANGLE = [(-0.5, -0.2), (0.5, -0.2), (0, 1)]
FLAME = [(0, -0.15), (0.45, 0.25), (0.42, 0.85), (0.18, 0.62), (0, 1.35), (-0.18, 0.62), (-0.42, 0.85), (-0.45, 0.25)]


class Shape(NamedTuple):
    behind: list  # drawn before the skull
    face: list  # after it
    back: tuple  # the ornaments of the three body variants
    tail_tip: list
    coats: tuple = (MAIN, MAIN, PATTERN)  # of the body variants
    crown_at: tuple = (0, 0.9, -0.2)


def skull():
    return Ball(SKULL_CENTRE, (1.75, 1.38, 1.65), detail=(18, 10))


def jaw():
    return [Ball((0, -0.2, 0.42), (1.3, 0.56, 1.14), detail=(14, 5), coat=BELLY),
            Ball((0, -0.07, 0.52), (1.04, 0.36, 0.94), detail=(12, 4), coat=MOUTH, marking=True),
            Horn([(0, -0.1, 0.8, 0.08), (0.02, -0.15, 1.14, 0.08), (0.13, -0.24, 1.36, 0.0)], (5, 3), coat=TONGUE,
                 mirror=True, marking=True)]


def muzzle(coat=MAIN):
    return [Ball((0, 0.14, 0.56), (1.32, 0.56, 1.0), detail=(16, 7), coat=coat),
            lens((0.17, 0.16, 0.86), (45, 10), 0.16, (0.1, 0.06, 0.12), 6, coat=DARK, mirror=True)]


def cheeks():
    return [lens(SKULL_CENTRE, (6, 56), 0.81, (0.34, 0.12, 0.24), 8, coat=BLUSH, mirror=True)]


def eyes(size=0.72, pupil_width=0.5):
    centre, facing = (0.42, 0.64, 0.42), (38, 0)
    return [Ball(centre, (size,) * 3, (52, 0, 0), (14, 7), coat=WHITE, mirror=True, glow=0.55),
            lens(centre, facing, 0.35 * size, (0.72 * size, 0.38 * size, 0.74 * size), 14, coat=IRIS, mirror=True, glow=0.4),
            lens(centre, facing, 0.47 * size, (pupil_width * size, 0.24 * size, 0.54 * size), 14, coat=DARK, mirror=True, glow=1),
            *(lens(add(centre, (shift, 0, 0)), (54, 20), 0.57 * size, (0.2 * size, 0.08 * size, 0.2 * size), 7,
                   coat=WHITE, glow=1) for shift in (0, -2 * centre[0]))]


def brows(coat, inner_y=0.92):
    return [Horn([(0.1, inner_y, 0.56, 0.0), (0.2, inner_y + 0.05, 0.5, 0.09), (0.52, 1.06, 0.34, 0.11), (0.84, 1.0, 0.16, 0.0)],
                 (6, 5), coat=coat, mirror=True)]


def fangs():
    return [Horn([(0.34, 0.02, 0.88, 0.1), (0.34, -0.26, 0.94, 0)], (5, 1), coat=WHITE, mirror=True)]


def spot(facing, width, length, coat=PATTERN, **look):
    return lens(SEGMENT_CENTRE, facing, 0.5, (width, 0.24, length), 8, coat=coat, **look)


def spike(coat, height=0.55):
    return Horn([(0, 0.55, 0.05, 0.26), (0, 0.62 + height * 0.55, -0.06, 0.17), (0, 0.62 + height, -0.26, 0)], (6, 3), coat=coat)


def sprout():
    return Shape(
        behind=[Horn([(0, 0.8, -0.2, 0.1), (0, 1.1, -0.22, 0.07), (0, 1.3, -0.3, 0.07)], (6, 2), coat=PATTERN),
                Plate(LEAF, (0, 1.22, -0.28), (-35, 0, -58), 0.9, coat=ACCENT),
                Plate(LEAF, (0, 1.22, -0.28), (-35, 0, 52), 0.7, coat=ACCENT)],
        face=[*muzzle(), *cheeks(), *eyes()],
        back=([spot((90, 0), 0.56, 0.56)], [spot((52, 90), 0.36, 0.36, BELLY, mirror=True)], [spot((90, 0), 0.44, 0.44, BELLY)]),
        tail_tip=[Plate(LEAF, (0, 0.12, -1.15), (-70, 0, 0), 0.85, coat=ACCENT)],
        crown_at=(0.42, 0.98, 0))


def ember():
    return Shape(
        behind=[Horn([(0.48, 0.7, -0.3, 0.25), (0.78, 1.12, -0.45, 0.2), (0.8, 1.5, -0.62, 0.12), (0.62, 1.78, -0.75, 0)],
                     (8, 6), coat=ACCENT, mirror=True),
                Horn([(0.7, 0.2, -0.2, 0.24), (1.02, 0.3, -0.42, 0.14), (1.24, 0.5, -0.62, 0)], (6, 3), coat=PATTERN, mirror=True),
                Horn([(0, 0.8, -0.25, 0.22), (0, 1.12, -0.35, 0.13), (0, 1.32, -0.55, 0)], (6, 3), coat=PATTERN)],
        face=[*fangs(), *muzzle(), *eyes(0.68, 0.3), *brows(PATTERN, 0.84)],
        back=([spike(ACCENT)], [spike(ACCENT, 0.42)], [spike(ACCENT)]),
        tail_tip=[Plate(FLAME, (0, 0.12, -1.1), (-65, 0, 0), 0.85, coat=ACCENT, glow=0.4)],
        coats=(MAIN, PATTERN, MAIN))


def finn():
    return Shape(
        behind=[Plate(FAN, (0, 0.76, -0.3), (-35, 0, 0), 0.7, coat=ACCENT),
                Plate(FAN, (0.68, 0.25, -0.15), (-40, 12, -72), 0.68, coat=ACCENT, mirror=True)],
        face=[*muzzle(), *cheeks(), *eyes()],
        back=([Plate(TRIANGLE, (0, 0.62, 0), (0, 90, -25), 0.75, coat=ACCENT)],
              [Plate(TRIANGLE, (0.5, 0.2, 0), (-90, 0, -70), 0.6, coat=ACCENT, mirror=True)],
              [spot((90, 0), 0.4, 0.4, BELLY)]),
        tail_tip=[Plate(LEAF, (0, 0.1, -1.15), (-80, 0, 42), 0.8, coat=ACCENT, mirror=True)],
        coats=(MAIN, PATTERN, MAIN), crown_at=(0.46, 0.96, 0))


def mochi():
    return Shape(
        behind=[Ball((0.5, 1.3, -0.5), (0.56, 1.45, 0.3), (-30, 0, -14), (10, 7), mirror=True),
                Ball((0.51, 1.38, -0.42), (0.3, 1.0, 0.2), (-30, 0, -14), (8, 5), coat=ACCENT, mirror=True, marking=True)],
        face=[Ball((0.09, -0.1, 1.0), (0.19, 0.3, 0.08), detail=(6, 4), coat=WHITE, mirror=True), muzzle(BELLY)[0],
              Ball((0, 0.33, 0.96), (0.26, 0.17, 0.18), detail=(8, 4), coat=ACCENT), *cheeks(), *eyes(0.7, 0.54)],
        back=([], [spot((90, 0), 0.5, 0.5, BELLY)], [spot((52, 90), 0.34, 0.34, mirror=True)]),
        tail_tip=[Ball((0, 0.16, -1.25), (0.8, 0.8, 0.8), coat=BELLY)],
        coats=(MAIN, PATTERN, MAIN), crown_at=(0, 0.92, 0))


def volt():
    visor = (0, 0.6, 0.36)
    return Shape(
        behind=[Horn([(0, 0.85, -0.3, 0.1), (0, 1.45, -0.42, 0.05)], (6, 1), coat=PATTERN),
                Ball((0, 1.55, -0.44), (0.36, 0.36, 0.36), coat=ACCENT, glow=0.6),
                Ball((1.0, 0.32, -0.1), (0.42, 0.3, 0.42), (0, 0, 90), coat=ACCENT, mirror=True),
                Ball((0.82, 0.32, -0.1), (0.85, 0.42, 0.85), (0, 0, 90), (12, 4), coat=PATTERN, mirror=True)],
        face=[muzzle()[0], Ball(visor, (1.66, 0.7, 0.92), (54, 0, 0), (18, 6), coat=PATTERN),
              lens(visor, (36, 0), 0.14, (1.46, 0.56, 0.74), 18, coat=DARK),
              lens(add(visor, (0.33, 0, 0)), (36, 0), 0.35, (0.32, 0.16, 0.46), coat=IRIS, mirror=True, glow=1),
              lens(add(visor, (0.3, 0, 0)), (48, 0), 0.42, (0.11, 0.06, 0.13), 6, coat=WHITE, mirror=True, glow=1)],
        back=([spot((90, 0), 0.42, 0.42, IRIS, glow=1)], [spot((20, 90), 0.42, 0.42, ACCENT, mirror=True)],
              [spot((90, 0), 0.42, 0.42, IRIS, glow=1)]),
        tail_tip=[Ball((0, 0.1, -1.15), (0.7, 0.55, 0.55), coat=PATTERN),
                  Horn([(0.16, 0.1, -1.3, 0.08), (0.16, 0.1, -1.75, 0.08), (0.16, 0.1, -1.85, 0)], (5, 2), coat=GOLD, mirror=True)],
        coats=(MAIN, PATTERN, MAIN), crown_at=(0.46, 0.92, -0.1))


def rio():
    return Shape(
        behind=[Plate(LEAF, (0.1, 0.7, -0.4), (-38, 0, -62), 0.85, coat=ACCENT, mirror=True),
                Plate(LEAF, (0.05, 0.75, -0.34), (-34, 0, -31), 0.98, coat=PATTERN, mirror=True),
                Plate(LEAF, (0, 0.78, -0.28), (-30, 0, 0), 1.1, coat=ACCENT)],
        face=[*cheeks(), Ball((0, 0.12, 0.55), (1.2, 0.54, 0.9), detail=(14, 6), coat=BELLY), *eyes(),
              Horn([(0, 0.3, 0.66, 0.33), (0, 0.28, 1.06, 0.26), (0, 0.08, 1.34, 0.13), (0, -0.14, 1.4, 0)], (8, 6), coat="#FF9A2B")],
        back=tuple([Plate(TRIANGLE, (0, 0.7, 0.15), (-70, 0, 0), 0.7, coat=coat)] for coat in (PATTERN, ACCENT, PATTERN)),
        tail_tip=[Plate(LEAF, (0, 0.1, -1.05), (-72, 0, 36), 0.75, coat=PATTERN, mirror=True),
                  Plate(LEAF, (0, 0.16, -1.05), (-66, 0, 0), 0.95, coat=ACCENT)],
        coats=(MAIN, MAIN, MAIN), crown_at=(0, 0.96, 0.05))


def nefer():
    hood = [(2.65, 2.2, ACCENT), (2.4, 1.98, PATTERN), (2.08, 1.72, ACCENT)]
    return Shape(
        behind=[Ball((0, 0.48 + 0.04 * layer, -0.55 + 0.07 * layer), (width, 0.3, height), (52, 0, 0), (18, 4), coat=coat)
                for layer, (width, height, coat) in enumerate(hood)],
        face=[*fangs(), *muzzle(), lens(SKULL_CENTRE, (76, 0), 0.7, (0.34, 0.3, 0.44), 8, coat=IRIS, glow=0.5, marking=False),
              *eyes(0.68, 0.22), *brows(PATTERN, 0.88)],
        back=tuple([lens(SEGMENT_CENTRE, (90, 0), 0.5, (0.8, 0.3, 0.85), 4, coat=coat)] for coat in (ACCENT, ACCENT, BELLY)),
        tail_tip=[Ball((0, 0.1 + 0.08 * bead, -1.15 - 0.24 * bead), (0.52 - 0.1 * bead,) * 3, detail=(8, 4), coat=ACCENT)
                  for bead in range(3)],
        coats=(MAIN, PATTERN, MAIN), crown_at=(0, 1.12, -0.3))


def tabby():
    return Shape(
        behind=[Plate(TRIANGLE, (0.56, 0.78, -0.25), (-28, 0, -24), 1.0, 0.3, mirror=True),
                Plate(TRIANGLE, (0.6, 0.92, -0.18), (-28, 0, -24), 0.58, coat=ACCENT, mirror=True, marking=True),
                Plate(FAN, (0.66, 0.08, 0.05), (-30, 0, -98), 0.55, 0.22, coat=BELLY, mirror=True)],
        face=[lens(SKULL_CENTRE, (84, 0), 0.63, (0.17, 0.16, 0.7), 6, coat=PATTERN),
              lens(SKULL_CENTRE, (22, 76), 0.78, (0.5, 0.16, 0.14), 6, coat=PATTERN, mirror=True), *fangs(),
              Ball((0.28, 0.12, 0.68), (0.74, 0.52, 0.72), detail=(12, 6), coat=BELLY, mirror=True), *eyes(0.72, 0.3),
              Ball((0, 0.34, 0.92), (0.3, 0.19, 0.2), detail=(8, 4), coat=ACCENT),
              *(Horn([(0.5, 0.16, 0.86, 0.025), (1.12, y, 0.8, 0.012)], (3, 1), coat=DARK, mirror=True, marking=True)
                for y in (0.3, 0.06))],
        back=tuple([Ball((0, 0.2, 0), (1.3, 0.56, 1.2), (90, 0, 0), (12, 4), coat=PATTERN)] for _ in range(3)),
        tail_tip=[Horn([(0, 0.05, -1.0, 0.24), (0, 0.2, -1.45, 0.24), (0, 0.6, -1.6, 0.22), (0, 0.85, -1.5, 0)], coat=PATTERN)],
        coats=(MAIN, MAIN, MAIN), crown_at=(0, 0.92, -0.1))


def crown(at):
    """Worn by each hero's last skin."""
    def point(x, z):
        return Horn([(*add(at, (x, 0.05, z)), 0.15), (*add(at, (1.5 * x, 0.55, 1.5 * z)), 0)], (5, 1), coat=GOLD, glow=0.3)

    return [point(-0.2, -0.06), point(0.2, -0.06), point(0, 0.16),
            Ball(add(at, (0, 0.08, 0)), (0.72, 0.3, 0.66), detail=(10, 4), coat=GOLD, glow=0.3)]


def segment(coat, ornament):
    stripes = (BELLY, BELLY, *[coat] * 8, BELLY, BELLY)
    return [Ball(SEGMENT_CENTRE, (1.22, 1.4, 1.16), (90, 0, 0), (12, 6), stripes), *ornament]


def tail(tip):
    return [Horn([(0, 0.13, 0.6, 0), (0, 0.13, 0.3, 0.48), (0, 0.1, -0.2, 0.5), (0, 0.04, -0.8, 0.3), (0, 0.1, -1.4, 0.04)],
                 (10, 8)), *tip]


SHAPES = {shape.__name__: shape() for shape in (sprout, ember, finn, mochi, volt, rio, nefer, tabby)}
