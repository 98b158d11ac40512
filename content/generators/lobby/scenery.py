"""The fairground in the sky that the lobby stands on, and the loose pieces that move in front of it."""

import math
import random

from _sticker import INK, blend, box, darker, ellipse, lighter, polygon, star
from backdrops import cloud, gradient, plant, shape

WIDTH, HEIGHT = 2400, 1200
MIDDLE = WIDTH / 2
HAZE = "#F3B9EE"
FLAGS = ("#FFC53D", "#FF5D6C", "#4FD8FF", "#3DDC97", "#FF9AD0")


def svg(width, height, parts):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" stroke-linejoin="round">{"".join(parts)}</svg>'


def stroke(path, colour, width, opacity=1):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'


def outlined(path, fill, width=7):
    return f'<path d="{path}" fill="{fill}" stroke="{INK}" stroke-width="{width}"/>'


def moved(parts, x, y, scale):
    return f'<g transform="translate({x} {y}) scale({scale})">{"".join(parts)}</g>'


def sky(chance):
    parts = [gradient("sky", ("#3B2FB8", "#5E7BFF", "#8FCBFF", "#FFC4E6", "#FFE9B8"), 0.66), f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>']
    for ray in range(14):
        edges = [math.pi * (ray + side) / 13.5 for side in (0, 0.5)]
        parts.append(shape(polygon([(MIDDLE, 760)] + [(MIDDLE + 2000 * math.cos(a), 760 - 2000 * math.sin(a)) for a in edges]), "#FFFFFF", 0.06))
    for band, colour in enumerate(("#FF7DA8", "#FFC53D", "#7DF0B0", "#6FD8FF", "#B08CFF")):
        parts.append(stroke(ellipse(MIDDLE, 900, 700 - 26 * band, 660 - 26 * band), colour, 26, 0.42))
    for _ in range(50):
        parts.append(shape(star(chance.uniform(0, WIDTH), chance.uniform(0, 300), chance.uniform(4, 13), 0.3, 4), "#FFFFFF", chance.uniform(0.3, 0.9)))
    return parts


def tower(x, height, roof, tone):
    return [shape(box(x - 19, -height, 38, height + 8, 4), tone("#FFF1DC")), shape(box(x + 7, -height, 12, height + 8, 2), tone("#E0C8E8")),
            shape(f"M{x - 28} {2 - height}Q{x - 8} {-height - 24} {x} {-height - 62}Q{x + 8} {-height - 24} {x + 28} {2 - height}Z", tone(roof)),
            shape(box(x - 8, 16 - height, 12, 22, 6), tone("#5240B3"))]


def island(x, y, scale, distance, has_castle):
    def tone(colour):
        return blend(colour, HAZE, distance)

    parts = [shape("M-150 6C-130 70-84 66-62 122C-40 112-24 150 0 190C26 140 44 116 66 112C88 62 132 70 150 6Z", tone("#7A55C9")),
             shape("M20 6L0 190C26 140 44 116 66 112C88 62 132 70 150 6Z", tone("#5B3DAE"))]
    parts += [shape(ellipse(-125 + 50 * i, 22 + 16 * math.sin(math.pi * i / 5), 32, 22), tone("#2FAE74")) for i in range(6)]
    parts.append(shape(ellipse(0, 4, 158, 36), tone("#63DD7E")))
    if has_castle:
        parts += [shape(box(-58, -54, 116, 62, 4), tone("#F2DCE8"))] + tower(-58, 84, "#FF5D6C", tone) + tower(58, 74, "#FF5D6C", tone) + tower(0, 130, "#F0479B", tone)
    for at, size in ((-112, 52), (114, 44)) if has_castle else ((-70, 74), (10, 104), (84, 62)):
        parts.append(plant("tree" if has_castle else "lolly", at, 10, size, "#2FAE74" if has_castle else "#FF6FA8", HAZE, distance))
    return moved(parts, x, y, scale)


def plaza(chance):
    parts = [gradient("lawn", ("#7DE88A", "#2FAE74", "#187A63")), shape(ellipse(MIDDLE, 1230, 1750, 470), "url(#lawn)"),
             stroke(ellipse(MIDDLE, 1230, 1750, 470), "#B5F7A6", 8)]
    for i in range(16):
        x = (i + chance.random()) * WIDTH / 16
        y = 1252 - 470 * math.sqrt(1 - ((x - MIDDLE) / 1750) ** 2)
        parts.append(plant(("tree", "mushroom")[i % 2], x, y, chance.uniform(40, 62) + abs(x - MIDDLE) / 22, ("#2FAE74", "#FF6F8A")[i % 2], HAZE, 0.14))

    def on_floor(reach, turn):
        return MIDDLE + 980 * reach * math.cos(turn), 1010 + (170 if math.sin(turn) < 0 else 330) * reach * math.sin(turn)

    def sector(inner, outer, start, end):
        turns = [start + (end - start) * step / 60 for step in range(61)]
        return polygon([on_floor(outer, t) for t in turns] + [on_floor(inner, t) for t in reversed(turns)])

    parts += [shape(sector(0, reach, 0, 2 * math.pi), colour) for reach, colour in ((1.09, "#1F8F66"), (1.06, "#FFE9B8"), (1, "#8C74F2"))]
    for ring in range(4):
        for tile in range(ring % 2, 24, 2):
            parts.append(shape(sector(ring / 4, (ring + 1) / 4, tile * math.pi / 12, (tile + 1) * math.pi / 12), "#7A5FE6"))
    for bulb in range(48):
        x, y = on_floor(1.03, bulb * math.pi / 24)
        parts.append(shape(ellipse(x, y, 11, 5 if y < 1010 else 8), FLAGS[bulb % 5]))
    return parts


def bunting(start, end, sag):
    def at(t):
        return start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t + 4 * sag * t * (1 - t)

    parts = [stroke("M" + "L".join("%.0f %.0f" % at(step / 30) for step in range(31)), "#FFF6D9", 5)]
    for flag in range(13):
        left, right = at((flag + 0.1) / 13), at((flag + 0.9) / 13)
        parts.append(shape(polygon([left, right, ((left[0] + right[0]) / 2, (left[1] + right[1]) / 2 + 62)]), FLAGS[flag % 5]))
    return parts


def fairground():
    chance = random.Random(7)
    parts = sky(chance)
    parts += [island(*place) for place in ((150, 560, 0.6, 0.55, True), (2260, 380, 0.7, 0.5, False), (900, 330, 0.36, 0.6, False),
                                           (590, 400, 0.95, 0.3, True), (1800, 400, 0.85, 0.32, True))]
    for level, colour, size in ((740, "#FFD9EE", 110), (810, "#FFF4F8", 130)):
        parts += [cloud(x + chance.uniform(-50, 50), level + chance.uniform(-30, 30), size, colour, 1) for x in range(0, WIDTH + 200, 230)]
    parts.append(f'<rect y="830" width="{WIDTH}" height="{HEIGHT - 830}" fill="#FFF4F8"/>')
    parts += plaza(chance) + bunting((0, 170), (1000, -20), 90) + bunting((WIDTH, 170), (WIDTH - 1000, -20), 90)
    for x, y, radius in ((60, 1130, 170), (260, 1210, 150), (450, 1260, 120)):
        for side in (x, WIDTH - x):
            parts += [shape(ellipse(side, y, radius), "#14604F"), shape(ellipse(side - 14, y - 10, radius - 18), "#1B7A5C")]
    return svg(WIDTH, HEIGHT, parts)


def podium():
    """White, for the layout to tint."""
    drum = "M20 70V140A260 62 0 0 0 540 140V70Z"
    parts = ['<linearGradient id="side"><stop stop-color="#A8A0C8"/><stop offset=".3" stop-color="#E4E0F4"/><stop offset="1" stop-color="#8A80B0"/></linearGradient>',
             shape(ellipse(280, 166, 278, 62), INK, 0.3), outlined(drum, "url(#side)"), outlined(ellipse(280, 70, 260, 62), "#FFFFFF"),
             shape(ellipse(280, 70, 220, 47), "#E4E0F4")]
    return svg(560, 232, parts)


def balloon(colour):
    parts = [stroke("M62 180L84 232M138 180L116 232", INK, 4), outlined(box(78, 226, 44, 34, 8), "#C47F45", 5),
             outlined("M70 196C-40 90 20 6 100 6C180 6 240 90 130 196Z", colour, 5),
             shape("M84 193C24 90 56 12 100 9C144 12 176 90 116 193Z", lighter(colour, 0.8)),
             shape("M95 193C72 90 84 12 100 9C116 12 128 90 105 193Z", darker(colour, 0.05))]
    return svg(200, 266, parts)


def all_pieces():
    return {"lobby_fairground": fairground(), "lobby_podium": podium(), "lobby_balloon": balloon("#FF5D6C"),
            "lobby_cloud": svg(360, 200, [cloud(180, 110, 100, "#FFFFFF", 0.75)])}
