"""The raid's stage on GamePlay_H_M301: three artilleries to hold against monsters, and the events between them.

The door closes as the match begins and its end starts the first fight. Holding an artillery ends its fight; the fort
event that follows switches the next artillery on and starts its fight. The third fort event ends the raid."""

import math

from .effects import dust, ring, stars
from .parts import CORAL, CREAM, FLOOR_Y, GOLD, INK, MINT, ORANGE, VIOLET, WHITE, ball, component, emitter, mesh, node, part

MAP = "GamePlay_H_M301"

ROOM_SIZE = 10
# Where the three artilleries stand, in stage order: south-west, south-east, north.
ARTILLERY_PLACES = [(-7.8, -4.5), (7.8, -4.5), (0, 9)]
HOLD_SECONDS = [12, 15, 18]
HOLD_RADIUS = 2
# The stage each artillery sets when held.
HELD_STAGES = [2, 4, 6]
# The players start right beside the artillery they are to hold.
PLAYER_RING = 1
SPAWN_RADIUS, SPAWN_COUNT = 27, 12
# Snake skins that the server accepts as monsters: the darker ones.
MONSTERS = [["S009", "S029"], ["S009", "S024", "S029"], ["S024", "S035", "S038"]]
MONSTER_QUANTITIES = [3, 4, 5]
GATE_PLACE, GATE_SCALE = [0, FLOOR_Y, 26.5], 1.6
STONE, STONE_DARK, IRON = "#6E5C96", "#3A2E52", "#4A4166"


def cannon():
    wheel = part("torus", [0.62, 0.42, -0.1], [0.85, 0.85, 0.85], "#9A6238", rotation=[0, 0, 90], thickness=0.3,
                 sides=14, rings=6, mirror=True)
    return [part("lathe", [0, 0, 0], 1, STONE, points=[[1.3, 0], [1.25, 0.22], [1.0, 0.32], [1.0, 0.32], [0.9, 0.4]],
                 sides=10, flat=True, gloss=0.1),
            part("box", [0, 0.55, -0.1], [0.9, 0.35, 1.1], "#9A6238", round=0.12),
            wheel, ball([0.62, 0.42, -0.1], [0.24, 0.24, 0.24], GOLD, mirror=True),
            part("cylinder", [0, 0.95, 0.25], [0.56, 1.5, 0.56], IRON, rotation=[62, 0, 0], sides=14, gloss=0.9),
            part("torus", [0, 1.27, 0.85], [0.66, 0.5, 0.66], GOLD, rotation=[62, 0, 0], thickness=0.28, sides=14),
            part("torus", [0, 0.8, -0.05], [0.64, 0.5, 0.64], GOLD, rotation=[62, 0, 0], thickness=0.28, sides=14),
            ball([0, 0.72, -0.32], [0.5, 0.5, 0.5], IRON, gloss=0.9),
            ball([0.9, 0.46, 0.75], [0.32, 0.32, 0.32], INK, repeat=3, gloss=0.9)]


def flag(color):
    return [part("cylinder", [0, 1.3, 0], [0.1, 2.6, 0.1], CREAM, sides=6),
            ball([0, 2.62, 0], 0.2, GOLD),
            part("extrude", [0.05, 1.85, 0], [0.9, 0.6, 0.06], color, points=[[0, 0], [1, 0.1], [0.8, 0.5], [1, 0.9], [0, 1]],
                 round=0.04)]


def gate():
    pillar = [part("box", [0, 1.6, 0], [1.1, 3.2, 1.1], STONE, round=0.1, flat=True, gloss=0.1),
              part("lathe", [0, 3.2, 0], 0.7, STONE_DARK, points=[[1, 0], [1, 0.3], [0.2, 1.1]], sides=4, flat=True)]
    return {"pillar": pillar + [ball([0, 3.45, 0], 0.35, ORANGE, glow=0.8)],
            "arch": [part("box", [0, 0, 0], [6.6, 0.7, 1.2], STONE_DARK, round=0.12, flat=True)],
            "bars": [part("cylinder", [x * 0.62, 0, 0], [0.16, 3, 0.16], IRON, sides=6, gloss=0.9) for x in range(-4, 5)] +
                    [part("box", [0, y, 0], [5.4, 0.18, 0.2], GOLD, round=0.05) for y in (-0.9, 0.6)] +
                    [part("cone", [x * 0.62, -1.65, 0], [0.22, 0.35, 0.22], IRON, rotation=[180, 0, 0], sides=6)
                     for x in range(-4, 5)]}


