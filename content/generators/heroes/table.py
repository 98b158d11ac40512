"""The rows of the skin table."""

from combat.skills import hero_skills

from .cast import skin_id

ROOT, BY_PLAYS, BY_KILLS = 1, 2, 3
UNLOCKS = [(ROOT, 0), (BY_PLAYS, 3), (BY_KILLS, 10), (BY_PLAYS, 25), (BY_KILLS, 100)]
ABILITIES = ["LengthRank", "SpeedRank", "AgilityRank", "AppetiteRank", "CooldownRank"]
DIAMOND = 1
SHOWCASE = "B001"
FIVE_SKINS = 0  # the other class has one skin


def row(skin):
    hero, hero_type, is_basic = skin.hero, f"T{skin.hero_number:03}", skin.place == 0
    basic_id = skin_id(5 * skin.hero_number - 4)
    skills = hero_skills(hero.name) or hero.skills
    unlock_type, unlock_value = UNLOCKS[skin.place]
    return {
        "ID": skin.id, "NameTerm": f"Snake_Name_{skin.id}", "DescTerm": f"Snake_Desc_{hero_type}",
        "StoryTerm": f"Snake_Story_{hero_type}", "Showcase": SHOWCASE, "Race": hero.race, "RaceIcon": f"{basic_id}_f",
        "Class": FIVE_SKINS, "Icon": skin.id, "Model": skin.id, "HexColor": skin.palette.main,
        "Material": f"{skin.id}_skin", "Type": hero_type, "BasicSkinID": basic_id,
        "UnlockType": unlock_type, "UnlockValue": unlock_value, "Rank": hero.rank, "Energy": 10, "Range": 1, "Speed": 1,
        "ClaimFragment": 20 * (hero.rank + 1), "ClaimCurrency": DIAMOND, "ClaimPrice": hero.price // 10,
        "IsActive": is_basic, "IsBuyable": is_basic, "FirstBuyDiamond": hero.price, "BuyDiamond": hero.price,
        **dict(zip(ABILITIES, hero.abilities)),
        "Skill1": skills[0], "Skill2": skills[1], "Passive1": hero.passives[0], "Passive2": hero.passives[1],
    }
