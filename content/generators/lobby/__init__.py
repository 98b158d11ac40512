"""The lobby's scenery and the icons of its buttons."""

from _sticker import picture

from . import scenery, symbols


def generate(out):
    for name, drawing in symbols.all_symbols().items():
        out.text(f"art/lobby/{name}.svg", picture(drawing))
    for name, svg in scenery.all_pieces().items():
        out.text(f"art/lobby/{name}.svg", svg)
