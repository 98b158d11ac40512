"""The heroes' skills and the statuses that they cause: one list yields the skill and status tables, the attacks'
damage, the client's skill list, the skill objects, their icons and their sounds. A skill's place in SKILLS is its id."""

import math
import random
from typing import NamedTuple

from _sticker import INK, WHITE, ellipse, flat, gloss, line, picture, polygon, solid, sparkle, star
from arena.parts import CORAL, CREAM, CYAN, FADE, GOLD, MAGENTA, MINT, ORANGE, POP, SHRINK, SOLID, SPREAD, VIOLET
from arena.parts import component, emitter, node

NO_STATUS = -1
ENEMY, FRIEND = 0, 1
NONE, FOLLOW, TWEEN = 0, 1, 2
SPHERE, BOX = 1, 2


class Status(NamedTuple):
    name: str
    seconds: float
    damage: int  # segments drained a second
    defense: int  # percent of damage warded off; below 0 takes more
    colors: tuple
    shake_seconds: float = -1
    see_through: bool = False


class Area(NamedTuple):
    """Where a skill hurts: a sphere cut to a cone, or a box, in front of where it stands."""
    shape: int
    size: tuple  # sphere: (radius, cone degrees); box: (width, length)
    ahead: float = 0  # metres in front of the head, for a skill that follows it
    checks: int = 1  # checks that found someone before it stops
    seconds_between: float = 0.5
    delay: float = 0


class Emitter(NamedTuple):
    """Volleys of missiles. Each missile flies `reach` metres at its turn and bursts into the skill's landing."""
    turns: tuple  # degrees about the vertical, one missile each
    volleys: int
    seconds_between: float
    reach: float
    flight_seconds: float
    homing: bool = False
    rain: tuple = ()  # ground points (sideways, ahead) where missiles fall from above, one a volley
    drop: float = 4  # metres above the ground that they fall from
    one_by_one: bool = False  # fires the missiles one after another, all heading for one point ahead


class Assign(NamedTuple):
    """Marks the leaders of the ranking that it may hit, and strikes them with the skill's landing after a delay."""
    targets: int
    delay: float


class Skill(NamedTuple):
    name: str
    hero: str
    cooldown: int
    uses: int
    area: Area
    attack: str = "null"
    damage: int = 0  # segments lost
    status: str = ""
    targets: tuple = (ENEMY,)
    move: int = NONE
    travel: tuple = (0, 0)  # metres ahead and the arc's height, for a skill that flies
    landing: "Skill" = None  # a skill object that takes over where the flight ends
    emitter: "Emitter" = None  # fires missiles that burst into the landing, instead of hurting itself
    assign: Assign = None  # picks its targets from the ranking, instead of hurting around itself
    strike: dict = None  # a strike that looks ahead once and may tick or leap on: its fields, instead of `area`'s
    colors: tuple = (CREAM, GOLD)
    look: str = "burst"
    glyph: str = ""
    sound: str = ""
    reset_on_revive: bool = True
    on_floor: bool = False  # its look lies on the floor wherever it lands
    foe_colors: tuple = ()  # how it looks when a snake that is not a friend cast it
    banner: bool = False  # shows its icon at the top of the screen while it charges


STATUSES = [
    Status("Burning", 3, 2, 0, (ORANGE, CORAL, GOLD)),
    Status("Poisoned", 5, 1, 0, (MINT, "#8CFF5C", VIOLET)),
    Status("Shocked", 2.5, 1, -20, (CYAN, WHITE, GOLD), shake_seconds=0.5),
    Status("Shielded", 4, 0, 60, (CYAN, "#B4F2FF", WHITE)),
    Status("Dazed", 3, 0, -35, (MAGENTA, VIOLET, CREAM), see_through=True),
    Status("Rooted", 3, 1, -10, ("#2FA84F", MINT, "#7A4A21")),
]


def landing(name, radius, attack, damage, colors, status="", checks=1, **looks):
    return Skill(name, "", 0, 0, Area(SPHERE, (radius, 360), checks=checks), attack, damage, status, colors=colors,
                 **looks)


def arrow_rain(count, centre, inner, outer, seed):
    """Ground points of a rain, spread at random over the ring between `inner` and `outer` metres about `centre`."""
    draw = random.Random(seed)
    points = []
    for _ in range(count):
        r, a = draw.uniform(inner, outer), draw.uniform(0, math.tau)
        points.append((round(centre[0] + r * math.cos(a), 2), round(centre[1] + r * math.sin(a), 2)))
    return tuple(points)


