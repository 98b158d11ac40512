"""Shorthand for scene objects, emitters and model parts."""

FLOOR_Y = -0.16
CREAM, GOLD, MINT, CORAL, CYAN, MAGENTA = "#FFF6D9", "#FFC53D", "#3DDC97", "#FF5D6C", "#4FD8FF", "#F0479B"
WHITE, INK, VIOLET, ORANGE = "#FFFFFF", "#231A4F", "#8470F0", "#FF8A2A"

# Curves over a particle's life.
SHRINK = [[0, 1], [1, 0, -2, 0]]
POP = [[0, 0, 0, 8], [0.2, 1], [1, 0, -2, 0]]
SPREAD = [[0, 0.15, 0, 2.5], [1, 1]]
SOLID = [[0, 1]]
FADE = [[0.15, 1], [1, 0]]


def node(name, *components, children=(), **keys):
    return {"name": name, **keys, "components": list(components), "children": list(children)}


def component(kind, **fields):
    return {"type": kind, **fields}


def mesh(name, material="Prop", **fields):
    return component("MeshRenderer", mesh=name, material=material, **fields)


def emitter(material, **fields):
    return component("ParticleSystem", material=material, **fields)


def part(shape, position, scale, color, **keys):
    return {"shape": shape, "position": position, "scale": scale, "color": color, **keys}


def ball(position, scale, color, sides=8, rings=5, **keys):
    return part("sphere", position, scale, color, sides=sides, rings=rings, **keys)


def gem(position, scale, shades, **keys):
    """A brilliant whose facets alternate between the shades."""
    return part("lathe", position, scale, shades[0], points=[[0, -0.6], [0.5, 0.08], [0.3, 0.36], [0, 0.36]], sides=8,
                stripes=[shades[i % len(shades)] for i in range(8)], flat=True, gloss=1, glow=0.3, **keys)


DIAMOND_SHADES = [CYAN, "#B4F2FF", "#2FB4F5", "#8BE8FF"]
RUBY_SHADES = [MAGENTA, "#FFA3CF", "#D42A80", "#FF7DBB"]
