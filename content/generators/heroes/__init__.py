"""Makes everything that a skin needs: its table row, templates, material and face. A hero's skins share its models."""

from . import face, shapes, showcase, table
from .cast import HEROES, SKINS
from .showcase import clip, track

CROWNED_PLACE = 4
BODY_VARIANTS = ["body", "body_1", "body_2"]


def jaw_track(*keys):
    return track("Model/Jaw", "rotation", *((seconds, degrees, 0, 0) for seconds, degrees in keys))


HEAD_CLIPS = [
    clip("Idle_01", track("Model", "scale", (0, 1, 1, 1), (0.7, 1.03, 0.98, 1), (1.4, 1, 1, 1)),
         jaw_track((0, 0), (0.7, 5), (1.4, 0)), loop=True),
    clip("Eat_01", track("Model", "scale", (0, 1, 1, 1), (0.08, 1.16, 1.12, 1.1), (0.26, 1, 1, 1)),
         track("Model", "rotation", (0, 0, 0, 0), (0.08, -16, 0, 0), (0.26, 0, 0, 0)), jaw_track((0, 0), (0.08, 34), (0.2, 0))),
    clip("Showcase_01", track("Model", "rotation", (0, 0, 0, 0), (0.9, -3, 7, 4), (2.3, 2, -7, -4), (3.2, 0, 0, 0)),
         jaw_track((0, 6), (1.6, 12), (3.2, 6)), loop=True),
    clip("Showcase_02", track("Model", "rotation", (0, 0, 0, 0), (0.25, -20, 0, 10), (0.55, -14, 0, -10), (0.9, 0, 0, 0)),
         jaw_track((0, 6), (0.25, 32), (0.6, 26), (0.9, 6))),
]


def write_models(out, hero):
    shape = shapes.SHAPES[hero.name]
    head = [*shape.behind, shapes.skull(), *shape.face]
    models = {"head": head, "head_crowned": head + shapes.crown(shape.crown_at), "tail": shapes.tail(shape.tail_tip),
              "neck": shapes.segment(shape.coats[0], [])}
    models |= {name: shapes.segment(coat, back) for name, coat, back in zip(BODY_VARIANTS, shape.coats, shape.back)}
    for name, parts in models.items():
        write_model(out, f"{hero.name}_{name}", parts)


def write_model(out, name, parts):
    out.json(f"models/heroes/{name}.json", {"parts": [part.model() for part in parts]})


def write_skin(out, skin):
    material, is_crowned = table.row(skin)["Material"], skin.place == CROWNED_PLACE
    out.json(f"materials/heroes/{material}.json", {"shader": "Toy", "properties": {"_MainTex": skin.palette}})

    def drawn(mesh):
        return {"components": [{"type": "MeshRenderer", "mesh": mesh, "material": material}]}

    for name in ["neck", *BODY_VARIANTS, "tail"]:
        out.json(f"templates/heroes/{skin.id}_{name}.json", drawn(f"{skin.hero.name}_{name}"))
    out.json(f"templates/heroes/{skin.id}_head.json", {
        "components": [{"type": "Animation", "playOnStart": "Idle_01", "clips": HEAD_CLIPS}],
        "children": [{"name": "Model", **drawn(f"{skin.hero.name}_head" + "_crowned" * is_crowned),
                      "children": [{"name": "Jaw", **drawn("hero_jaw")}]}]})

    shape = shapes.SHAPES[skin.hero.name]
    parts = [*shape.behind, shapes.skull(), *shapes.crown(shape.crown_at) * is_crowned, *shapes.jaw(), *shape.face]
    out.text(f"art/faces/{skin.id}_f.svg", face.draw(parts, skin.palette))


def generate(out):
    out.json("tables/Snake.json", [table.row(skin) for skin in SKINS])
    out.json(f"templates/heroes/{table.SHOWCASE}.json", showcase.template())
    write_model(out, "hero_jaw", shapes.jaw())
    for hero in HEROES:
        write_models(out, hero)
    for skin in SKINS:
        write_skin(out, skin)
