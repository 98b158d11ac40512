"""The icons that many windows share: currencies, goods, ranks and emoticons."""

from _sticker import (INK, WHITE, both, box, cord, darker, ellipse, flat, gloss, lighter, line, picture, placed, solid,
                      sparkle, star)

GOLD, MINT, CORAL, CYAN, MAGENTA = "#FFC53D", "#3DDC97", "#FF5D6C", "#4FD8FF", "#F0479B"
CREAM, VIOLET, BLUE, WOOD, SILVER, BRONZE = "#FFF6D9", "#9A5CF0", "#3F8CFF", "#C47F45", "#CBD8F0", "#E8935A"

HEART = "M128 216C60 170 30 134 30 94C30 36 104 26 128 78C152 26 226 36 226 94C226 134 196 170 128 216Z"
BOLT = "M148 24L60 144H116L102 232L196 104H138Z"
DIGITS = {1: "M110 104L132 88V168", 2: "M104 106C106 78 154 80 152 110C150 130 116 146 104 168H154",
          3: "M106 96C130 76 172 106 126 124C176 138 136 188 104 158"}


def diamond():
    outline = "M72 44H184L234 104L128 226L22 104Z"
    return (flat(outline, CYAN) + flat("M72 44L90 104H22Z", "#A8EEFF") + flat("M128 44L166 104H90Z", "#DDF9FF")
            + flat("M184 44L234 104H166Z", "#7FE3FF") + flat("M22 104H90L128 226Z", "#35B6F5")
            + flat("M166 104H234L128 226Z", "#2386E0") + line(outline, width=11) + sparkle(84, 76, 22))


def ruby():
    outline = "M128 18L214 72V184L128 238L42 184V72Z"
    return (flat(outline, MAGENTA) + flat("M128 18L42 72L84 98L128 70Z", "#FFB3DA")
            + flat("M128 18L214 72L172 98L128 70Z", "#FF80BF") + flat("M42 72V184L84 158V98Z", "#FF66B0")
            + flat("M214 72V184L172 158V98Z", "#CC2B80") + flat("M42 184L128 238V186L84 158Z", "#D93388")
            + flat("M214 184L128 238V186L172 158Z", "#A31F6E") + line(outline, width=11) + sparkle(104, 108, 24))


def coin(colour=GOLD):
    return (solid(ellipse(128, 128, 102), colour, 11) + flat(ellipse(128, 128, 74), darker(colour, 0.16))
            + gloss("M50 96A86 86 0 0 1 100 47"))


def ticket(colour, emblem):
    card = "M32 64H224Q236 64 236 76V106A22 22 0 0 0 236 150V180Q236 192 224 192H32Q20 192 20 180V150A22 22 0 0 0 20 106V76Q20 64 32 64Z"
    return placed(solid(card, colour) + line(box(54, 80, 148, 96, 12), WHITE, 4, 0.55) + placed(emblem, scale=0.44),
                  scale=0.98, turn=-14)


def refresh_arrows():
    arrow = line("M44 112A86 86 0 0 1 186 64", WHITE, 32) + flat("M222 24L228 112L144 96Z", WHITE)
    return arrow + placed(arrow, turn=180)


def season_pass(colour, stars):
    row = "".join(solid(star(128 + 46 * (i - (stars - 1) / 2), 196, 23), GOLD, 6) for i in range(stars))
    return placed(solid(box(46, 20, 164, 216, 24), colour) + line(box(60, 34, 136, 188, 16), WHITE, 4, 0.5)
                  + flat(star(128, 108, 72, 0.62, 10), WHITE, 0.3) + placed(diamond(), y=108, scale=0.5) + row,
                  scale=0.96, turn=7)


def gems(*places):
    return "".join(placed(diamond(), x, y, scale, turn) for x, y, scale, turn in places)


def pouch(colour):
    return (gems((98, 58, 0.32, -22), (156, 52, 0.36, 16))
            + solid("M98 112L72 70Q128 92 184 70L158 112C246 160 232 234 128 234C24 234 10 160 98 112Z", colour)
            + cord("M98 112Q128 122 158 112", GOLD, 8) + gloss("M62 184Q62 160 84 142") + gems((128, 182, 0.32, 0)))


