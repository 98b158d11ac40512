"""Draws a face icon by projecting the parts of a head, so that icon and model cannot drift apart."""

import math

from _sticker import INK, SIZE, flat, line, picture, polygon, solid

from .parts import Ball, Horn, add, rotated, spline

YAW_DEGREES, PITCH_DEGREES = -11, 23
OUTLINE_PX = 4
RIM_PX = 12
MARGIN_PX = 9


def project(point, side):
    """Onto the picture, where y runs down. `side` is -1 for a part's mirror image."""
    x, y, _ = rotated(rotated((side * point[0], *point[1:3]), (0, YAW_DEGREES, 0)), (PITCH_DEGREES, 0, 0))
    return -x, -y


def hull(points):
    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1 and ((chain[-1][0] - chain[-2][0]) * (y - chain[-2][1])
                                      <= (chain[-1][1] - chain[-2][1]) * (x - chain[-2][0])):
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


DIRECTIONS = [(math.cos(step * math.tau / 48), math.sin(step * math.tau / 48)) for step in range(48)]


def ball_outline(ball, side):
    """For each direction, the point of the ellipsoid that reaches furthest in it."""
    axes = [project(rotated([size / 2 * (i == j) for j in range(3)], ball.turn), side) for i, size in enumerate(ball.size)]
    outline = []
    for dx, dy in DIRECTIONS:
        reaches = [x * dx + y * dy for x, y in axes]
        point = project(ball.at, side)
        for axis, reach in zip(axes, reaches):
            point = add(point, axis, reach / math.hypot(*reaches))
        outline.append(point)
    return outline


def outlines(part, side):
    """Polygons that together cover the part, all wound the same way."""
    if isinstance(part, Ball):
        return [ball_outline(part, side)]
    if isinstance(part, Horn):
        circles = [[add(project(point, side), direction, max(point[3], 0.015)) for direction in DIRECTIONS[::2]]
                   for point in spline(part.points, 4)]
        return [hull(a + b) for a, b in zip(circles, circles[1:])]
    front, back = ([project(add(part.at, rotated((x, y, z), part.turn)), side) for x, y in part.outline()]
                   for z in (part.thickness * 0.3, part.thickness * -0.3))
    rim = [hull([front[i - 1], front[i], back[i - 1], back[i]]) for i in range(len(front))]
    area = sum(front[i - 1][0] * y - front[i - 1][1] * x for i, (x, y) in enumerate(front))
    return [front if area > 0 else front[::-1], *rim]


def draw(parts, palette):
    shapes = [(part, outlines(part, side)) for part in parts for side in ((-1, 1) if part.mirror else (1,))]
    xs, ys = zip(*(point for _, polygons in shapes for points in polygons for point in points))
    scale = (SIZE - 2 * MARGIN_PX) / max(max(xs) - min(xs), max(ys) - min(ys))
    centre = ((max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2)

    rim, drawing = "", ""
    for part, polygons in shapes:
        path = "".join(polygon(add((SIZE / 2, SIZE / 2), add(point, centre, -1), scale) for point in points)
                       for points in polygons)
        colour = part.coat if isinstance(part.coat, str) else palette[part.coat]
        if not part.marking:
            rim += line(path, INK, RIM_PX)
            drawing += line(path, INK, 2 * OUTLINE_PX)
        drawing += flat(path, colour) if part.marking or part.glow > 0.5 else solid(path, colour, 0)
    return picture(rim + drawing)
