"""Writes content/brains/Forager.brain, the bots' brain. Run it after changing the tree below."""

import struct
from pathlib import Path

PLUS, GREATER, ALL = 1, 1, -1
DIE, SPEEDING = 1, 8
NEAREST, FARTHEST = 0, 1
JUMP, SPEED_UP, SPEED_DOWN = 1, 4, 5


def value(setting):
    if isinstance(setting, str):
        return bytes([len(setting)]) + setting.encode()
    return struct.pack("<f" if isinstance(setting, float) else "<i", setting)


def leaf(kind, *settings):
    return b"\x01" + value(kind) + b"".join(map(value, settings))


def composite(kind):
    return lambda *children: leaf(kind) + b"".join(children) + b"\x00"


entry, selector, sequence, parallel = map(composite, ["Entry", "Selector", "Sequence", "Parallel"])


def every(seconds, timer, *steps):
    return sequence(
        leaf("DeltaTimeNode", timer, PLUS),
        leaf("CheckFloatNode", timer, seconds, GREATER),
        leaf("SetFloatNode", timer, 0.0),
        *steps,
    )


def head_for(search_range, order):
    """Succeeds when there is food in range; the approach itself always fails."""
    return sequence(
        leaf("SearchItemNode", "Food", search_range, ALL),
        leaf("LockItemTargetNode", "Food", "Target", order),
        parallel(leaf("ApproachNode", "Target", 0.0)),
    )


when_dead = sequence(leaf("OnStateKeepNode", DIE), parallel(every(1.5, "DeadFor", leaf("RebirthNode"))))

choose_course = selector(
    # The farthest food lies across the arena, so heading for it leads away from the boundary.
    sequence(leaf("DetectBoundaryNode", 1.0, -1.0), head_for(-1.0, FARTHEST)),
    head_for(8.0, NEAREST),
    head_for(-1.0, NEAREST),
    leaf("HangAroundNode"),
)

avoid_snakes = sequence(leaf("SearchPlayerNode", 1.5, ALL), leaf("AvoidNode", 0.2))

use_skills = parallel(
    every(7.0, "SinceJump", leaf("SkillNode", JUMP)),
    every(11.0, "SinceSprint", leaf("SkillNode", SPEED_UP), leaf("SetFloatNode", "Sprinting", 0.0)),
    sequence(leaf("OnStateKeepNode", SPEEDING), every(0.5, "Sprinting", leaf("SkillNode", SPEED_DOWN))),
)

brain = entry(selector(when_dead, parallel(choose_course, avoid_snakes, use_skills, leaf("InputAngleNode"))))

if __name__ == "__main__":
    (Path(__file__).parent.parent / "brains" / "Forager.brain").write_bytes(value(1) + brain)
