"""The landscapes behind the loading screens and the opening, the bank of clouds that covers scene changes, and the
hall where the heroes pose."""

import math
import random

from _sticker import blend, darker, ellipse, lighter, star

WIDTH, HEIGHT = 1920, 1080

# sky: top, middle, horizon; hills: far, near; plant: the leaves or caps of what grows there.
LANDSCAPES = {
    "UA04111": dict(sky=("#2F7BEA", "#6CC6FF", "#E2FAFF"), sun="#FFF6C2", hills=("#7FC8E8", "#38B868"), plant="#2FAE74", grows="tree"),
    "UA04112": dict(sky=("#7A4BE0", "#F585CE", "#FFE3C9"), sun="#FFF6D9", hills=("#D88AE0", "#9B55D9"), plant="#FF6FA8", grows="lolly"),
    "UA04113": dict(sky=("#43288F", "#EF5F8C", "#FFCF7A"), sun="#FFE9A3", hills=("#D96C8E", "#7C3A8F"), plant="#FF8A4A", grows="mushroom"),
    "UA04114": dict(sky=("#150F3D", "#3A2C85", "#9A62D6"), sun="#FFF6D9", hills=("#5B44B5", "#2F3FA0"), plant="#4FD8FF", grows="mushroom", night=True),
    "UA05300": dict(sky=("#1FA3D9", "#7FE6E0", "#FFF6D9"), sun="#FFFFFF", hills=("#8FDCC8", "#3DBE8B"), plant="#FFC53D", grows="mushroom"),
    "UA05301": dict(sky=("#1E1746", "#3F55B8", "#8FD0F5"), sun="#E8F6FF", hills=("#6F8FDD", "#4F7FD9"), plant="#CFEFFF", grows="tree", night=True),
}


def shape(path, fill, opacity=1):
    return f'<path d="{path}" fill="{fill}" opacity="{opacity}"/>'


