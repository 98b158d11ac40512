"""The four maps. They share one layout, which the game server knows too, and differ in floor and props."""

import math
import random
from typing import NamedTuple

from . import raid
from .parts import (CORAL, CREAM, CYAN, FLOOR_Y, GOLD, MAGENTA, MINT, ORANGE, POP, VIOLET, WHITE, ball, component,
                    emitter, mesh, node, part)

ARENA_RADIUS = 30
BUMPER_COUNT, BUMPER_DISTANCE, BUMPER_RADIUS = 6, 13, 0.7
GROUND_LAYER = 12
TRINKET_SPACING = 2.3


def flower(petals, heart):
    return [ball([0.11, 0.04, 0], [0.14, 0.05, 0.11], petals, sides=6, rings=3, repeat=5, gloss=0),
            ball([0, 0.06, 0], [0.11, 0.07, 0.11], heart, sides=6, rings=3)]


def tuft(color):
    return [part("cone", [0.06, 0.08, 0], [0.09, 0.24, 0.09], color, rotation=[0, 0, -28], sides=4, repeat=5, gloss=0)]


def pebbles(color):
    return [ball([x, 0.02, z], [size, size * 0.5, size * 0.8], color, sides=6, rings=3, flat=True, gloss=0.1)
            for x, z, size in ((0, 0, 0.3), (0.2, 0.1, 0.17), (-0.12, 0.18, 0.12))]


def crystals(color, size=1, glow=0.3):
    shard = [[0.5, 0], [0.5, 1.6], [0, 2.3]]
    return [part("lathe", [0, 0, 0], 0.11 * size, color, points=shard, sides=5, flat=True, glow=glow),
            part("lathe", [0.04 * size, 0, 0], 0.08 * size, color, points=shard, rotation=[0, 0, -42], sides=5,
                 flat=True, glow=glow, repeat=3)]


def swirl(position, scale, color, **keys):
    return ball(position, scale, color, sides=12, rings=4, stripes=[color, WHITE] * 3, **keys)


def tree(leaves):
    return [part("cylinder", [0, 0.3, 0], [0.3, 0.6, 0.3], "#9A6238", sides=6),
            ball([0, 1.15, 0], [1.3, 1.1, 1.3], leaves, sides=10, rings=6, gloss=0.2),
            ball([0.5, 0.8, 0], 0.85, leaves, repeat=3, gloss=0.2), ball([0.55, 1.35, 0.1], 0.2, CORAL, repeat=4)]


def fir():
    return [part("cone", [0, 0.5 + 0.42 * i, 0], [1.5 - 0.36 * i, 0.85, 1.5 - 0.36 * i], color, sides=8, gloss=0.1)
            for i, color in enumerate(("#2E8F86", "#8FDCD0", WHITE))]


def lollipop(color):
    return [part("cylinder", [0, 0.45, 0], [0.12, 0.9, 0.12], CREAM, sides=6),
            swirl([0, 1.2, 0], [1.2, 0.35, 1.2], color, rotation=[-50, 0, 0])]


def volcano():
    return [part("lathe", [0, 0, 0], 1, "#4A3A63", points=[[0.95, 0], [0.6, 0.5], [0.38, 1.1], [0.26, 0.95]], sides=7,
                 flat=True, gloss=0), part("disc", [0, 1, 0], 0.6, ORANGE, sides=7, glow=1)]


def bumper(cap, trim):
    r = BUMPER_RADIUS
    return [part("lathe", [0, 0, 0], 1, trim, points=[[r * 0.85, 0], [r * 0.75, 0.3]], sides=16),
            part("torus", [0, 0.26, 0], [r * 1.7, 1.3, r * 1.7], trim, sides=24, rings=6, thickness=0.18),
            ball([0, 0.3, 0], [r * 1.7, 0.85, r * 1.7], cap, sides=24, rings=6, arc=[0.5, 1], gloss=1),
            ball([r * 0.48, 0.62, 0], [0.24, 0.1, 0.24], trim, rotation=[0, 0, -28], rings=3, repeat=5),
            ball([0, 0.71, 0], [0.26, 0.08, 0.26], trim, rings=3)]


class Map(NamedTuple):
    floor: str
    trinkets: list  # low enough for snakes to pass over
    landmarks: list  # tall; they stand around the arena
    bumper: list
    bumper_kind: str  # H0001 bounces with a softer sound


MAPS = {
    "GamePlay_H_M201": Map("floor_meadow",
                           [flower(WHITE, GOLD), flower("#FFB3D1", CREAM), tuft("#4FCB9B"), tuft("#9BE37A"), pebbles("#B9C6C9")],
                           [tree("#3FBF5F"), tree("#8CD94F")], bumper(CORAL, CREAM), "H0001"),
    "GamePlay_H_M203": Map("floor_frost",
                           [crystals("#BDF0FF"), pebbles("#EAF6FF"), pebbles("#9CC4EE")],
                           [fir(), crystals("#9FE4FF", 7)], bumper("#5B6CFF", WHITE), "H0002"),
    "GamePlay_H_M204": Map("floor_candy",
                           [[swirl([0, 0.02, 0], [0.32, 0.08, 0.32], "#F58FC4")], flower("#B9A2F7", CREAM),
                            [part("torus", [0, 0.03, 0], [0.26, 0.2, 0.26], "#E9A873", sides=10, rings=4, thickness=0.55)]],
                           [lollipop(MAGENTA), lollipop(MINT), lollipop(GOLD)], bumper(MINT, "#FFD9EC"), "H0001"),
    "GamePlay_H_M301": Map("floor_ember",
                           [crystals(ORANGE, glow=0.7), pebbles("#3A2E52"), pebbles("#7A679C")],
                           [volcano(), crystals("#FF6A3D", 7, 0.5)], bumper("#3A2E52", ORANGE), "H0002"),
}