def jar():
    glass = "M82 62H174V78Q208 90 208 124V204Q208 236 176 236H80Q48 236 48 204V124Q48 90 82 78Z"
    return (solid(glass, "#B9C8FF") + gems((92, 196, 0.34, -14), (164, 198, 0.34, 18), (128, 150, 0.44, 4))
            + gloss("M68 150V124Q68 108 82 100") + solid(box(72, 24, 112, 42, 12), WOOD))


def barrel():
    return (gems((84, 74, 0.36, -24), (172, 74, 0.36, 22), (128, 54, 0.42, 0))
            + solid("M52 92H204Q228 164 200 236H56Q28 164 52 92Z", WOOD)
            + line("M102 96Q94 164 104 232M154 96Q162 164 152 232", width=5, opacity=0.4)
            + solid(box(36, 112, 184, 22, 9), SILVER, 7) + solid(box(38, 196, 180, 22, 9), SILVER, 7))


def chest(colour, trim, is_open=False):
    lid = "M28 128V100Q28 48 80 48H176Q228 48 228 100V128Z"
    if is_open:
        top = (solid("M40 128L28 50Q28 28 54 28H202Q228 28 228 50L216 128Z", darker(colour, 0.35))
               + gems((70, 110, 0.34, -24), (186, 110, 0.34, 22), (128, 92, 0.48, 0)))
    else:
        top = (solid(lid, colour) + solid("M58 128V52Q70 46 86 48V128ZM198 128V52Q186 46 170 48V128Z", trim, 7)
               + gloss("M104 68H152"))
    return (top + solid("M32 128H224V204Q224 222 206 222H50Q32 222 32 204Z", colour)
            + solid("M58 130H86V222H58ZM170 130H198V222H170Z", trim, 7) + solid(box(22, 118, 212, 24, 10), trim, 8)
            + solid(box(104, 110, 48, 60, 14), trim, 8) + flat(ellipse(128, 134, 8), INK) + line("M128 136V152"))


def cap():
    return (solid(ellipse(128, 170, 112, 40), "#E0B873") + solid("M52 160C48 28 208 28 204 160Q128 196 52 160Z", "#F0CE8C")
            + solid("M54 134Q128 166 202 134L204 160Q128 196 52 160Z", "#2FA86B", 7) + gloss("M80 108Q88 84 110 78")
            + solid("M176 150C164 100 196 56 232 46C238 92 218 132 176 150Z", CORAL, 7))


def helm():
    horn = "M70 164C14 150 6 84 34 36C40 86 58 104 86 110Z"
    return (both(solid(horn, CREAM))
            + solid("M50 186C42 36 214 36 206 186Z", SILVER) + solid(box(114, 68, 28, 120, 10), BLUE, 7)
            + solid(box(38, 172, 180, 40, 16), BLUE) + gloss("M76 136Q80 112 96 100")
            + "".join(flat(ellipse(x, 192, 7), CREAM) for x in (66, 107, 149, 190)))


def crown():
    tips = "".join(solid(ellipse(x, y, 15), GOLD, 8) for x, y in ((30, 78), (128, 42), (226, 78)))
    return (solid("M50 196L30 82L86 126L128 46L170 126L226 82L206 196Z", GOLD) + tips
            + solid(box(42, 184, 172, 36, 14), "#F5A623") + placed(ruby(), y=146, scale=0.28)
            + solid(ellipse(78, 162, 10), CYAN, 6) + solid(ellipse(178, 162, 10), CYAN, 6))


def bell():
    bow = "M128 56C84 6 46 40 70 76Q98 84 128 56C172 6 210 40 186 76Q158 84 128 56Z"
    return placed(solid(ellipse(128, 208, 24), BRONZE)
                  + solid("M128 56C204 56 176 150 216 184Q222 202 200 202H56Q34 202 40 184C80 150 52 56 128 56Z", GOLD)
                  + gloss("M84 150Q88 120 92 106") + solid(bow, CORAL, 8) + solid(ellipse(128, 56, 15), CORAL, 8), turn=12)


def pinwheel():
    blades = "".join(placed(solid("M128 128V24Q204 56 178 104Z", colour, 8), y=112, scale=0.92, turn=15 + 90 * i)
                     for i, colour in enumerate((CORAL, GOLD, MINT, BLUE)))
    return cord("M128 112L146 236", CREAM, 10) + blades + solid(ellipse(128, 112, 16), CREAM, 8)