SKILLS = [
    Skill("ThornRing", "sprout", 14, 6, Area(SPHERE, (3.2, 360), delay=0.25), "Thorns", 8, "Rooted", move=FOLLOW,
          colors=("#2FA84F", MINT, CREAM), look="ring", glyph="thorns", sound="bass 1: C3 G3 C4*2"),
    Skill("SeedBomb", "sprout", 18, 5, Area(SPHERE, (0.6, 360)), move=TWEEN, travel=(5, 1.8),
          landing=landing("SeedBurst", 2.8, "Seed", 14, ("#6FDC4A", GOLD, CREAM)),
          colors=("#6FDC4A", "#7A4A21"), look="ball", glyph="seed", sound="pluck 1: G4 C5 . E5 G5*2"),
    Skill("FireBreath", "ember", 16, 5, Area(SPHERE, (5.5, 80), checks=3), "Flame", 6, "Burning", move=FOLLOW,
          colors=(ORANGE, CORAL, GOLD), look="cone", glyph="flame", sound="wind 1: C4>C6*4\nboom 0.4: C3"),
    Skill("MeteorShower", "ember", 24, 3, Area(SPHERE, (0, 360)),
          emitter=Emitter((0,), 6, 0.22, 4, 0.4, rain=arrow_rain(6, (0, 3), 0.6, 2, "MeteorShower")),
          landing=landing("MeteorImpact", 2.2, "Meteor", 12, (ORANGE, GOLD, CORAL), "Burning", on_floor=True),
          colors=(CORAL, ORANGE), look="none", glyph="meteor", sound="wind 1: C7>C5*3\nboom 1: . . C3 . C3 . C3"),
    Skill("TideWave", "finn", 16, 5, Area(BOX, (3, 2), checks=99, seconds_between=0.2), "Tide", 10, move=TWEEN,
          travel=(7, 0), colors=(CYAN, "#1F6FE0", WHITE), look="wave", glyph="wave",
          sound="wind 1: C5>G5*2 G5>C5*3\nbell 0.3: E5 G5 C6"),
    Skill("BubbleGuard", "finn", 20, 4, Area(SPHERE, (0.8, 360)), status="Shielded", targets=(FRIEND,),
          move=FOLLOW, colors=(CYAN, "#B4F2FF", WHITE), look="bubble", glyph="bubble",
          sound="bell 1: C6 E6 G6 C7*3"),
    Skill("GroundPound", "mochi", 15, 6, Area(SPHERE, (3.6, 360), delay=0.3), "Pound", 12, "Dazed",
          colors=("#FFB0CB", CREAM, GOLD), look="ring", glyph="pound", sound="kick 1: C3 . C2*3\nboom 0.6: . C3"),
    Skill("SweetTrap", "mochi", 20, 4, Area(BOX, (3, 3), checks=6), "Sticky", 4, "Rooted", move=TWEEN,
          travel=(3, 1),
          colors=("#FF85AE", CREAM, MAGENTA), look="pad", glyph="candy", sound="marimba 1: E5 G5 C6 G5 C6*2"),
    Skill("RocketSwarm", "volt", 18, 4, Area(SPHERE, (0, 360)), emitter=Emitter((-35, 35, 0), 1, 0.1, 8, 1.2, homing=True,
                                                                         one_by_one=True),
          landing=landing("RocketBlast", 1.6, "Rocket", 7, (CYAN, WHITE, GOLD), "Shocked"),
          colors=(CYAN, WHITE, GOLD), look="none", glyph="bolt", sound="chip 1: C5 E5 G5 C6\nwind 0.6: C5>C7*3"),
    Skill("RailBeam", "volt", 22, 4, Area(BOX, (1.4, 12), ahead=6.5, delay=0.35), "Rail", 20, move=FOLLOW,
          colors=("#4FF0FF", "#4F7DF0", WHITE), look="beam", glyph="beam", sound="chip 1: C4>C7*3\nsine 0.5: C7*2"),
    Skill("RicochetFeather", "rio", 16, 5, Area(SPHERE, (1.6, 360)), "Feather", 9, "Dazed",
          strike={"Radius": 1.6, "AttackID": "Feather", "bounce": True, "BounceRadius": 9, "Bounce_Quantity": 3,
                  "Bounce_Speed": 0.25, "DelayTime": 0.1, "OffsetPosition": [0, 0, 1.5]},
          colors=(WHITE, "#35E0A8", GOLD), look="streak", glyph="feather", sound="wind 1: G5>C7 . G5>C7 . G5>C7"),
    Skill("DiveStrike", "rio", 18, 5, Area(SPHERE, (1.6, 360), checks=99, seconds_between=0.1), "Dive", 14,
          move=TWEEN, travel=(6, 0), colors=(GOLD, "#FF4D5E", CREAM), look="streak", glyph="dive",
          sound="wind 1: C6>C4*2\nkick 0.6: . . C3"),
    Skill("VenomSpit", "nefer", 16, 5, Area(SPHERE, (0.5, 360)), move=TWEEN, travel=(5, 1.5),
          landing=landing("VenomPool", 2.6, "Venom", 4, (MINT, "#8CFF5C", VIOLET), "Poisoned", checks=6, on_floor=True,
                          foe_colors=(MAGENTA, CORAL, VIOLET)),
          colors=(MINT, VIOLET), look="ball", glyph="drop", sound="pluck 1: C5 G4 . E4\nwind 0.4: . C5>C4"),
    Skill("CobraMark", "nefer", 22, 4, Area(SPHERE, (0, 360)), assign=Assign(2, 1.2),
          landing=landing("CobraStrike", 1.4, "Fangs", 14, (MAGENTA, VIOLET, GOLD), "Dazed"),
          colors=(MAGENTA, VIOLET, GOLD), glyph="eye", banner=True, sound="pad 1: C5+E5 G5+B5*3\nbell 0.6: . . . C6 . B5"),
    Skill("Pounce", "tabby", 13, 6, Area(BOX, (2.2, 3.5), ahead=2), "Pounce", 12, move=FOLLOW,
          colors=(ORANGE, CREAM, GOLD), look="slash", glyph="paw", sound="snare 1: C4 . C4\nmarimba 0.5: . G5 C6"),
    Skill("ClawFrenzy", "tabby", 20, 4, Area(SPHERE, (2.6, 360), checks=3, seconds_between=0.4), "Claw", 7,
          move=FOLLOW, strike={"Radius": 2.6, "AttackID": "Claw", "AttackID2": "Claw", "IsFollowOwner": True,
                               "IsUseAdaptive": True, "IsAdaptive_Radius": True,
                               "IsFollowOwner_R": True, "IsStatus": True, "StatusIntervalTime": 0.4,
                               "StatusLifeTime": 1.2, "DelayTime": 0.1},
          colors=(CORAL, WHITE, ORANGE), look="slash", glyph="claws",
          sound="snare 1: C4 C4 . C4 C4\nhat 0.5: C6 C6 . C6 C6"),
]