def gas(color, rate, size):
    return emitter("FxPuff", loop=True, rate=rate, shape="Disc", radius=0.7, colors=[color, WHITE], startSpeed=[0.3, 0.8],
                   gravityModifier=-0.08, startSize=[size * 0.6, size], startLifetime=[1.1, 1.8], drag=1,
                   sizeOverLife=[[0, 0.3], [1, 1]], alphaOverLife=[[0, 0], [0.25, 0.7], [1, 0]])


GAS = [gas(MINT, 6, 0.8), gas("#B9F5DA", 10, 1.1), gas(GOLD, 16, 1.3)]

ARTILLERY_CLIPS = [
    {"name": "Idle_01", "loop": True, "tracks": [
        {"path": "Model", "property": "scale", "keys": [[0, 1, 1, 1], [1.2, 1.03, 0.97, 1.03], [2.4, 1, 1, 1]]}]},
    {"name": "Hit_01", "tracks": [
        {"path": "Model", "property": "scale",
         "keys": [[0, 1, 1, 1], [0.08, 1.25, 0.7, 1.25], [0.2, 0.9, 1.2, 0.9], [0.35, 1, 1, 1]]},
        {"path": "Model", "property": "rotation", "keys": [[0, 0, 0, 0], [0.08, 0, 0, 9], [0.2, 0, 0, -6], [0.35, 0, 0, 0]]}]},
    {"name": "Death_02", "tracks": [
        {"path": "Model", "property": "rotation", "keys": [[0, 0, 0, 0], [0.3, 0, 0, 18], [1, 25, 0, 30]]},
        {"path": "Model", "property": "position", "keys": [[0, 0, 0, 0], [0.3, 0, 0.3, 0], [1, 0, -0.35, 0]]},
        {"path": "Model", "property": "scale", "keys": [[0, 1, 1, 1], [1, 0.9, 0.6, 0.9]]}]}]


def at(x, z, y=FLOOR_Y):
    return [round(x, 2), y, round(z, 2)]


def ring_of(centre, radius, count, turn=0):
    return [at(centre[0] + radius * math.cos(turn + i * math.tau / count), centre[1] + radius * math.sin(turn + i * math.tau / count))
            for i in range(count)]


def artillery(index):
    x, z = ARTILLERY_PLACES[index]
    return node(f"Artillery{index + 1}",
                component("SphereCollider", isTrigger=True, radius=HOLD_RADIUS),
                component("Rigidbody", isKinematic=True, useGravity=False),
                component("Animation", clips=ARTILLERY_CLIPS, playOnStart="Idle_01"),
                component("ShowHeadUI", ShowIconOBJ="ArtilleryHeadIcon", HeadUI_Offset=[0, 1.6, 0], IsHaveEndTime=False,
                          IsShowWhenEnabled=True, SSize=1.4, MinSize=0.5),
                component("Artillery", OccupieRange=HOLD_RADIUS, EndTime=HOLD_SECONDS[index],
                          GameStageEnum=HELD_STAGES[index], GasFX=[f"Gas{n}" for n in range(3)]),
                active=False, position=at(x, z), rotation=[0, round(math.degrees(math.atan2(-x, -z))), 0],
                children=[node("Model", mesh("raid_cannon", "ArtilleryCharge"), scale=0.6),
                          node("Circle", mesh("Plane", "RaidHoldCircle"), position=[0, 0.02, 0], scale=HOLD_RADIUS * 2),
                          node("Shadow", mesh("Plane", "FloorShadow"), scale=3.4, position=[0.08, 0.01, -0.1]),
                          *(node(f"Gas{n}", GAS[n], active=False, position=[0, 0.6 + 0.3 * n, 0]) for n in range(3))])


def banner(name, layout):
    """A notice across the middle of the screen, below the gate, faded in and out by its event's tween player."""
    return node(name, component("Layout", Source=layout, AnchorMin=[0.5, 1], AnchorMax=[0.5, 1]),
                component("CanvasGroup", Alpha=0, BlocksHits=False), position=[0, -640, 0])


def shown(group, seconds, delay=0):
    return [{"GroupTarget": group, "IsStartAlpha": True, "StartAlpha": 0, "EndAlpha": 1, "DelayTime": delay,
             "ShowTime": 0.25},
            {"GroupTarget": group, "IsStartAlpha": True, "StartAlpha": 1, "EndAlpha": 0, "DelayTime": delay + seconds,
             "ShowTime": 0.4}]


def popped(target, delay=0):
    return {"PlainTarget": target, "IsStartSize": True, "StartSize": [0.6, 0.6, 1], "SizePos": [1, 1, 1],
            "DelayTime": delay, "ShowTime": 0.25, "Curve": [[0, 0, 0, 4], [1, 1]]}