BUMPER_CLIPS = [
    {"name": "Idle_01", "loop": True, "tracks": [
        {"path": "Model", "property": "scale", "keys": [[0, 1, 1, 1], [0.9, 1.03, 0.95, 1.03], [1.8, 1, 1, 1]]}]},
    {"name": "Hit_01", "tracks": [
        {"path": "Model", "property": "scale",
         "keys": [[0, 1, 1, 1], [0.07, 1.3, 0.6, 1.3], [0.18, 0.85, 1.35, 0.85], [0.3, 1.08, 0.9, 1.08], [0.4, 1, 1, 1]]}]}]


def on_circle(radius, turns):
    return [round(radius * math.cos(turns * math.tau), 2), FLOOR_Y, round(radius * math.sin(turns * math.tau), 2)]


def shadow(size):
    return node("Shadow", mesh("Plane", "FloorShadow"), scale=size, position=[0.08, 0, -0.1])


def bumpers(name, kind):
    """The number that an obstacle's name starts with is its id in the server's bounce events."""
    for index in range(BUMPER_COUNT):
        yield node(f"{index + 1}_{kind}", component("Animation", clips=BUMPER_CLIPS, playOnStart="Idle_01"),
                   tag="Obstacle", position=on_circle(BUMPER_DISTANCE, index / BUMPER_COUNT),
                   children=[node("Model", mesh(f"{name}_bumper")), shadow(3)])


def trinkets(models, scatter):
    reach = int((ARENA_RADIUS + 3) / TRINKET_SPACING)
    for column in range(-reach, reach + 1):
        for row in range(-reach, reach + 1):
            x, z = ((cell + scatter.uniform(-0.45, 0.45)) * TRINKET_SPACING for cell in (column, row))
            if 2.2 < math.hypot(x, z) < ARENA_RADIUS + 3:
                yield {"position": [round(x, 2), FLOOR_Y, round(z, 2)], "rotation": [0, scatter.randrange(360), 0],
                       "scale": round(scatter.uniform(0.7, 1.1), 2), "components": [mesh(scatter.choice(models))]}


def landmarks(models, scatter):
    for radius, count in ((ARENA_RADIUS + 2.2, 96), (ARENA_RADIUS + 4.4, 80)):
        for index in range(count):
            yield node("Landmark", mesh(scatter.choice(models)), scale=round(scatter.uniform(0.9, 1.3), 2),
                       position=on_circle(radius + scatter.uniform(-0.4, 0.4), index / count), children=[shadow(3)])


def storm():
    """TerrainMgr scales it from a radius of 10 to the boundary."""
    sparks = emitter("FxSparkle", loop=True, rate=260, shape="Ring", radius=10, colors=[CORAL, VIOLET, CYAN],
                     startSpeed=[0, 0.4], gravityModifier=-0.12, startSize=[0.08, 0.16], startLifetime=1.1,
                     sizeOverLife=POP)
    return node("Storm", sparks, mesh("StormWall", "StormWall"), scale=10)


def generate(out):
    out.json("models/maps/StormWall.json",
             {"shape": "lathe", "sides": 160, "points": [[10, -0.5], [10, 0.5]]})
    for name, look in MAPS.items():
        def models(kind, shapes):
            for index, parts in enumerate(shapes):
                out.json(f"models/maps/{name}_{kind}{index}.json", {"parts": parts})
            return [f"{name}_{kind}{index}" for index in range(len(shapes))]

        scatter = random.Random(name)
        out.json(f"models/maps/{name}_bumper.json", {"parts": look.bumper})
        out.json(f"materials/maps/{name}_floor.json", {"shader": "Terrain", "properties": {"_MainTex": look.floor}})
        terrain = component("TerrainMgr", stormObject="Storm", terrainMaterials=[f"{name}_floor", "StormWall"],
                            outSideColor="#4A1070C4", edgeColor="#FF3D7A")
        out.json(f"scenes/{name}.json", {"objects": [
            node("Map", component("LoadAdditive_GamePlay"), terrain, children=[
                node("Floor", mesh("Plane", f"{name}_floor"), position=[0, FLOOR_Y, 0], scale=160),
                node("Ground", component("BoxCollider", size=[160, 1, 160]), layer=GROUND_LAYER, tag="Invincible_Floor",
                     position=[0, FLOOR_Y - 0.5, 0]),
                storm(),
                node("Obstacles", children=bumpers(name, look.bumper_kind)),
                node("Props", children=[*trinkets(models("trinket", look.trinkets), scatter),
                                        *landmarks(models("landmark", look.landmarks), scatter)])]),
            *(raid.objects(out) if name == raid.MAP else [])]})
