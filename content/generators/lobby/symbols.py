"""The icons of the lobby's buttons and rows."""

import math

from _sticker import INK, WHITE, both, box, cord, ellipse, flat, gloss, line, placed, polygon, solid, sparkle, star
from icons import BLUE, CORAL, CREAM, CYAN, GOLD, HEART, MAGENTA, MINT, SILVER, VIOLET, WOOD, diamond, gems

ORANGE = "#FF9A3D"


def megaphone():
    horn = (solid(box(70, 140, 38, 76, 14), BLUE) + solid("M60 96L180 40V208L60 156Z", CREAM) + solid(box(22, 90, 58, 72, 22), CORAL)
            + solid(ellipse(182, 124, 24, 86), CORAL) + gloss("M98 100L146 76"))
    return placed(horn, x=118, scale=0.92, turn=-14) + cord("M216 52L234 36M226 104H244", GOLD, 9)


def gift():
    bow = solid("M128 84C100 14 40 30 58 66C68 84 100 86 128 84Z", GOLD)
    return (both(bow) + solid(box(44, 116, 168, 116, 18), MAGENTA) + solid(box(30, 80, 196, 52, 16), "#FF6FB5")
            + solid(box(108, 78, 40, 154, 8), GOLD) + gloss("M48 98H82"))


def red_envelope():
    return placed(solid(box(50, 20, 156, 216, 22), "#F5384E") + solid("M50 70V42Q50 20 72 20H184Q206 20 206 42V70Q128 140 50 70Z", CORAL)
                  + solid(ellipse(128, 110, 34), GOLD) + flat(star(128, 112, 20), "#F5384E")
                  + line("M80 196Q104 172 128 196T176 196", GOLD), scale=0.96, turn=10)


def checklist():
    rows = "".join(line(f"M74 {y}l12 12l20 -24", "#1FB877", 12) + line(f"M126 {y}H182", "#A99BE8", 12) for y in (104, 146, 188))
    return solid(box(38, 32, 180, 204, 24), WOOD) + solid(box(56, 56, 144, 162, 10), CREAM, 0) + solid(box(88, 16, 80, 48, 16), SILVER) + rows


def trophy():
    return (both(cord("M70 56H34C26 112 56 128 84 128", GOLD, 12)) + solid(box(112, 146, 32, 54, 6), ORANGE)
            + solid("M62 26H194C198 112 176 162 128 162C80 162 58 112 62 26Z", GOLD) + solid(box(70, 192, 116, 42, 14), VIOLET)
            + flat(star(128, 88, 36), WHITE) + gloss("M82 46Q80 80 88 104"))


def stall():
    awning = "".join(solid(f"M{48 + 32 * i} 36h32L{63.2 + 43.2 * i} 104a21.6 21.6 0 0 1 -43.2 0Z", WHITE if i % 2 else CORAL, 8) for i in range(5))
    return solid(box(42, 96, 172, 134, 14), BLUE) + placed(diamond(), y=168, scale=0.36) + solid(box(30, 202, 196, 32, 12), GOLD) + awning


def backpack():
    return (cord("M100 50C100 14 156 14 156 50", WOOD, 12) + both(solid(box(22, 136, 44, 80, 18), WOOD))
            + solid(box(46, 44, 164, 190, 52), ORANGE) + solid(box(76, 154, 104, 60, 18), GOLD)
            + solid("M46 96Q46 44 98 44H158Q210 44 210 96Q210 130 176 130H80Q46 130 46 96Z", CORAL) + solid(box(112, 108, 32, 42, 10), CREAM, 8)
            + gloss("M68 92Q70 68 96 64"))


def figure(colour):
    return solid("M40 226C40 124 216 124 216 226Z", colour, 12) + solid(ellipse(128, 88, 56), colour, 12)


def friends():
    return placed(figure(CYAN), 168, 116, 0.7) + placed(figure(MINT), 98, 146, 0.8)


def target():
    rings = "".join(flat(ellipse(120, 138, radius), colour) for radius, colour in ((74, WHITE), (50, CORAL), (24, WHITE)))
    return solid(ellipse(120, 138, 100), CORAL) + rings + cord("M122 136L206 52", GOLD, 10) + solid("M188 70V38L212 14L216 42L244 46L220 70Z", CYAN, 8)


