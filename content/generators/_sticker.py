"""Draws in the style of the game's icons: round shapes, a dark outline, light from above and a spot of gloss."""

import math

INK = "#231A4F"
WHITE = "#FFFFFF"
SIZE = 256


def blend(colour, other, share):
    channels = (round(int(colour[i:i + 2], 16) * (1 - share) + int(other[i:i + 2], 16) * share) for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02X}" for channel in channels)


def lighter(colour, share=0.35):
    return blend(colour, WHITE, share)


def darker(colour, share=0.25):
    return blend(colour, "#3A1670", share)


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def ellipse(x, y, rx, ry=None):
    return f"M{x - rx} {y}a{rx} {ry or rx} 0 1 0 {2 * rx} 0a{rx} {ry or rx} 0 1 0 {-2 * rx} 0Z"


def box(x, y, width, height, r):
    across, down = width - 2 * r, height - 2 * r
    return (f"M{x + r} {y}h{across}q{r} 0 {r} {r}v{down}q0 {r} {-r} {r}"
            f"h{-across}q{-r} 0 {-r} {-r}v{-down}q0 {-r} {r} {-r}Z")


def star(x, y, radius, inner=0.52, tips=5):
    reaches = [(radius * (inner if i % 2 else 1), math.pi * i / tips) for i in range(2 * tips)]
    return polygon((x + reach * math.sin(angle), y - reach * math.cos(angle)) for reach, angle in reaches)


def solid(path, colour, outline=9):
    """A shaded shape. `picture` defines the gradient that its fill names."""
    stroke = f' stroke="{INK}" stroke-width="{outline}"' if outline else ""
    return f'<path d="{path}" fill="url(#shade{colour[1:]})"{stroke}/>'


def flat(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}"/>'


def line(path, colour=INK, width=8, opacity=1):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'


def cord(path, colour, width):
    return line(path, INK, width + 16) + line(path, colour, width)


def gloss(path):
    return line(path, WHITE, 9, 0.65)


def sparkle(x, y, radius):
    return flat(star(x, y, radius, 0.28, 4), WHITE)


def placed(drawing, x=128, y=128, scale=1, turn=0):
    """Moves the middle of a full-size drawing to x, y."""
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale}) translate(-128 -128)">{drawing}</g>'


def both(drawing):
    """With its mirror image."""
    return f'{drawing}<g transform="matrix(-1 0 0 1 {SIZE} 0)">{drawing}</g>'


def picture(drawing):
    shaded = sorted({piece[:6] for piece in drawing.split("url(#shade")[1:]})
    gradients = "".join(
        f'<radialGradient id="shade{code}" cx="0.4" cy="0.2" r="0.9"><stop stop-color="{lighter("#" + code)}"/>'
        f'<stop offset="0.5" stop-color="#{code}"/><stop offset="1" stop-color="{darker("#" + code)}"/>'
        "</radialGradient>" for code in shaded)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" stroke-linejoin="round" '
            f'stroke-linecap="round"><defs>{gradients}</defs>{drawing}</svg>\n')