# No hero's: the idle strike's lightning. The struck snake owns it and is its only target.
IDLE_STRIKE = landing("TurtleLightning", 1.4, "TurtleLightning", 999, (WHITE, CYAN, GOLD))._replace(
    targets=(FRIEND,), look="lightning")

STATUS_ROWS = {status.name: row for row, status in enumerate(STATUSES, start=1)}  # row 0 stays unused


def hero_skills(hero):
    ids = [index for index, skill in enumerate(SKILLS) if skill.hero == hero]
    return tuple(ids) if ids else None


def damage_rows():
    attacks = {}
    for skill in (*SKILLS, IDLE_STRIKE):
        for part in (skill, skill.landing):
            if part and part.attack != "null":
                attacks[part.attack] = part.damage
    return [{"ID": attack, "Value": value} for attack, value in attacks.items()]


# What a skill looks like.
def looks(skill):
    a, b, c = (*skill.colors, *skill.colors)[:3]
    area = skill.area
    size = area.size[0]
    if area.shape == BOX:
        width, length = area.size
        # Discs side by side along the box, so that the particles keep their own shape.
        count = max(1, round(length / width * 1.5))
        moving = skill.move == TWEEN
        timing = dict(rate=60 / count, loop=True, duration=1, worldSpace=False) if moving else dict(
            burst=int(width * width * 6 / count * length) + 6)
        discs = [node(f"Part{i}", emitter("FxGlow", shape="Disc", radius=width / 2, colors=[a, b, c],
                                          startSize=[0.6, 1.1], startLifetime=[0.35, 0.6], sizeOverLife=POP,
                                          alphaOverLife=FADE, **timing),
                      emitter("FxSparkle", shape="Disc", radius=width / 2, colors=[c, a], startSpeed=[0.5, 2],
                              startSize=[0.2, 0.4], startLifetime=[0.4, 0.7], sizeOverLife=POP,
                              **{**timing, **({"rate": timing["rate"] / 3} if moving else
                                               {"burst": timing["burst"] // 3 + 2})}),
                      position=[0, 0.2, (i + 0.5) * length / count - length / 2]) for i in range(count)]
        charge = node("Charge", emitter("FxGlow", burst=1, startColor=a, startSize=1.8,
                                        startLifetime=area.delay + 0.2, alphaOverLife=[[0, 0], [0.7, 1], [1, 0]],
                                        worldSpace=False), position=[0, 0.4, -area.ahead])
        if not area.delay:
            return discs
        if moving:
            return [*discs, charge]
        # The discs come on when the box starts to hurt.
        return [node("Strike", component("skill_TimingOpen", OPenTime=area.delay,
                                         MoreObj=[disc["name"] for disc in discs]), children=discs), charge]
    if skill.look == "cone":
        return [node("Breath", emitter("FxPuff", rate=90, duration=0.5, shape="Cone", spread=area.size[1] / 2,
                                       radius=0.2, colors=[a, b, c], startSpeed=[size * 1.6, size * 2.2], drag=1.5,
                                       startSize=[0.5, 1.1], startLifetime=[0.35, 0.55], sizeOverLife=SPREAD,
                                       alphaOverLife=FADE, worldSpace=False))]
    if skill.look in ("ball", "streak"):
        trail = emitter("FxGlow", rate=90, duration=3, loop=True, colors=[a, b], startSize=[0.6, 1],
                        startLifetime=0.4, sizeOverLife=SHRINK, alphaOverLife=FADE)
        sparks = emitter("FxSparkle", rate=30, duration=3, loop=True, colors=[a, WHITE], startSpeed=[0.5, 1.5],
                         startSize=[0.2, 0.35], startLifetime=0.5, sizeOverLife=SHRINK)
        core = emitter("FxGlow", rate=80, duration=3, loop=True, startColor=WHITE, startSize=1.5, startLifetime=0.08,
                       worldSpace=False)
        return [node("Trail", trail, sparks), node("Core", core)]
    if skill.look == "lightning":
        # A bolt falls from the sky in a few flashes, then the ground bursts.
        bolt = [node(f"Flash{i}", emitter("FxGlow", burst=1, startColor=WHITE if i % 2 else b, startSize=1.1 - i * 0.08,
                                          startLifetime=0.25, startDelay=0.02 * (6 - i), alphaOverLife=FADE),
                     position=[0.18 * (-1) ** i, 0.7 * i, 0]) for i in range(7)]
        return [*bolt, node("Burst", emitter("FxRing", burst=1, facing="Up", startColor=b, startSize=size * 2.4,
                                             startLifetime=0.5, startDelay=0.15, sizeOverLife=SPREAD,
                                             alphaOverLife=FADE),
                            emitter("FxSparkle", burst=24, shape="Sphere", radius=0.4, colors=[a, b, c],
                                    startSpeed=[2, 4], startSize=[0.2, 0.4], startLifetime=[0.4, 0.7],
                                    startDelay=0.15, sizeOverLife=SHRINK))]
    if skill.look == "bubble":
        return [node("Bubble", emitter("FxRing", burst=2, startColor=a, startSize=2.4, startLifetime=0.6,
                                       sizeOverLife=SPREAD, alphaOverLife=FADE), position=[0, 1, 0])]
    rings = [emitter("FxRing", burst=1, facing="Up", startColor=a, startSize=size * 2.2, startLifetime=0.5,
                     startDelay=area.delay, sizeOverLife=SPREAD, alphaOverLife=FADE),
             emitter("FxPuff", burst=int(size * 8), shape="Ring", radius=size * 0.3, colors=[a, b, c],
                     startSpeed=[size * 1.4, size * 2.2], drag=4, startSize=[0.35, 0.6], startLifetime=[0.4, 0.7],
                     startDelay=area.delay, sizeOverLife=POP, alphaOverLife=SOLID),
             emitter("FxStar", burst=int(size * 4), shape="Sphere", radius=size * 0.5, colors=[a, c],
                     startSpeed=[1, 3], startSize=[0.2, 0.4], startLifetime=[0.5, 0.8], startDelay=area.delay,
                     spin=[-300, 300], sizeOverLife=SHRINK)]
    if area.checks > 1:
        rings.append(emitter("FxSparkle", rate=30, duration=area.checks * area.seconds_between, shape="Disc",
                             radius=size, colors=[a, b, c], startSpeed=[0.5, 1.5], startSize=[0.2, 0.4],
                             startLifetime=0.5, sizeOverLife=POP, worldSpace=False))
    return [node("Burst", *rings)]


def grows(children):
    """Scales the children with the caster, for a skill made for a newborn's head, whose scale is 0.3."""
    return component("Skill_Adaptive", BaseSize=0.3, AdaptiveTransformSizes=[{"Transform": child} for child in children])


def skill_object(skill, name):
    area = skill.area
    assert area.ahead == 0 or skill.move == FOLLOW, f"{skill.name} must follow its caster to stand ahead of it"
    fields = {
        "Delay_Time": area.delay, "Spawnrate": area.seconds_between, "Player_Overlap_One": area.checks == 1,
        "Overlap_Quantity": area.checks, "Is_Fire_End_Die": False, "Sound_Name": "",
        "SkillMoveMod": skill.move, "MovePotOffset": [0, 0, area.ahead],
        "MoveToPosition": [0, 0, skill.travel[0]], "MoveMaxHeigh": skill.travel[1],
        "MoveLifeTime": 0.3 + skill.travel[0] * 0.07, "skillColliderMod": area.shape,
        "TagDamage": list(skill.targets), "AlignRotationToZero_X": True, "AlignRotationToZero_Z": True,
        "Attack_ID": skill.attack, "Status_Effects_Index": STATUS_ROWS.get(skill.status, NO_STATUS),
        "Start_Sound_Name": f"Skill_{skill.name}" if skill.sound else "",
    }
    if skill.landing:
        fields["MoveEndSkillObj"] = f"Skill_{skill.landing.name}"
    if area.shape == SPHERE:
        fields |= {"ColliderSphereSize": area.size[0], "ColliderSphereAngles": area.size[1]}
    else:
        fields |= {"ColliderBoxSize": [area.size[0], 2, area.size[1]]}
    seconds = area.delay + area.checks * area.seconds_between + 0.8 if area.checks < 99 else 0
    seconds = max(seconds, fields["MoveLifeTime"] + 0.1 if skill.move == TWEEN else 0, 1.2)
    if skill.strike:
        strike = {"AlignRotationToZero_X": True, "AlignRotationToZero_Z": True, "TagDamage": list(skill.targets),
                  "Start_Sound_Name": fields["Start_Sound_Name"], **skill.strike}
        leaps = strike.get("Bounce_Quantity", 0) * strike.get("Bounce_Speed", 0) * 2
        return node(name, component("DamageSkill", **strike),
                    component("SurvivalTime", Survival_Time=round(seconds + leaps, 2)),
                    *([grows(["Look"])] if strike.get("IsUseAdaptive") else []),
                    children=[node("Look", children=looks(skill))])
    return node(name, component("skill_Damage", **fields), component("SurvivalTime", Survival_Time=round(seconds, 2)),
                *glasses(skill), children=[look(skill)])


def look(skill):
    """With foe colours, one look for a caster that is a friend of the own snake and one for any other."""
    floor = [component("skill_FloorEffects", OffsetHeight=0.05, ReHeight=True)] if skill.on_floor else []
    if not skill.foe_colors:
        return node("Look", *floor, children=looks(skill))
    return node("Look", *floor, children=[node("Foe", children=looks(skill._replace(colors=skill.foe_colors))),
                                          node("Friend", children=looks(skill))])


def glasses(skill):
    return [component("skill_Glasses", Effs=["Look/Foe", "Look/Friend"])] if skill.foe_colors else []


def missile_object(skill, name):
    """The missile of an emitter: it flies ahead, or falls in a rain, and bursts into the skill's landing."""
    shot = skill.emitter
    trail = emitter("FxGlow", rate=90, duration=3, loop=True, colors=list(skill.colors[:2]), startSize=[0.5, 0.8],
                    startLifetime=0.3, sizeOverLife=SHRINK, alphaOverLife=FADE)
    core = emitter("FxGlow", rate=60, duration=3, loop=True, startColor=WHITE, startSize=1.1, startLifetime=0.08,
                   worldSpace=False)
    falls = bool(shot.rain)
    fields = {
        "MoveMode": 0, "Movedistance": shot.drop if falls else shot.reach, "Speed": shot.flight_seconds,
        "Seeker": shot.homing, "DurationLock": 0.25, "distanceLock": 7, "MeleeDirectionN": 0.2, "Radius": 0.9,
        "explosiveObject": f"Skill_{skill.landing.name}", "IsEndPos": True,
        "IsExplosionTime": True, "ExplosionTime": shot.flight_seconds + (0 if falls else 0.4),
        "TagDamage_A": [ENEMY], "TagDamage_B": [ENEMY] if not falls else [],
        "AlignRotationToZero_X": True, "AlignRotationToZero_Z": True, "IsUseAdaptive": True, "IsAdaptive_Radius": True,
    }
    return node(name, component("skill_MoverMissile", **fields),
                component("SurvivalTime", Survival_Time=round(shot.flight_seconds + 1.2, 2)), grows(["Trail", "Core"]),
                children=[node("Trail", trail), node("Core", core)])


def emitter_object(skill, name):
    shot = skill.emitter
    missile = f"Skill_{skill.name}Missile"
    if shot.one_by_one:
        # From beside the head, left and right of it by the missile's turn, each towards one point ahead.
        places = [{"NextTime": 0 if i == 0 else shot.seconds_between,
                   "Pos": [round(math.sin(math.radians(turn)) * 1.4, 2), 0, 0]} for i, turn in enumerate(shot.turns)]
        seconds = len(shot.turns) * shot.seconds_between + shot.flight_seconds + 1.5
        return node(name, component("skill_PointTransmitter", Skill=missile, IsArrowRain=True, ArrowRainDatas=places,
                                    FiresNumber=len(shot.turns), StartingPosition=[0, 0.6, 0.5],
                                    TargetPosition=[0, 0.6, shot.reach * 0.9], SkillMoveMod=skill.move,
                                    EffectObj=f"Skill_{skill.name}Launch", EffectObjNow=True,
                                    AlignRotationToZero_X=True, AlignRotationToZero_Z=True),
                    component("SurvivalTime", Survival_Time=round(seconds, 2)))
    if shot.rain:
        parts = [{"Obj": missile, "Pot": [0, shot.drop, 0], "Rot": [90, 0, 0]}]
        rain = [{"Pot": [x, 0, z], "NextTime": shot.seconds_between} for x, z in shot.rain]
        middle = [sum(axis) / len(shot.rain) for axis in zip(*shot.rain)]
        fields = {"IsArrowRain": True, "ArrowRainDatas": rain, "ArrowRain_Position": [middle[0], 0, middle[1]],
                  "ArrowRain_Range_Max": max(((x - middle[0]) ** 2 + (z - middle[1]) ** 2) ** 0.5
                                             for x, z in shot.rain) + skill.landing.area.size[0]}
    else:
        parts = [{"Obj": missile, "DelayTime": 0.1 * i, "Pot": [0, 0.6, 0.5], "Rot": [0, turn, 0]}
                 for i, turn in enumerate(shot.turns)]
        fields = {"Spawnrate": shot.seconds_between}
    seconds = shot.volleys * max(shot.seconds_between, 0.1) + shot.flight_seconds + 1.5
    return node(name, *([component("Skill_ArrowRain")] if shot.rain else []),
                component("skill_PointTransmitter_n", Skills=parts, FiresNumber=shot.volleys,
                          SkillMoveMod=skill.move, MovePotOffset=[0, 0, 0], Start_Sound_Name=f"Skill_{skill.name}",
                          # A rain's missiles are turned to fall.
                          AlignRotationToZero_X=not shot.rain, AlignRotationToZero_Z=True, **fields),
                component("SurvivalTime", Survival_Time=round(seconds, 2)))


def launch_object(skill, name):
    """The flash and the sound of a launch. Its skill object has no shape, so it hurts nobody."""
    a, b, c = skill.colors
    flash = emitter("FxGlow", burst=3, colors=[a, b], startSize=[1.6, 2.2], startLifetime=0.25, sizeOverLife=SPREAD,
                    alphaOverLife=FADE, worldSpace=False)
    sparks = emitter("FxSparkle", burst=14, shape="Cone", spread=50, colors=[a, c], startSpeed=[2, 4],
                     startSize=[0.2, 0.35], startLifetime=0.4, sizeOverLife=SHRINK)
    return node(name, component("skill_Damage", TagDamage=[], Start_Sound_Name=f"Skill_{skill.name}"),
                component("SurvivalTime", Survival_Time=1),
                children=[node("Flash", flash, sparks, position=[0, 0.6, 0.5])])


def assign_object(skill, name):
    a, b, c = skill.colors
    charge = emitter("FxSparkle", rate=30, loop=True, duration=1, shape="Ring", radius=0.8, colors=[a, b, c],
                     startSpeed=[0.5, 1], gravityModifier=-0.3, startSize=[0.25, 0.4], startLifetime=0.6,
                     sizeOverLife=POP)
    mark = [emitter("FxRing", rate=3, loop=True, duration=1, facing="Up", startColor=a, startSize=2.6,
                    startLifetime=0.6, sizeOverLife=[[0, 1.3], [1, 0.7]], alphaOverLife=FADE, worldSpace=False),
            emitter("FxGlow", rate=6, loop=True, duration=1, startColor=b, startSize=1.6, startLifetime=0.4,
                    alphaOverLife=FADE, worldSpace=False)]
    fields = {"Mod": 0, "Amount": skill.assign.targets, "DelayTime": skill.assign.delay,
              "Effects_A": "Charge", "Effects_B": "Mark", "SkillObj": f"Skill_{skill.landing.name}",
              "Start_Sound_Name": f"Skill_{skill.name}", "AlignRotationToZero_X": True, "AlignRotationToZero_Z": True}
    banner = [component("Skill_Show2DUI", UIOBJ=f"UI_Skill_{skill.name}", Level=1, IsOnEnableShow=True,
                        IsLimitEndTime=False, ShowTime=skill.assign.delay)] if skill.banner else []
    return node(name, component("skill_Assign", **fields), *banner,
                component("SurvivalTime", Survival_Time=skill.assign.delay + 1.5),
                children=[node("Charge", charge, position=[0, 0.5, 0]), node("Mark", *mark, position=[0, 0.2, 0])])


def status_object(status):
    """Made for a head of the carrier's scale, which is small, so that a snake of any length wears it alike."""
    a, b, c = status.colors
    aura = emitter("FxSparkle", rate=26, loop=True, duration=1, shape="Ring", radius=2, colors=[a, b, c],
                   startSpeed=[1, 2.5], gravityModifier=-0.5, startSize=[0.8, 1.3], startLifetime=0.8,
                   sizeOverLife=POP)
    glow = emitter("FxGlow", rate=5, loop=True, duration=1, startColor=a, startSize=7, startLifetime=0.7,
                   alphaOverLife=[[0, 0], [0.5, 0.7], [1, 0]], worldSpace=False)
    return node(f"Status_{status.name}", component("skill_StateControl", PassTime=status.shake_seconds,
                                                   Transparent=status.see_through),
                component("SurvivalTime", Survival_Time=status.seconds),
                children=[node("Aura", aura, position=[0, 1, 0]), node("Glow", glow, position=[0, 2, 0])])


GLYPHS = {
    "thorns": line("M70 180l30-60l28 50l28-60l30 70", INK, 14) + flat(polygon([(92, 112), (100, 84), (110, 114)]), INK),
    "seed": solid(ellipse(128, 140, 46, 60), "#B07A3D") + line("M128 80q20-30 46-28", "#2FA84F", 12),
    "flame": solid("M128 46q50 56 40 104q-6 46-40 50q-34-4-40-50q-6-34 20-60q4 26 20 30q-10-40 0-74Z", "#FFA52E"),
    "meteor": solid(ellipse(150, 150, 40), "#FF5D6C") + line("M110 110L56 56M124 96L84 40M96 124L40 84", GOLD, 12),
    "wave": solid("M40 170q30-80 90-60q-30 10-20 40q30 20 90-20q-10 70-80 80q-60 6-80-40Z", "#38AEFF"),
    "bubble": solid(ellipse(128, 132, 64), "#8BE8FF") + gloss("M92 112q10-24 36-30"),
    "pound": solid(polygon([(128, 40), (150, 104), (214, 104), (162, 140), (182, 204), (128, 166), (74, 204),
                            (94, 140), (42, 104), (106, 104)]), "#FFB0CB"),
    "candy": solid(ellipse(128, 128, 44), "#FF85AE") + solid(polygon([(84, 128), (44, 100), (44, 156)]), "#FFE27A")
    + solid(polygon([(172, 128), (212, 100), (212, 156)]), "#FFE27A"),
    "bolt": solid(polygon([(146, 36), (76, 140), (122, 140), (104, 220), (180, 108), (134, 108)]), "#FFE14D"),
    "beam": solid("M40 112h176v32H40Z", "#4FF0FF") + flat(ellipse(60, 128, 26), WHITE),
    "feather": solid("M70 196q0-120 120-150q-10 110-120 150Z", "#F5F9FF") + line("M70 196L160 80", INK, 7),
    "dive": solid(polygon([(128, 214), (70, 90), (128, 120), (186, 90)]), "#FFD93D"),
    "drop": solid("M128 44q56 80 56 112a56 56 0 0 1-112 0q0-32 56-112Z", "#3DDC97"),
    "eye": solid("M36 128q92-90 184 0q-92 90-184 0Z", WHITE) + solid(ellipse(128, 128, 30), "#9A5CF0")
    + flat(ellipse(128, 128, 12), INK),
    "paw": solid(ellipse(128, 156, 44, 36), "#FF9D2E") + "".join(solid(ellipse(x, y, 17, 20), "#FF9D2E")
                                                                 for x, y in ((76, 104), (108, 80), (148, 80), (180, 104))),
    "claws": "".join(line(f"M{x} 52q30 70 -6 152", WHITE, 16) for x in (88, 128, 168)),
}


def icon(skill):
    back = skill.colors[0]
    return picture(solid(ellipse(128, 128, 110), back) + flat(ellipse(128, 128, 92), INK, 0.18) + GLYPHS[skill.glyph]
                   + gloss("M56 92q20-40 64-50") + sparkle(200, 58, 20))


def banner(skill):
    """The skill's icon near the top middle of the screen. The status canvas counts from the middle."""
    return {"position": [0, 400, 0], "components": [
        component("ImageWidget", Sprite=f"Skill_{skill.name}", SizeDelta=[120, 120])]}


def status_icon(status):
    return picture(solid(star(128, 132, 104, 0.7, 8), status.colors[0]) + flat(ellipse(128, 132, 52), WHITE, 0.5)
                   + sparkle(128, 132, 34))


def sound(skill):
    return f"# {skill.name}\ntempo 900\npeak -10\n{skill.sound}\n"


def generate(out):
    skills = []
    for index, skill in enumerate(SKILLS):
        if skill.assign:
            out.json(f"templates/skills/Skill_{skill.name}.json", assign_object(skill, f"Skill_{skill.name}"))
        elif skill.emitter:
            out.json(f"templates/skills/Skill_{skill.name}.json", emitter_object(skill, f"Skill_{skill.name}"))
            out.json(f"templates/skills/Skill_{skill.name}Missile.json",
                     missile_object(skill, f"Skill_{skill.name}Missile"))
            if skill.emitter.one_by_one:
                out.json(f"templates/skills/Skill_{skill.name}Launch.json",
                         launch_object(skill, f"Skill_{skill.name}Launch"))
        else:
            out.json(f"templates/skills/Skill_{skill.name}.json", skill_object(skill, f"Skill_{skill.name}"))
        if skill.landing:
            out.json(f"templates/skills/Skill_{skill.landing.name}.json",
                     skill_object(skill.landing, f"Skill_{skill.landing.name}"))
        if skill.banner:
            out.json(f"templates/skills/UI_Skill_{skill.name}.json", banner(skill))
        out.text(f"art/skills/Skill_{skill.name}.svg", icon(skill))
        out.text(f"sounds/Skill_{skill.name}.sound", sound(skill))
        skills.append({"ID": index, "Model": f"Skill_{skill.name}", "Icon": f"Skill_{skill.name}", "Name": skill.name,
                       "Type": 0, "CD": skill.cooldown, "UseQuantity": skill.uses,
                       "NameTerm": f"Skill_Name_{index}", "DescTerm": f"Skill_Desc_{index}"})
    effects = [{"ID": 0, "Model": "", "DurationTime": 0, "Damage": 0, "Defense": 0, "NameTerm": "", "DescTerm": ""}]
    for row, status in enumerate(STATUSES, start=1):
        out.json(f"templates/skills/Status_{status.name}.json", status_object(status))
        out.text(f"art/skills/Status_{status.name}.svg", status_icon(status))
        effects.append({"ID": row, "Model": f"Status_{status.name}", "DurationTime": status.seconds,
                        "Damage": status.damage, "Defense": status.defense, "NameTerm": f"SkillEffect_Name_{row}",
                        "DescTerm": f"SkillEffect_Desc_{row}"})
    out.json("templates/skills/Skill_TurtleLightning.json", skill_object(IDLE_STRIKE, "Skill_TurtleLightning"))
    out.json("templates/skills/TurtleLightningPrompt.json", node("TurtleLightningPrompt", children=[
        node("Ring", emitter("FxRing", rate=2, loop=True, duration=1, facing="Up", startColor=CORAL, startSize=3,
                             startLifetime=0.9, sizeOverLife=[[0, 1.4], [1, 0.6]], alphaOverLife=FADE,
                             worldSpace=False), position=[0, 0.05, 0])]))
    out.json("tables/Skill.json", skills)
    out.json("tables/SkillEffect.json", effects)
    out.json("tables/Damage.json", damage_rows())
    out.json("templates/skills/SkillMessage.json", node("SkillMessage", component(
        "SkillMessage",
        Skills=[{"OBJ": row["Model"], "Icon": row["Icon"], "CD": row["CD"], "UseQuantity": row["UseQuantity"],
                 "NameTerm": row["NameTerm"], "ReviveResetCD": skill.reset_on_revive}
                for row, skill in zip(skills, SKILLS)],
        SkillEffect=[{"OBJ": row["Model"], "Icon": row["Model"], "NameTerm": row["NameTerm"], "Damage": row["Damage"],
                      "DurationTime": row["DurationTime"]} for row in effects])))