def gradient(name, colours, end=1):
    stops = "".join(f'<stop offset="{end * i / (len(colours) - 1)}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'


def cloud(x, y, size, colour, opacity):
    puffs = [(-1.1, 0.15, 0.5), (-0.45, -0.2, 0.75), (0.4, -0.05, 0.65), (1.1, 0.2, 0.45)]
    parts = "".join(shape(ellipse(x + dx * size, y + dy * size, r * size), colour) for dx, dy, r in puffs)
    return f'<g opacity="{opacity}">{parts}{shape(ellipse(x, y + 0.35 * size, 1.35 * size, 0.33 * size), colour)}</g>'


def plant(kind, x, y, size, colour, haze, distance):
    top, stem = blend(colour, haze, distance), blend("#8A5A4A" if kind == "tree" else "#FFF1DC", haze, distance)
    trunk = 0.2 if kind == "mushroom" else 0.08
    parts = [shape(ellipse(0, 0, 0.5, 0.09), "#170F38", 0.2),
             f'<path d="M0 {-trunk / 2}V-1" stroke="{stem}" stroke-width="{2 * trunk}" stroke-linecap="round"/>']
    if kind == "tree":
        crown = [(-0.3, -0.9, 0.36), (0.3, -0.92, 0.38), (0, -1.25, 0.44)]
        parts += [shape(ellipse(cx, cy + 0.06, r), darker(top, 0.2)) for cx, cy, r in crown]
        parts += [shape(ellipse(cx, cy, r - 0.03), top) for cx, cy, r in crown]
        parts.append(shape(ellipse(-0.1, -1.42, 0.2, 0.12), lighter(top)))
    elif kind == "lolly":
        parts += [shape(ellipse(0, -1.2, 0.5 - 0.1 * ring), lighter(top, 0.75) if ring % 2 else top) for ring in range(5)]
    else:
        parts += [shape(ellipse(0, -0.72, 0.7, 0.13), darker(top, 0.4)), shape("M-.72-.74C-.7-1.6 .7-1.6 .72-.74Q0-.86-.72-.74", top)]
        parts += [shape(ellipse(*spot), lighter(top, 0.75)) for spot in [(-0.36, -1, 0.12), (0.05, -1.2, 0.1), (0.4, -0.97, 0.09)]]
    return f'<g transform="translate({x:.0f} {y:.0f}) scale({size:.0f})">{"".join(parts)}</g>'


def landscape(name, sky, sun, hills, plant_colour, grows, night):
    chance = random.Random(name)
    parts = [gradient("sky", sky, 0.62), f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>']
    sun_x = chance.choice([250, 1670])
    parts += [shape(ellipse(sun_x, 230, radius), sun, 0.1) for radius in (340, 240, 160)] + [shape(ellipse(sun_x, 230, 96), sun)]
    for _ in range(70 if night else 0):
        parts.append(shape(star(chance.uniform(0, WIDTH), chance.uniform(0, 520), chance.uniform(3, 13), 0.3, 4), "#FFF6D9", chance.uniform(0.3, 1)))
    for i in range(6):
        parts.append(cloud(i * 380 + chance.uniform(-80, 80), chance.uniform(110, 450), chance.uniform(50, 100), "#FFFFFF", 0.1 if night else 0.6))

    for layer, (level, swell, size) in enumerate([(560, 80, 0), (650, 55, 70), (730, 30, 130), (810, 14, 0)]):
        shift, waves = chance.uniform(0, 7), 4.2 - layer

        def ground(x):
            return level + swell * math.sin(x / WIDTH * waves * 2 * math.pi + shift) + swell / 2 * math.sin(x / 410 + shift * 3)

        colour = blend(*hills, min(1, layer / 2.5))
        outline = "L".join(f"{x} {ground(x):.1f}" for x in range(0, WIDTH + 1, 16))
        parts += [gradient(f"hill{layer}", (lighter(colour, 0.18), colour, darker(colour, 0.35 if layer == 3 else 0.1))),
                  shape(f"M{outline}V{HEIGHT}H0Z", f"url(#hill{layer})"),
                  f'<path d="M{outline}" fill="none" stroke="{lighter(colour)}" stroke-width="{2 + 2 * layer}"/>']
        for i in range((0, 13, 7, 0)[layer]):
            x = (i + chance.random()) * WIDTH / (0, 13, 7)[layer]
            parts.append(plant(grows, x, ground(x) + 22, size * chance.uniform(0.7, 1.2), plant_colour, colour, (0, 0.55, 0.2)[layer]))

    for _ in range(46):
        x, y = chance.uniform(0, WIDTH), chance.uniform(850, HEIGHT)
        reach = (y - 760) / 14
        parts.append(shape(ellipse(x, y, reach * 2.4, reach * 0.55), lighter(hills[1]), 0.22) if chance.random() < 0.6
                     else shape(star(x, y, reach * 0.6, 0.55), lighter(plant_colour, 0.6), 0.8))
    parts += [plant(grows, x, y, size, plant_colour, hills[1], 0) for x, y, size in [(20, 1000, 290), (1910, 980, 270)]]
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">{"".join(parts)}</svg>'


def cloud_bank():
    """Solid on the left, with three rows of puffs toward the right."""
    chance = random.Random(1)
    parts = []
    for edge, colour in [(490, "#B9ABF5"), (380, "#D9D0FF"), (230, "#F4F0FF")]:
        parts.append(f'<rect width="{edge}" height="{HEIGHT}" fill="{colour}"/>')
        parts += [shape(ellipse(edge + chance.uniform(-30, 20), y, chance.uniform(90, 130)), colour) for y in range(0, HEIGHT + 99, 150)]
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="648" height="{HEIGHT}">{"".join(parts)}</svg>'


def cloud_sea():
    """Rows of puffs that fill the screen."""
    chance = random.Random(2)
    parts = [f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#B9ABF5"/>']
    for row in range(6):
        colour, level = blend("#C9BEFF", "#FFFFFF", row / 5), 110 + row * 200
        puffs = [(x, level + chance.uniform(-30, 30), chance.uniform(120, 170)) for x in range(-row * 40, WIDTH + 200, 190)]
        parts += [shape(ellipse(x, y - 10, radius + 6), darker(colour, 0.09)) for x, y, radius in puffs]
        parts += [shape(ellipse(*puff), colour) for puff in puffs] + [shape(f"M0 {level}H{WIDTH}V{HEIGHT}H0Z", colour)]
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">{"".join(parts)}</svg>'


def hero_hall():
    """A night-blue hall with arched windows, hanging banners and a spotlit stage in the middle."""
    chance = random.Random(7)
    parts = [f'<defs>{gradient("wall", ["#130D33", "#2A1F6B", "#4A3399"])}'
             '<radialGradient id="spot" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFE9A3" stop-opacity="0.55"/>'
             '<stop offset="1" stop-color="#FFE9A3" stop-opacity="0"/></radialGradient>'
             '<linearGradient id="beam" x2="0" y2="1"><stop offset="0" stop-color="#FFF6D9" stop-opacity="0.28"/>'
             '<stop offset="1" stop-color="#FFF6D9" stop-opacity="0"/></linearGradient></defs>',
             f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#wall)"/>']
    for x in range(160, WIDTH, 400):
        arch = f"M{x - 110} 760V300A110 110 0 0 1 {x + 110} 300V760Z"
        parts += [shape(arch, "#1B1450"), shape(f"M{x - 92} 760V308A92 92 0 0 1 {x + 92} 308V760Z", "#2F2A7A")]
        parts += [shape(star(x + chance.uniform(-60, 60), chance.uniform(250, 600), chance.uniform(5, 10)), "#FFF6D9", 0.8)
                  for _ in range(4)]
        parts.append(shape(f"M{x - 126} 780H{x + 126}V804H{x - 126}Z", "#5B44B5"))
    for x, colour in ((70, "#F0479B"), (WIDTH - 70, "#4FD8FF")):
        parts.append(shape(f"M{x - 56} 0H{x + 56}V420L{x} 380L{x - 56} 420Z", colour, 0.85))
        parts.append(shape(f"M{x - 56} 0H{x + 56}V40H{x - 56}Z", "#FFC53D"))
    parts.append(shape(f"M0 800H{WIDTH}V{HEIGHT}H0Z", "#241A5E"))
    for i in range(-8, 9):
        parts.append(f'<path d="M{WIDTH / 2 + i * 60} 800L{WIDTH / 2 + i * 260} {HEIGHT}" stroke="#3A2C85" stroke-width="4"/>')
    for y in (840, 900, 980):
        parts.append(f'<path d="M0 {y}H{WIDTH}" stroke="#3A2C85" stroke-width="4"/>')
    parts.append(f'<path d="M{WIDTH / 2 - 90} 0H{WIDTH / 2 + 90}L{WIDTH / 2 + 420} 900H{WIDTH / 2 - 420}Z" fill="url(#beam)"/>')
    parts.append(f'<ellipse cx="{WIDTH / 2}" cy="880" rx="620" ry="170" fill="url(#spot)"/>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">{"".join(parts)}</svg>'


def pedestal():
    """The round stage under the turning hero: gold rim, violet top and a soft shadow baked in."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="900" height="300">'
            '<ellipse cx="450" cy="190" rx="440" ry="100" fill="#0E0926" opacity="0.45"/>'
            '<ellipse cx="450" cy="160" rx="400" ry="96" fill="#B8860B"/>'
            '<rect x="50" y="120" width="800" height="40" fill="#B8860B"/>'
            '<ellipse cx="450" cy="120" rx="400" ry="96" fill="#FFC53D"/>'
            '<ellipse cx="450" cy="114" rx="372" ry="84" fill="#5240B3"/>'
            '<ellipse cx="450" cy="108" rx="300" ry="62" fill="#6A55D6"/>'
            '<ellipse cx="450" cy="100" rx="190" ry="36" fill="#8470F0" opacity="0.6"/></svg>')


def generate(out):
    for name, look in LANDSCAPES.items():
        out.text(f"art/backdrops/{name}.svg",
                 landscape(name, look["sky"], look["sun"], look["hills"], look["plant"], look["grows"], look.get("night")))
    out.text("art/backdrops/cloud_bank.svg", cloud_bank())
    out.text("art/backdrops/cloud_sea.svg", cloud_sea())
    out.text("art/backdrops/hero_hall.svg", hero_hall())
    out.text("art/backdrops/hero_pedestal.svg", pedestal())
