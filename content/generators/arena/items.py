"""What lies on the floor: pellets, diamonds, boxes, and the bowl that holds the pot."""

import random

from .parts import (CREAM, CYAN, DIAMOND_SHADES, FLOOR_Y, GOLD, MAGENTA, POP, RUBY_SHADES, SHRINK, VIOLET, WHITE,
                    component, emitter, gem, mesh, node, part)

GEMS = {"Diamond": (DIAMOND_SHADES, CYAN), "Ruby": (RUBY_SHADES, MAGENTA)}
# The metal of the rim and the gems inside, in the order in which TerrainMgr picks them.
BOWLS = [("#E0935A", "Diamond"), ("#E0935A", "Ruby"), ("#DDE3F7", "Diamond"), ("#DDE3F7", "Ruby"),
         (GOLD, "Diamond"), (GOLD, "Ruby"), ("#FF5D6C", "Diamond")]


def item(name, *looks, components=()):
    """GSEnergy fades an item by the scale tween below it."""
    body = node("Body", component("TweenScale", enabled=False), children=looks)
    return node(name, component("GSEnergy"), *components, children=[body])


def pellet(size, material):
    return node("Pellet", mesh("Quad", material, interpolate=True), scale=size, position=[0, 0.04, 0])


def twinkle(color, rate, radius=0.14):
    return emitter("FxSparkle", loop=True, rate=rate, radius=radius, startColor=color, startSize=[0.14, 0.24],
                   startLifetime=0.6, sizeOverLife=POP)


def halo(color, size):
    return node("Halo", mesh("Plane", "FloorGlow", tint=color, interpolate=True), scale=size)


def trail(color):
    return node("fly", emitter("FxSparkle", loop=True, rate=10, radius=0.05, colors=[color, WHITE], startSize=0.13,
                               startLifetime=0.35, sizeOverLife=SHRINK))


def bowl_model(metal, shades):
    """It is nearly flush with the floor, as snakes pass over it."""
    scatter = random.Random(3)
    heap = [gem([scatter.uniform(0.25, 0.95), 0.07, 0], scatter.uniform(0.17, 0.26), shades, repeat=5,
                rotation=[scatter.uniform(-50, 50), 0, scatter.uniform(-50, 50)]) for _ in range(5)]
    return {"parts": [
        part("lathe", [0, 0, 0], 1, metal, sides=40, gloss=1,
             points=[[1.55, 0], [1.5, 0.09], [1.36, 0.13], [1.24, 0.09], [1.18, 0.01]]),
        part("disc", [0, 0.02, 0], 2.44, "#2B1F6B", sides=40, gloss=0),
        part("torus", [0, 0.02, 0], [2.1, 0.3, 2.1], VIOLET, sides=32, rings=4, thickness=0.03, glow=0.7),
        gem([1.37, 0.15, 0], 0.2, shades, repeat=8),
        *({"parts": [each], "rotation": [0, 29 * i, 0]} for i, each in enumerate(heap))]}


def bowl(name, gem_name, color):
    # The treasure's object is scaled to a hundredth for each entry price in the pot.
    treasure = emitter("Gem", mesh=gem_name, loop=True, rate=7, shape="Disc", radius=7, facing="Tumble",
                       startSpeed=[20, 32], gravityModifier=0.5, startSize=[1.4, 2.2], startLifetime=1.1,
                       spin=[-300, 300], sizeOverLife=[[0, 0], [0.15, 1], [0.85, 1], [1, 0]], alphaOverLife=[[0, 1]])
    return node(name, children=[
        node("Bowl", mesh(name), position=[0, FLOOR_Y, 0]),
        halo(color, 5.5),
        node("Pot", children=[
            node("Amount", component("TextRenderer", lineHeight=0.85, color=CREAM, faceCamera=True), position=[0, 0.6, 0]),
            node("Treasure", treasure, scale=0)])])


def generate(out):
    def template(tree):
        out.json(f"templates/items/{tree['name']}.json", tree)

    template(item("Pellet", pellet(0.4, "PelletCandy")))
    for name, material in (("GiantPellet", "PelletGiant"), ("GiantPellet_Event", "PelletFestive")):
        template(item(name, node("Glow", twinkle(CREAM, 0.7), children=[pellet(0.62, material)])))

    for name, (shades, color) in GEMS.items():
        out.json(f"models/items/{name}.json", gem([0, 0, 0], 1, shades, rotation=[0, 0, 14]))
        stone = node("Gem", mesh(name, "Gem"), scale=0.34, position=[0, 0.1, 0])
        landed = node("drop", twinkle(WHITE, 1.5), children=[halo(color, 0.9)])
        template(item(name, stone, landed, trail(color), components=[component("GSDiamond")]))
        template(node(f"Flying{name}", component("GSDiamond"), children=[{**stone, "scale": 0.24}, trail(color)]))

    out.json("models/items/GiftBox.json", {"parts": [
        part("box", [0, 0, 0], [1, 0.85, 1], MAGENTA, round=0.12),
        part("box", [0, 0, 0], [0.24, 0.9, 1.05], GOLD, round=0.1, repeat=4),
        part("torus", [0.2, 0.55, 0], 0.36, GOLD, rotation=[90, 0, 0], thickness=0.4, sides=8, rings=4, mirror=True)]})
    template(item("GiftBox", node("Box", mesh("GiftBox", "Gem"), component("Rotate"), scale=0.36, position=[0, 0.08, 0]),
                  halo(GOLD, 1)))

    for index, (metal, gem_name) in enumerate(BOWLS):
        shades, color = GEMS[gem_name]
        out.json(f"models/items/Bowl_{index}.json", bowl_model(metal, shades))
        template(bowl(f"Bowl_{index}", gem_name, color))
