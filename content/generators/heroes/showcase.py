"""The stand on which the shops pose a hero: thirteen mount points along a coil, head first, facing +z."""

import math

from .parts import add, rounded, spline

MOUNT_COUNT = 13
SPACING = 0.8
COIL = [(0, 2.55, 0.55), (0, 1.9, -0.15), (0.05, 1.05, -0.4), (0.5, 0.48, -0.95), (1.4, 0.45, -0.95), (1.95, 0.45, -0.05),
        (1.55, 0.45, 1.0), (0.45, 0.45, 1.45), (-0.75, 0.45, 1.25), (-1.6, 0.5, 0.5), (-1.9, 0.8, -0.5)]


def track(path, name, *keys):
    return {"path": path, "property": name, "keys": keys}


def clip(name, *tracks, loop=False):
    return {"name": name, "loop": loop, "tracks": tracks}


CLIPS = [
    clip("Show_01", track("Pose", "scale", (0, 0.2, 0.2, 0.2), (0.22, 1.1, 1.15, 1.1), (0.4, 1, 1, 1))),
    clip("Change_01", track("Pose", "scale", (0, 1.15, 0.75, 1.15), (0.18, 0.95, 1.1, 0.95), (0.35, 1, 1, 1))),
    clip("Idle_01", track("Pose", "scale", (0, 1, 1, 1), (1.1, 0.99, 1.03, 0.99), (2.2, 1, 1, 1)), loop=True),
    clip("Idle_02", track("Pose", "rotation", (0, 0, 0, 0), (0.8, 0, 8, 0), (2, 0, -8, 0), (2.8, 0, 0, 0)), loop=True),
    clip("Touch_01", track("Pose", "position", (0, 0, 0, 0), (0.12, 0, 0, 0), (0.35, 0, 0.6, 0), (0.6, 0, 0, 0)),
         track("Pose", "scale", (0, 1, 1, 1), (0.12, 1.1, 0.82, 1.1), (0.3, 0.95, 1.1, 0.95), (0.62, 1.06, 0.9, 1.06),
               (0.8, 1, 1, 1))),
    clip("Exit_01", track("Pose", "scale", (0, 1, 1, 1), (0.1, 1.1, 1.1, 1.1), (0.3, 0.01, 0.01, 0.01))),
]


def template():
    curve = spline(COIL, 40)
    mounts = [{"name": "Pos_001", "position": curve[0], "rotation": [4, 0, 0], "scale": 1.2}]
    for ahead, point in zip(curve, curve[1:]):
        if len(mounts) < MOUNT_COUNT and math.dist(point, mounts[-1]["position"]) >= SPACING:
            x, y, z = add(ahead, point, -1)
            turn = (-math.atan2(y, math.hypot(x, z)), math.atan2(x, z), 0)
            mounts.append({"name": f"Pos_{len(mounts) + 1:03}", "position": rounded(point),
                           "rotation": rounded(map(math.degrees, turn))})
    return {"components": [{"type": "Animation", "playOnStart": "Idle_01", "clips": CLIPS}],
            "children": [{"name": "Pose", "children": mounts}]}
