"""The eight heroes: what they cost, how they play and the colours of their five skins."""

from typing import NamedTuple

NO_SKILL = 9999


class Palette(NamedTuple):
    main: str
    pattern: str  # stripes and spots
    belly: str  # also the muzzle
    accent: str  # horns, fins, leaves and crests
    iris: str


class Hero(NamedTuple):
    name: str  # also names its functions in shapes.py
    race: str
    rank: int
    price: int
    abilities: tuple  # length, speed, agility, appetite, cooldown; out of 10, of which equipment adds up to 3
    skins: list
    skills: tuple = (NO_SKILL, NO_SKILL)
    passives: tuple = (NO_SKILL, NO_SKILL)


def palettes(*rows):
    return [Palette(*(f"#{colour}" for colour in row.split())) for row in rows]


HEROES = [
    Hero("sprout", "Plant", 0, 1000, (4, 4, 4, 4, 4), palettes(
        "6FDC4A 2FA84F FFF3B8 25B86A 7A4A21", "FF9EC7 F0609E FFF0F4 6FD66A 9C2F66", "FFA63D D9622B FFEBC2 E8432E 6B3A1A",
        "BDEBFF 6BB8F0 FFFFFF 4F8DF5 2B5FC4", "8F5CF0 FFC53D FFEFC9 3DDC97 E09A12")),
    Hero("ember", "Dragon", 1, 3000, (7, 4, 3, 4, 3), palettes(
        "FF5A47 C72C41 FFDFA0 FFC53D F59A0B", "2FCB8E 12886B F4FFD6 FFE27A D9801A", "7FD0FF 3F7FE0 F0FBFF FFFFFF 2457C5",
        "4A4166 FF6A2B A79BC4 FF8A2B FF5A1F", "FFC933 F08A1D FFF6D9 FF4D5E D12B45")),
    Hero("finn", "Sea", 0, 2000, (3, 5, 7, 3, 3), palettes(
        "38AEFF 1F6FE0 E8FAFF FF9A3D 17479E", "FF7F57 FFF4E8 FFE9D6 FFD23D 8A3418", "35E0CB 129AA8 F0FFF4 FFE14D 0E6B78",
        "3D47B8 4FF0FF A9B8FF C56BFF 16B9D9", "F5E9FF C9A8F5 FFFFFF 6FE0E8 8A4FD9")),
    Hero("mochi", "Beast", 1, 3000, (5, 3, 4, 7, 3), palettes(
        "FFF1EC FFB0CB FFFFFF FF85AE D9366F", "B0764A 7A4A2B FFE9CC FFB59E 4A2A14", "B5DE7A 74AD4F FBFFE3 FFC2CF 4A6B21",
        "A08CFF 6650D9 F2EDFF FF9EDB 4630A8", "3F4AA3 FFE27A DDE3FF FFD95C E0A416")),
    Hero("volt", "Machine", 2, 6000, (4, 5, 4, 3, 7), palettes(
        "C9D6EB 4F7DF0 F5F9FF FF5D6C 4FF0FF", "FFCB2E 3D3852 FFF2C2 FF7A2B 8CFF5C", "F5424F FFFFFF FFE9E9 3D4A7A FFE14D",
        "453A7A F0479B 8C80C9 4FF0FF FF6BD6", "FFFAF0 FFC53D FFFFFF 4F7DF0 FFD95C")),
    Hero("rio", "Bird", 2, 6000, (3, 7, 5, 4, 4), palettes(
        "FFD93D 2FC97A FFF9DB FF4D5E 1F8F5C", "FF8AA8 FFE3EA FFF3F0 F03D7F 8F2452", "1FA8D9 35E0A8 D9FFF4 7A4FF0 12558F",
        "4A4670 8C7AE8 B8B3DB 4FD8FF 9A5CFF", "FF6A2B FFD23D FFF0C2 FFE45C C42B1F")),
    Hero("nefer", "Cobra", 3, 12000, (7, 4, 4, 4, 6), palettes(
        "9A5CF0 5F33B8 FFE9C2 FFC53D 17B58A", "EBC077 B87A3D FFF6E0 35B8D9 1F7FA8", "25C2A0 127A7A F4FFE0 FFD95C D9861A",
        "E8364F 8F1A3D FFE0CC FFD23D D99412", "38335C FFC53D C9BFE8 FFF0B8 FF8A2B")),
    Hero("tabby", "Beast", 3, 12000, (4, 6, 7, 4, 4), palettes(
        "FF9D2E 7A3D24 FFF6E3 FF8AA0 2FA84F", "F2F5FF 6B7599 FFFFFF FFB0C9 2F9BF0", "4D456B 2B2545 BDB3DB C98AFF F0B812",
        "FF9EDB 6FE0F0 FFF5FB FFF07A 8A4FD9", "5A47D9 4FF0FF DDD6FF FF7AD9 F0479B")),
]


class Skin(NamedTuple):
    id: str
    hero: Hero
    hero_number: int
    place: int  # 0 for the hero's basic skin, up to 4
    palette: Palette


def skin_id(number):
    return f"S{number:03}"


SKINS = [Skin(skin_id(5 * index + place + 1), hero, index + 1, place, palette)
         for index, hero in enumerate(HEROES) for place, palette in enumerate(hero.skins)]