def door_event():
    """The gate drops behind the players, and the first fight begins."""
    bars_from, bars_to = ([GATE_PLACE[0], round(FLOOR_Y + height * GATE_SCALE, 2), GATE_PLACE[2]] for height in (3.4, 1.55))
    tween = component("J_Canvas_Tween", IsPlayWhenEnabled=False,
                      TweenMoveDatas=[{"PlainTarget": "#GateBars", "IsStartPos": True, "StartPos": bars_from,
                                       "MovePosXY": bars_to, "DelayTime": 0.8, "ShowTime": 0.9,
                                       "Curve": [[0, 0, 0, 0], [0.8, 1.08], [1, 1]]}],
                      TweenSizeDatas=[popped("#DoorBanner", 1.6)],
                      TweenAlphaDatas=shown("#DoorBanner", 2.6, 1.6),
                      IsUseTimerEvent=True, TimerEvent_Time=4.8,
                      TimerEvent=[{"Target": "#Artillery1", "Command": "SetActive", "Argument": True},
                                  {"Target": "#RaidScript", "Command": "PlayGame", "Argument": 1}])
    g = gate()
    return node("Event_CloseDoor", tween, position=GATE_PLACE, scale=GATE_SCALE, children=[
        node("PillarLeft", mesh("raid_gate_pillar"), position=[-3.6, 0, 0]),
        node("PillarRight", mesh("raid_gate_pillar"), position=[3.6, 0, 0]),
        node("Arch", mesh("raid_gate_arch"), position=[0, 3.3, 0]),
        node("GateBars", mesh("raid_gate_bars"), position=[0, 3.4, 0]),
        node("Dust", dust(18, 4, 0.6, colors=[STONE, CREAM], startDelay=1.65), position=[0, 0.1, 0])]), g


def fort_event(index):
    """The held artillery raises the players' flag; the next artillery comes on and its fight begins."""
    x, z = ARTILLERY_PLACES[index]
    flag_from, flag_to = at(x, z, FLOOR_Y - 6), at(x, z)
    calls = []
    if index < 2:
        calls = [{"Target": f"#Artillery{index + 2}", "Command": "SetActive", "Argument": True},
                 {"Target": "#RaidScript", "Command": "PlayGame", "Argument": 2 * index + 3}]
    tween = component("J_Canvas_Tween", IsPlayWhenEnabled=False,
                      TweenMoveDatas=[{"PlainTarget": "Flag", "IsStartPos": True, "StartPos": flag_from,
                                       "MovePosXY": flag_to, "ShowTime": 1.2, "Curve": [[0, 0, 0, 0], [0.85, 1.05], [1, 1]]}],
                      TweenSizeDatas=[popped(f"#Fort{index + 1}Banner", 0.6)],
                      TweenAlphaDatas=shown(f"#Fort{index + 1}Banner", 3.4 if index < 2 else 6, 0.6),
                      IsUseTimerEvent=bool(calls), TimerEvent_Time=5.2, TimerEvent=calls)
    return node(f"Event_Fort{index + 1}", tween, active=False, position=at(x, z), children=[
        node("Captured", mesh("raid_cannon_held"), scale=1.1, rotation=[0, round(math.degrees(math.atan2(-x, -z))), 0]),
        node("Flag", mesh("raid_flag"), position=[0, -2.6, 0], scale=2.2),
        node("Cheer", ring(MINT, 9, 0.9), stars(40, 9, 0.8, [GOLD, MINT, CREAM]), position=[0, 0.4, 0])])


def mark_target():
    """The trail from the own snake to the artillery of the fight, with a ring over the artillery."""
    return node("MarkTarget", component("MarkTarget", Trail="Trail", FXOBJ="Mark", MarkTime=5), children=[
        node("Trail", component("LineRenderer", material="RaidTrail", flat=True, startWidth=0.9, endWidth=0.9,
                                startColor=GOLD, endColor=CREAM, alpha=[[0, 0], [0.15, 1], [0.85, 1], [1, 0]])),
        node("Mark", ring(GOLD, 4.5, 0.9, loop=True, rate=1.6), active=False)])


def camera():
    """Looks over the whole arena while the events play, drifting slowly."""
    drift = {"name": "Drift", "loop": True, "tracks": [
        {"path": "Lens", "property": "position", "keys": [[0, 0, 0, 0], [6, 2.5, 0, 1], [12, 0, 0, 0], [18, -2.5, 0, 1],
                                                        [24, 0, 0, 0]]}]}
    return node("AnimatorCamera", component("Animation", clips=[drift], playOnStart="Drift"), active=False, children=[
        node("Lens", component("Camera", fieldOfView=58, farClip=120), tag="MainCamera", position=[0, 31, -27],
             rotation=[50, 0, 0])])