def rocket():
    return placed(solid("M100 186Q96 230 128 262Q160 230 156 186Z", "#FF9A2B") + flat("M116 190Q114 218 128 234Q142 218 140 190Z", CREAM)
                  + solid("M92 120Q46 150 52 204L100 178H156L204 204Q210 150 164 120Z", CORAL)
                  + solid("M128 -4C186 44 184 130 160 188H96C72 130 70 44 128 -4Z", "#F2F5FF")
                  + solid("M128 -4Q156 18 167 54H89Q100 18 128 -4Z", CORAL) + solid(ellipse(128, 102, 23), CYAN, 8), turn=42)


def clover():
    leaf = placed(solid(HEART, "#4FD05C", 18) + line("M128 190V116", WHITE, 12, 0.45), y=82, scale=0.5)
    return cord("M128 120Q140 200 178 232", "#2FA84F", 9) + "".join(placed(leaf, y=118, turn=40 + 90 * i) for i in range(4))


def amulet():
    moon = "M140 106A50 50 0 1 0 172 176A40 40 0 0 1 140 106Z"
    return (cord("M128 84C30 20 90 18 128 18C166 18 226 20 128 84", SILVER, 5) + solid(ellipse(128, 156, 80), SILVER)
            + solid(ellipse(128, 156, 62), "#3D47B8", 6) + flat(moon, "#FFE27A") + sparkle(158, 140, 14))


def orb():
    return (solid("M84 184H172L196 226Q198 236 186 236H70Q58 236 60 226Z", GOLD) + solid(ellipse(128, 110, 88), VIOLET)
            + flat(ellipse(128, 114, 60), MAGENTA, 0.35) + solid(star(128, 114, 50), "#FFE27A", 0)
            + gloss("M62 90A70 70 0 0 1 102 46") + sparkle(182, 78, 14) + sparkle(80, 150, 10))


def magnet():
    return placed(cord("M72 70V140A56 56 0 0 0 184 140V70", CORAL, 44) + solid(box(46, 34, 52, 52, 8), SILVER)
                  + solid(box(158, 34, 52, 52, 8), SILVER) + gloss("M64 108V140Q66 166 84 184"), scale=0.95, turn=24)


def berry():
    seeds = "".join(flat(ellipse(x, y, 5, 8), CREAM) for x, y in ((90, 126), (128, 134), (166, 126), (108, 172), (148, 172)))
    return (solid("M128 66C250 40 224 180 128 234C32 180 6 40 128 66Z", CORAL) + seeds
            + solid("M128 56L122 22L146 48L196 44L168 74L176 104L130 82L84 104L90 74L60 46Z", MINT, 8))


def soda():
    return placed(solid(box(80, 22, 96, 30, 10), SILVER) + solid(box(66, 40, 124, 194, 24), BLUE)
                  + placed(solid(BOLT, GOLD, 12), y=138, scale=0.62) + gloss("M84 72V120"), turn=10)


def shield(colour, emblem):
    outline = "M128 16Q170 42 222 42C228 140 204 204 128 242C52 204 28 140 34 42Q86 42 128 16Z"
    return solid(outline, GOLD) + placed(solid(outline, colour, 8), scale=0.78) + placed(emblem, y=122, scale=0.48)


def medal(colour, place):
    return (solid("M74 150L46 236L84 226L104 246L128 170L152 246L172 226L210 236L182 150Z", CORAL, 8)
            + placed(coin(colour) + line(DIGITS[place], INK, 38) + line(DIGITS[place], WHITE, 20), y=104, scale=0.9))


def rarity_tile(colour):
    return (solid(box(8, 8, 240, 240, 44), colour) + flat(star(128, 128, 108, 0.66, 12), WHITE, 0.16)
            + line(box(20, 20, 216, 216, 34), lighter(colour, 0.6), 6, 0.8))


def emoticon(*features, colour="#7BDE55"):
    return (solid(ellipse(128, 132, 110, 98), colour, 10) + gloss("M50 94Q66 60 100 52")
            + flat(ellipse(54, 156, 17, 11) + ellipse(202, 156, 17, 11), CORAL, 0.55) + "".join(features))


