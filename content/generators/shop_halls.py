"""The halls behind the shop's three floors: an awning, lanterns, shelves of wares and a tiled floor, each floor in a
palette of its own."""

from _sticker import darker, lighter

WIDTH, HEIGHT = 1920, 1080
FLOOR_TOP = 820

# wall: top and bottom; stripes: the awning's two colours; tiles: the floor's two colours; glow: the lanterns' light.
HALLS = {
    "shop_hall_hero": dict(wall=("#2B1D6B", "#4A2F9C"), stripes=("#FFC53D", "#F0479B"), tiles=("#5A3AA8", "#4A2F92"), glow="#FFD98A"),
    "shop_hall_prop": dict(wall=("#163A5C", "#1F6A7A"), stripes=("#3DDC97", "#FFF6D9"), tiles=("#2A7C7E", "#236869"), glow="#C8FFE4"),
    "shop_hall_diamond": dict(wall=("#141A5E", "#2A3FA8"), stripes=("#4FD8FF", "#5240B3"), tiles=("#34479E", "#2B3B88"), glow="#CFF4FF"),
}


def awning(colours):
    parts, count = [], 16
    width = WIDTH / count
    for i in range(count):
        x = i * width
        colour = colours[i % 2]
        parts.append(f'<path d="M{x} 0h{width}v118a{width / 2} {width / 3.2} 0 0 1 -{width} 0z" fill="{colour}"/>')
        parts.append(f'<path d="M{x + width * 0.12} 12h{width * 0.18}v100h-{width * 0.18}z" fill="#FFFFFF" opacity=".18"/>')
    parts.append(f'<rect width="{WIDTH}" height="26" fill="{darker(colours[1], 0.35)}"/>')
    return "".join(parts)


def lantern(x, length, glow):
    top = 26 + length
    return (f'<path d="M{x} 26V{top}" stroke="#170F38" stroke-width="5"/>'
            f'<circle cx="{x}" cy="{top + 46}" r="120" fill="url(#halo)"/>'
            f'<rect x="{x - 34}" y="{top}" width="68" height="92" rx="30" fill="{glow}" stroke="#170F38" stroke-width="6"/>'
            f'<path d="M{x - 20} {top + 14}v64M{x} {top + 8}v76M{x + 20} {top + 14}v64" stroke="{darker(glow, 0.25)}" stroke-width="4"/>'
            f'<rect x="{x - 22}" y="{top - 10}" width="44" height="16" rx="6" fill="#170F38"/>')


def shelf(x, y, width, wares, wood):
    parts = [f'<rect x="{x}" y="{y}" width="{width}" height="22" rx="8" fill="{wood}" stroke="#170F38" stroke-width="5"/>']
    step = width / len(wares)
    for i, (kind, colour) in enumerate(wares):
        cx = x + step * (i + 0.5)
        if kind == "jar":
            parts.append(f'<rect x="{cx - 30}" y="{y - 88}" width="60" height="88" rx="18" fill="{colour}" stroke="#170F38" stroke-width="5"/>'
                         f'<rect x="{cx - 20}" y="{y - 100}" width="40" height="18" rx="6" fill="{darker(colour, 0.3)}" stroke="#170F38" stroke-width="4"/>'
                         f'<rect x="{cx - 18}" y="{y - 72}" width="10" height="44" rx="5" fill="#FFFFFF" opacity=".45"/>')
        elif kind == "box":
            parts.append(f'<rect x="{cx - 42}" y="{y - 70}" width="84" height="70" rx="10" fill="{colour}" stroke="#170F38" stroke-width="5"/>'
                         f'<path d="M{cx} {y - 70}v70M{cx - 42} {y - 40}h84" stroke="{lighter(colour, 0.45)}" stroke-width="8"/>')
        else:
            parts.append(f'<path d="M{cx} {y - 96}l34 40-34 56-34-56z" fill="{colour}" stroke="#170F38" stroke-width="5"/>'
                         f'<path d="M{cx - 34} {y - 56}h68M{cx} {y - 96}v96" stroke="#FFFFFF" stroke-width="3" opacity=".5"/>')
    return "".join(parts)


def hall(wall, stripes, tiles, glow):
    wood = "#8A5A3C"
    wares = [("jar", "#FF6B4A"), ("box", "#FFC53D"), ("gem", "#4FD8FF"), ("jar", "#3DDC97")]
    wares2 = [("gem", "#F0479B"), ("jar", "#B05CFF"), ("box", "#5B8CFF"), ("gem", "#FFC53D")]
    floor = []
    for row in range(5):
        y = FLOOR_TOP + row * 56
        for col in range(-2, 26):
            x = col * 96 + (48 if row % 2 else 0)
            floor.append(f'<rect x="{x}" y="{y}" width="96" height="56" fill="{tiles[(col + row) % 2]}"/>')
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}" stroke-linecap="round" stroke-linejoin="round">
  <defs>
    <linearGradient id="wall" x2="0" y2="1"><stop offset="0" stop-color="{wall[0]}"/><stop offset="1" stop-color="{wall[1]}"/></linearGradient>
    <radialGradient id="spot" cx=".5" cy=".62" r=".55"><stop offset="0" stop-color="{glow}" stop-opacity=".42"/><stop offset="1" stop-color="{glow}" stop-opacity="0"/></radialGradient>
    <radialGradient id="halo"><stop offset="0" stop-color="{glow}" stop-opacity=".55"/><stop offset="1" stop-color="{glow}" stop-opacity="0"/></radialGradient>
    <linearGradient id="fade" x2="0" y2="1"><stop offset="0" stop-color="#170F38" stop-opacity=".45"/><stop offset="1" stop-color="#170F38" stop-opacity="0"/></linearGradient>
  </defs>
  <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#wall)"/>
  {''.join(f'<rect x="{x}" y="120" width="8" height="{FLOOR_TOP - 120}" fill="#000000" opacity=".12"/>' for x in range(60, WIDTH, 160))}
  <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#spot)"/>
  {shelf(40, 420, 380, wares, wood)}{shelf(40, 640, 380, wares2, wood)}
  {shelf(WIDTH - 420, 420, 380, wares2, wood)}{shelf(WIDTH - 420, 640, 380, wares, wood)}
  {''.join(floor)}
  <rect y="{FLOOR_TOP}" width="{WIDTH}" height="90" fill="url(#fade)"/>
  <rect y="{FLOOR_TOP - 14}" width="{WIDTH}" height="18" fill="{darker(tiles[1], 0.35)}"/>
  {awning(stripes)}
  {lantern(300, 60, glow)}{lantern(760, 110, glow)}{lantern(1160, 110, glow)}{lantern(1620, 60, glow)}
</svg>
"""


def generate(out):
    for name, palette in HALLS.items():
        out.text(f"art/backdrops/{name}.svg", hall(**palette))