def beetle():
    legs = cord("M70 110L34 90M62 150H24M70 190L38 216M108 50L92 22", SILVER, 6)
    return (both(legs) + solid(ellipse(128, 76, 42), VIOLET) + solid(ellipse(128, 156, 74, 78), CORAL) + line("M128 80V232")
            + both(flat(ellipse(94, 136, 14), INK) + flat(ellipse(98, 184, 11), INK)))


def gear():
    teeth = [(108 if step in (1, 2) else 82, 2 * math.pi * (tooth + (-0.3, -0.19, 0.19, 0.3)[step]) / 8) for tooth in range(8) for step in range(4)]
    return solid(polygon((128 + r * math.sin(a), 128 - r * math.cos(a)) for r, a in teeth), SILVER, 11) + solid(ellipse(128, 128, 36), BLUE)


def question():
    return solid(ellipse(128, 128, 104), MINT, 11) + cord("M94 100C94 52 166 56 164 100C162 128 128 124 128 148", WHITE, 20) + cord("M128 192v1", WHITE, 24)


def letter():
    return placed(solid(box(24, 56, 208, 148, 20), CREAM) + line("M32 68L128 146L224 68") + placed(solid(HEART, CORAL, 22), y=146, scale=0.36), turn=-8)


def key():
    return placed(cord("M116 128H232V164M192 128V158", GOLD, 20) + solid(ellipse(68, 128, 58), GOLD) + solid(ellipse(62, 128, 20), VIOLET), turn=-40)


def globe():
    return (solid(ellipse(128, 128, 104), BLUE, 11)
            + line(ellipse(128, 128, 44, 92) + "M36 128H220M56 76Q128 98 200 76M56 180Q128 158 200 180", "#C9F2FF", 9))


def sun():
    return solid(star(128, 128, 118, 0.7, 10), ORANGE) + solid(ellipse(128, 128, 66), GOLD) + gloss("M86 116A44 44 0 0 1 116 86")


def moon():
    return solid("M120 24A104 104 0 1 0 226 164A86 86 0 0 1 120 24Z", "#FFE27A", 11) + sparkle(186, 80, 36) + sparkle(226, 36, 16)


def stopwatch():
    return (solid(box(102, 14, 52, 40, 12), CORAL) + solid(ellipse(128, 142, 96), CORAL, 11) + solid(ellipse(128, 142, 70), CREAM, 0)
            + line("M128 96V144L160 164", INK, 16))


def swords():
    sword = (solid("M108 176V30L128 -4L148 30V176Z", SILVER) + solid(box(115, 186, 26, 62, 10), WOOD) + solid(box(80, 168, 96, 28, 14), GOLD)
             + gloss("M128 40V150"))
    return both(placed(sword, turn=42))


def notes():
    return cord("M96 190V58L206 34V166", CYAN, 18) + solid(ellipse(68, 194, 40, 32), CYAN) + solid(ellipse(178, 170, 40, 32), CYAN)


def speaker():
    return solid("M24 94H70L136 38V218L70 162H24Z", GOLD, 12) + cord("M172 94Q194 128 172 162M204 62Q250 128 204 194", WHITE, 12)


def screen():
    return (solid(box(22, 42, 212, 172, 26), BLUE, 11) + flat("M40 196L100 104L142 162L170 130L216 196Z", MINT) + flat(ellipse(184, 88, 20), GOLD))


def all_symbols():
    icons = {
        "News": megaphone(), "Gift": gift(), "Event": red_envelope(), "Missions": checklist(), "Trophy": trophy(), "Shop": stall(),
        "Bag": backpack(), "Friends": friends(), "Training": target(), "Debug": beetle(), "Options": gear(), "Help": question(),
        "Feedback": letter(), "Key": key(), "Globe": globe(), "Sun": sun(), "Moon": moon(), "Time": stopwatch(), "Swords": swords(),
        "Music": notes(), "Speaker": speaker(), "Picture": screen(), "Player": figure(CREAM),
        "Menu": cord("M60 68H196M60 128H196M60 188H196", WHITE, 24),
    }
    return {f"Icon_{name}": drawing for name, drawing in icons.items()} | {"E503": gems((76, 160, 0.5, -18), (182, 160, 0.5, 18), (128, 118, 0.7, 0))}
