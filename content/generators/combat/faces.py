"""The faces that pop up over a snake's head."""

from _sticker import INK, WHITE, both, ellipse, flat, gloss, line, picture, polygon, solid, sparkle


def head(colour):
    return solid(ellipse(128, 146, 96, 88), colour, 11) + gloss("M62 112q14-28 44-36")


def laugh():
    return solid("M86 166h84q-4 46-42 46t-42-46Z", "#8F1A3D", 8) + flat(ellipse(128, 198, 20, 10), "#FF8AA0")


FACES = {
    "Face_Newborn": head("#FFD95C") + both(flat(ellipse(94, 134, 13, 19), INK) + flat(ellipse(90, 126, 5), WHITE)
                                           + flat(ellipse(64, 166, 16, 10), "#FF8AA0")) + laugh() + sparkle(220, 52, 30),
    "Face_Killer": both(solid("M52 104Q28 60 48 24q14 36 52 44Z", "#FFF6D9")) + head("#FF5D6C")
    + both(solid("M68 118l48 22q-10 22-32 16t-16-38Z", WHITE, 7) + flat(ellipse(96, 143, 8), INK))
    + solid("M78 176q50 14 100-4q-12 42-50 42t-50-38Z", WHITE, 8) + line("M110 184v26M146 184v26", INK, 6),
    "Face_Winner": head("#FFD95C") + both(line("M76 144q18-28 36 0", INK, 11)) + laugh()
    + solid(polygon([(72, 84), (60, 22), (100, 48), (128, 10), (156, 48), (196, 22), (184, 84)]), "#FFA52E")
    + flat(ellipse(128, 62, 10), "#F0479B") + both(sparkle(26, 84, 22)),
}


def generate(out):
    for name, drawing in FACES.items():
        out.text(f"art/faces/{name}.svg", picture(drawing))