def emoticons():
    eyes = both(solid(ellipse(88, 116, 26, 29), WHITE, 7) + flat(ellipse(92, 118, 14, 16), INK) + flat(ellipse(87, 111, 5), WHITE))
    smile, frown = line("M94 168Q128 200 162 168", width=10), line("M102 192Q128 166 154 192", width=10)
    laugh = solid("M84 156H172C172 220 84 220 84 156Z", "#8F1A3D", 8) + flat(ellipse(128, 189, 22, 11), CORAL)
    return [
        emoticon(cord("M128 186V220L116 236M128 220L140 236", CORAL, 6), eyes, smile),
        emoticon(both(line("M66 98L106 116L66 132", width=11)), laugh),
        emoticon(both(placed(solid(HEART, MAGENTA, 20), 84, 114, 0.36, -10)), laugh),
        emoticon(both(flat("M40 92H122V112C120 158 48 158 46 112Z", INK) + line("M62 120L78 104", WHITE, 6)),
                 line("M110 100H146", width=12), line("M104 182Q142 196 168 168", width=10)),
        emoticon(eyes, both(line("M66 72Q84 60 104 70")), solid(ellipse(128, 184, 19, 24), "#8F1A3D", 8)),
        emoticon(both(line("M80 126V206", CYAN, 22) + line("M62 124Q84 108 108 116", width=11)), frown, colour="#7FB8FF"),
        emoticon(eyes, both(line("M58 80L116 104", width=15)), frown, colour="#FF7A59"),
        emoticon(both(line("M62 122Q86 142 110 122", width=10)), flat(ellipse(128, 180, 12), INK),
                 cord("M184 22H226L184 64H226", WHITE, 8), colour="#B49CFF"),
    ]


def generate(out):
    heap = ((128, 70, 0.5, 0), (80, 128, 0.46, -20), (178, 128, 0.46, 18), (52, 194, 0.4, -12), (204, 194, 0.4, 14),
            (128, 182, 0.56, 0))
    heart = solid(HEART, WHITE, 0)
    folders = {
        "common": {
            "UA06205": diamond(), "UA06206": ruby(),
            "Icon_Gold": coin() + solid(star(128, 132, 56), "#FFE894", 0),
            "Icon_Ticket": ticket("#FF9A3D", flat(star(128, 136, 104), WHITE)),
            "UA00201": shield(BLUE, diamond()), "UA00202": shield(VIOLET, ruby()),
            # The arenas of the win record: the standard rooms, and the partner rooms.
            "UA00400": shield(MINT, diamond()), "UA00401": shield(MAGENTA, heart),
            # The bounty levels, from God to Wolf.
            "Wanted_0": crown(), **{f"Wanted_{level}": shield(colour, flat(star(128, 136, 96), WHITE))
                                    for level, colour in enumerate((CORAL, VIOLET, "#FF9A3D", BLUE), 1)},
            "UA00600": rarity_tile("#35B57F"), "UA00601": rarity_tile(BLUE), "UA00602": rarity_tile("#B44FF0"),
            "Rank_1": medal(GOLD, 1), "Rank_2": medal(SILVER, 2), "Rank_3": medal(BRONZE, 3),
            "Rank_Star": solid(star(128, 138, 116), GOLD, 13) + gloss("M108 104L126 64"),
            "U001": gems((128, 132, 0.62, -8)), "U002": gems((72, 156, 0.46, -22), (186, 156, 0.46, 20), (128, 124, 0.66, 0)),
            "U003": pouch(VIOLET), "U004": barrel(), "U005": chest(CORAL, GOLD, is_open=True), "U006": gems(*heap),
            **{f"U09{number:03}": face for number, face in enumerate(emoticons(), 1)},
        },
        "props": {
            "E0001": pouch(WOOD), "E0002": jar(),
            "E0003": chest(WOOD, "#8C93B8"), "E0004": chest(BLUE, SILVER), "E0005": chest(VIOLET, GOLD),
            "E0019": season_pass(MINT, 1), "E0020": season_pass(BLUE, 2), "E0021": season_pass(VIOLET, 3),
            "E0031": ticket(MAGENTA, heart), "E0032": ticket("#2FB4F5", heart), "E0033": ticket(MINT, refresh_arrows()),
            "V001": season_pass("#FF9A3D", 3),
            "I001": solid(BOLT, GOLD), "I002": magnet(), "I003": berry(), "I004": soda(),
        },
        "equipment": {f"EQ{number:04}": draw() for number, draw in
                      enumerate((cap, helm, crown, bell, pinwheel, rocket, clover, amulet, orb), 1)},
    }
    for folder, icons in folders.items():
        for name, drawing in icons.items():
            out.text(f"art/{folder}/{name}.svg", picture(drawing))
