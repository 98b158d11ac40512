"""Makes everything that a skin needs from the descriptions in cast.py."""

from . import table
from .cast import SKINS


def generate(out):
    out.json("tables/Snake.json", [table.row(skin) for skin in SKINS])
