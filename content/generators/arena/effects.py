"""What shows when something befalls a snake. Each effect is a few emitters that play once."""

from .parts import (CORAL, CREAM, CYAN, FADE, GOLD, MAGENTA, MINT, ORANGE, POP, SHRINK, SOLID, SPREAD, VIOLET, WHITE,
                    emitter, node)

# Material: its sprite, and how far it adds its light instead of covering what is behind.
SPRITES = {"FxGlow": ("fx_glow", 0.8), "FxPuff": ("fx_puff", 0), "FxSparkle": ("fx_sparkle", 0.4),
           "FxStar": ("fx_star", 0), "FxRing": ("fx_ring", 0.3)}


def ring(color, size, seconds=0.45, **fields):
    return emitter("FxRing", burst=1, facing="Up", startColor=color, startSize=size, startLifetime=seconds,
                   sizeOverLife=SPREAD, alphaOverLife=FADE, **fields)


def flash(color, size):
    return emitter("FxGlow", burst=1, startColor=color, startSize=size, startLifetime=0.25, alphaOverLife=FADE)


def dust(count, speed, size, colors=(WHITE, CREAM), shape="Ring", **fields):
    return emitter("FxPuff", burst=count, shape=shape, radius=0.12, colors=colors, startSpeed=[speed * 0.6, speed],
                   startSize=[size * 0.6, size], startLifetime=[0.35, 0.6], drag=5, sizeOverLife=POP,
                   alphaOverLife=SOLID, **fields)


def stars(count, speed, size, colors):
    return emitter("FxStar", burst=count, shape="Ring", colors=colors, startSpeed=[speed * 0.4, speed], drag=3,
                   gravityModifier=-0.12, startSize=[size * 0.5, size], startLifetime=[0.5, 0.9],
                   startRotation=[0, 360], spin=[-400, 400], sizeOverLife=SHRINK, alphaOverLife=SOLID)


def streaks(count, colors, **fields):
    return emitter("FxGlow", burst=count, facing="Flight", stretch=6, colors=colors, startSpeed=[3, 6], drag=3,
                   startSize=[0.1, 0.16], startLifetime=[0.25, 0.45], **fields)


def birth(colors):
    """Rings mark the spot for the two seconds of the drop, and the landing ends in a burst."""
    return [emitter("FxRing", rate=2.5, burst=1, duration=1.5, facing="Up", startColor=colors[0], startSize=2,
                    startLifetime=0.8, sizeOverLife=[[0, 1], [1, 0.15]], alphaOverLife=[[0, 0], [0.4, 0.9], [1, 0]]),
            emitter("FxSparkle", rate=22, duration=2, shape="Disc", radius=0.8, colors=colors, startSpeed=[0.8, 1.8],
                    startSize=[0.15, 0.3], startLifetime=0.8, sizeOverLife=POP),
            ring(colors[0], 3, startDelay=2), dust(14, 4, 0.32, startDelay=2)]


EFFECTS = {
    "Born_firstBorn": birth([CREAM, GOLD]),
    "Born_free": birth([CYAN, WHITE]),
    "Born_fee": birth([MINT, WHITE]),
    "Born_zTicket": birth([MAGENTA, GOLD]),
    "Effect_Jump": [ring(CYAN, 1.6), dust(10, 3, 0.26)],
    "Effect_Land": [ring(CREAM, 1.3), dust(8, 2.6, 0.22)],
    "Effect_SpeedUp": [ring(GOLD, 1.5, 0.3), streaks(12, [GOLD, CREAM], shape="Cone", spread=35, radius=0.25)],
    "Effect_Hit": [flash(CREAM, 2.6), ring(CORAL, 3.4, 0.55), dust(14, 4, 0.5, shape="Sphere"),
                   stars(14, 5.5, 0.36, [GOLD, CORAL, CREAM]), streaks(14, [WHITE, GOLD], shape="Ring")],
    "Effect_HitBounce": [ring(WHITE, 1.4, 0.3), stars(6, 3, 0.24, [GOLD, CREAM])],
    "Effect_Shed": [dust(5, 1.6, 0.2, colors=[ORANGE, CREAM], shape="Sphere")],
    "Effect_OutsideBoundary": [flash(CORAL, 1.3), streaks(7, [CORAL, VIOLET, WHITE], shape="Sphere")],
}


def generate(out):
    for name, (sprite, additive) in SPRITES.items():
        out.json(f"materials/effects/{name}.json",
                 {"shader": "Unlit", "properties": {"_MainTex": sprite, "_Additive": additive}})
    for name, emitters in EFFECTS.items():
        out.json(f"templates/effects/{name}.json", node(name, children=[node("Emitter", each) for each in emitters]))