def overlay():
    return node("RaidOverlay", component("Canvas", SortingOrder=-5), children=[
            banner("DoorBanner", "RaidDoorBanner"),
            *(banner(f"Fort{n + 1}Banner", f"RaidFort{n + 1}Banner") for n in range(3)),
            node("ResurrectionUI", component("Layout", Source="RaidRespawnBanner", AnchorMin=[0.5, 0.5],
                                             AnchorMax=[0.5, 0.5]),
                 component("CanvasGroup", Alpha=0, BlocksHits=False),
                 component("J_Canvas_Tween", IsPlayWhenEnabled=False, TweenSizeDatas=[popped(".")],
                           TweenAlphaDatas=shown(".", 4.4)), position=[0, -120, 0])])


def generate_models(out, gate_parts):
    out.json("models/maps/raid_cannon.json", {"parts": cannon()})
    held = [dict(p, color=MINT) if p["color"] in (IRON,) else p for p in cannon()]
    out.json("models/maps/raid_cannon_held.json", {"parts": held})
    out.json("models/maps/raid_flag.json", {"parts": flag(MINT)})
    for name, parts in gate_parts.items():
        out.json(f"models/maps/raid_gate_{name}.json", {"parts": parts})
    out.json("materials/maps/ArtilleryCharge.json", {"shader": "Toy", "properties": {"_ChargeColor": MINT}})
    out.json("materials/maps/RaidHoldCircle.json", {"shader": "FloorDecal", "queue": 2700,
                                                    "properties": {"_MainTex": "fx_ring", "_Additive": 0.5}})
    out.json("materials/maps/RaidTrail.json", {"shader": "Unlit", "queue": 2750,
                                               "properties": {"_MainTex": "fx_raid_trail", "_Additive": 0.6,
                                                              "_MainTex_ST": [6, 1, 0, 0]}})
    for index in range(3):
        out.json(f"templates/maps/RaidPrompt{index + 1}.json",
                 {"components": [{"type": "Layout", "Source": f"RaidPrompt{index + 1}"}]})
    out.json("templates/maps/ArtilleryHeadIcon.json", {"components": [{"type": "Layout", "Source": "ArtilleryHeadIcon"}]})


def objects(out):
    door, gate_parts = door_event()
    generate_models(out, gate_parts)
    points = [ring_of(place, PLAYER_RING, ROOM_SIZE, 0.3) for place in ARTILLERY_PLACES]
    script = component(
        "SceneEvent_M301",
        **{f"MonsterStageQuantity_{n + 1}": MONSTER_QUANTITIES[n] for n in range(3)},
        **{f"MonsterStageList_{n + 1}": MONSTERS[n] for n in range(3)},
        Artillery=[f"#Artillery{n + 1}" for n in range(3)], StrangePoint="#StrangePoint",
        **{f"PlayerResurrectionPoint_{n + 1}": [f"#Stage{n + 1}Point{i}" for i in range(ROOM_SIZE)] for n in range(3)},
        MarkTarget="#MarkTarget", Player_ShowHeadUI="#PlayerPrompt",
        PlayerLanguagePrompt=[f"RaidPrompt{n + 1}" for n in range(3)], ResurrectionUI="#ResurrectionUI",
        AnimatorCamera="#AnimatorCamera", Event_CloseDoor_OBJ="#Event_CloseDoor",
        **{f"Event_Fort{n + 1}_OBJ": f"#Event_Fort{n + 1}" for n in range(3)})
    return [node("Raid", component("MonsterManager"), children=[
        node("RaidScript", script),
        *(artillery(n) for n in range(3)),
        node("StrangePoint", children=[node(f"Spawn{i}", position=p)
                                       for i, p in enumerate(ring_of((0, 0), SPAWN_RADIUS, SPAWN_COUNT, 0.26))]),
        node("PlayerPoints", children=[node(f"Stage{n + 1}Point{i}", position=p)
                                       for n in range(3) for i, p in enumerate(points[n])]),
        node("PlayerPrompt", component("ShowHeadUI", HeadUI_Offset=[0, 0.2, -0.8], HeadUI_Time=4.5, SSize=1.3, MinSize=0.6)),
        door, *(fort_event(n) for n in range(3)), mark_target(), camera(), overlay()])]
