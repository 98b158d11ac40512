"""The match's world: the four maps with their props, the items on the floor, the pot's bowls and the effects."""

from . import effects, items, maps


def generate(out):
    for module in (effects, items, maps):
        module.generate(out)
