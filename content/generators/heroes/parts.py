"""The three kinds of part that heroes are built from. Each can give its model data and its outline in space."""

import math
from dataclasses import dataclass

# Entries of a skin's palette. A coat is one of these or a fixed colour.
MAIN, PATTERN, BELLY, ACCENT, IRIS = range(5)


def add(a, b, times=1):
    return tuple(x + times * y for x, y in zip(a, b))


def rotated(point, degrees):
    """As the engine turns things: roll about z, then pitch about x, then yaw about y."""
    point = list(point)
    for (i, j), angle in (((0, 1), degrees[2]), ((1, 2), degrees[0]), ((2, 0), degrees[1])):
        sin, cos = math.sin(math.radians(angle)), math.cos(math.radians(angle))
        point[i], point[j] = point[i] * cos - point[j] * sin, point[i] * sin + point[j] * cos
    return tuple(point)


def spline(points, steps):
    """A smooth curve through the points, as the engine lays a tube."""
    padded = [add(points[0], add(points[0], points[1], -1)), *points, add(points[-1], add(points[-1], points[-2], -1))]
    curve = [tuple(b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
                   for a, b, c, d in zip(*padded[span:span + 4]))
             for span in range(len(points) - 1) for t in (step / steps for step in range(steps))]
    return curve + [points[-1]]


def rounded(values):
    return [round(value, 3) for value in values]


@dataclass(kw_only=True)
class Part:
    coat: object = MAIN
    mirror: bool = False
    glow: float = 0
    # A marking has no outline on the face icon.
    marking: bool = False

    def model(self):
        coat = {"color" if isinstance(self.coat, str) else "paint": self.coat}
        return {**self.geometry(), **coat, "mirror": self.mirror, "glow": self.glow, "gloss": self.gloss()}

    def gloss(self):
        """A flat face would catch the highlight all at once and lose its colour."""
        return 0.1 if self.marking or isinstance(self, Plate) else 0.5


@dataclass
class Ball(Part):
    at: tuple
    size: tuple
    turn: tuple = (0, 0, 0)
    detail: tuple = (10, 5)  # sides and rings
    stripes: tuple = ()

    def geometry(self):
        return {"shape": "sphere", "position": rounded(self.at), "scale": rounded(self.size), "rotation": self.turn,
                "sides": self.detail[0], "rings": self.detail[1], "stripes": self.stripes}


@dataclass
class Horn(Part):
    points: list  # x, y, z and radius
    detail: tuple = (7, 5)

    def geometry(self):
        return {"shape": "tube", "points": [rounded(point) for point in self.points], "sides": self.detail[0],
                "rings": self.detail[1]}


@dataclass
class Plate(Part):
    """A flat outline with rounded corners, upright and facing forward before it is turned."""
    corners: list
    at: tuple
    turn: tuple = (0, 0, 0)
    scale: float = 1
    thickness: float = 0.16

    def outline(self):
        edges = zip(self.corners, self.corners[1:] + self.corners[:1])
        return [tuple(self.scale * value for value in add(a, add(b, a, -1), share))
                for a, b in edges for share in (0.2, 0.8)]

    def geometry(self):
        return {"shape": "extrude", "points": [rounded(point) for point in self.outline()], "round": 0.05 * self.scale,
                "position": rounded(self.at), "rotation": self.turn, "scale": [1, 1, self.thickness]}


def lens(centre, facing, distance, size, sides=12, **look):
    """A flat ball that lies on a round surface. `facing` is the degrees up from forward, then to the right."""
    turn = (90 - facing[0], facing[1], 0)
    return Ball(add(centre, rotated((0, 1, 0), turn), distance), size, turn, (sides, 4), **{"marking": True, **look})
