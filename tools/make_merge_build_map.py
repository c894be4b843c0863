#!/usr/bin/env python3
"""Writes the island map screen of the merge game and the small layouts its nodes load.

The map is game data: the screen reads its pieces from the children of the five stage groups, so
each group's children must bear its row's piece names in the stored order. The rows are read from
the table in src/merge/build/LayerMergeBuildV2Rules.cpp (between the map-rows markers), so the map
always matches the code. Run from the repository root:

    python3 tools/make_merge_build_map.py
"""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RULES = os.path.join(ROOT, "src", "merge", "build", "LayerMergeBuildV2Rules.cpp")
NAMES = os.path.join(ROOT, "src", "app", "NameTable.cpp")
OUT = os.path.join(ROOT, "assets", "layouts")

STAGE_STEP = 1486           # the islands' spacing along the map
MAP_WIDTH, MAP_HEIGHT = 5 * STAGE_STEP, 1736
# Pieces stand in rows over their island, within what the screen's columns and its bottom texts
# leave free at the starting zoom, so that every slot shown on an island opened anew can be tapped.
COLUMNS, COLUMN_STEP = 7, 120
TOP_ROW, BOTTOM_ROW = 150, -150


def read_rows():
    text = open(RULES, encoding="utf-8").read()
    body = text[text.index("// map-rows-begin"):text.index("// map-rows-end")]
    rows = [re.findall(r'"([^"]+)"', block) for block in re.findall(r"\{(\"[^{}]*)\}", body)]
    if len(rows) != 5:
        sys.exit("expected five rows of pieces, found %d" % len(rows))
    return rows


def read_names():
    table = {}
    for slot, name in re.findall(r'\{(\d+), "([^"]*)"\}', open(NAMES, encoding="utf-8").read()):
        table[int(slot)] = name
    return table


N = read_names()


def node(kind, slot_or_name, position=(0, 0), size=(0, 0), children=None, **extra):
    name = N[slot_or_name] if isinstance(slot_or_name, int) else slot_or_name
    out = {"type": kind, "name": name, "position": list(position), "size": list(size)}
    if kind != "node" or extra.get("anchor"):
        out["anchor"] = extra.pop("anchor", [0.5, 0.5])
    out.update(extra)
    if children:
        out["children"] = children
    return out


def button(slot, position, size, image="blow/print/gene_arrive.png", children=None, **extra):
    return node("button", slot, position, size, children, normal=image, title="", **extra)


def sprite(slot, position, size, image, children=None, **extra):
    return node("sprite", slot, position, size, children, image=image, **extra)


def text(slot, position, size=(160, 30), string="", **extra):
    return node("text", slot, position, size, None, text=string, fontSize=22, **extra)


# Merge item pictures are drawn at their own size (128 units) and scaled down to the box they show
# in; what lies on them is placed in the picture's own units.
ITEM_SIZE = 128


def item_picture(slot, position, box, children=None):
    return sprite(slot, position, (ITEM_SIZE, ITEM_SIZE), "blow/print/gene_il.png", children,
                  scale=[box / ITEM_SIZE, box / ITEM_SIZE])


def item_info_button(box):
    side = 40 * ITEM_SIZE / box
    return button(45, (ITEM_SIZE / 2, ITEM_SIZE / 2), (side, side))


def piece_position(k, count):
    rows = (count + COLUMNS - 1) // COLUMNS
    row_step = (TOP_ROW - BOTTOM_ROW) / (rows - 1) if rows > 1 else 0
    return ((k % COLUMNS - (COLUMNS - 1) / 2) * COLUMN_STEP, TOP_ROW - (k // COLUMNS) * row_step)


def stage_group(s, row):
    pieces = [sprite(name, piece_position(k, len(row)), (120, 120), "blow/build/island%d/%s.png" % (s + 1, name))
              for k, name in enumerate(row)]
    return node("node", "%s%d" % (N[98], s + 1), ((s - 2) * STAGE_STEP, 0), children=pieces)


def clouds():
    # Cloud k + 1 covers island k; the sixth doubles the fifth over the last island.
    out = []
    for k in range(1, 7):
        island = min(k - 1, 4)
        x = (island - 2) * STAGE_STEP + (200 if k == 6 else 0)
        out.append(sprite("%s%d" % (N[5041], k), (x, 0), (1400, 900), "blow/build/cloud%d.png" % k))
    return out


def screen(rows):
    # The map's origin is the middle of the screen: the screen centres an island by placing the
    # holder at the island's negated position, and zooms about the middle.
    # The sea the islands stand in is the map's own picture, as large as the map, so the screen
    # never shows the merge board through it.
    sea = sprite("sea", (0, 0), (MAP_WIDTH, MAP_HEIGHT), "blow/build/island_map.png")
    holder = node("node", 5019, (0, 0),
                  children=[sea] + [stage_group(s, row) for s, row in enumerate(rows)] + clouds())
    island_map = node("node", 5018, (640, 360), children=[holder])
    left = node("node", 104, (0, 0), (1280, 720), [
        node("node", 5043, (90, 300)),
        button(4964, (90, 660), (80, 60), visible=False),
    ])
    right = node("node", 106, (0, 0), (1280, 720), [
        button(5020, (1180, 640), (120, 90)),
        button(5021, (1180, 530), (120, 90)),
        button(5025, (1180, 420), (90, 90), children=[sprite(650, (45, 45), (70, 70), "blow/print/gene_earthquake.png")]),
        button(4962, (1180, 310), (90, 90), visible=False),
    ])
    zoom = node("node", 5036, (800, 55), children=[
        node("node", 5037, (0, 0), children=[
            button(5038, (0, 0), (60, 60)),
            button(5039, (200, 0), (60, 60)),
            sprite(836, (50, 0), (20, 40), "blow/print/gene_il.png"),
        ]),
    ])
    info = node("node", 103, (0, 0), (1280, 720), [
        text(2025, (330, 85)),
        text(2191, (330, 35)),
        text(4923, (520, 85)),
        text(459, (520, 35), string="0/11"),
        text(4960, (680, 85)),
        sprite(784, (680, 35), (40, 40), "blow/print/gene_il.png", visible=False),
        zoom,
    ])
    group = node("node", 3, (0, 0), (1280, 720), [
        island_map, left, right, info,
        button(12, (60, 660), (80, 80)),
        button(111, (160, 660), (80, 80)),
        button(4963, (260, 660), (80, 80)),
    ])
    backdrop = node("panel", 1, (-80, 0), (1440, 720), anchor=[0, 0])
    return {"root": node("node", "root", (0, 0), (1280, 720), [backdrop, group]),
            "timeline": {"frames": 101}}


def slot_layout():
    build_button = button(1452, (0, 0), (110, 50), children=[
        sprite(650, (55, 25), (110, 50), "blow/print/except/shou_tie.png", [text(1449, (55, 25), (90, 30))]),
        sprite(5074, (55, 25), (110, 50), "blow/print/except/shou_collapse.png", [text(1449, (55, 25), (90, 30))]),
    ])
    build_part = node("node", 5078, (0, -75), children=[
        item_picture(650, (0, 0), 50, [item_info_button(50)]),
        sprite(5081, (30, -15), (20, 20), "blow/print/gene_il.png"),
    ])
    upgrade_part = node("node", 5082, (0, -75), children=[
        item_picture(5083, (-35, 0), 50, [item_info_button(50)]),
        sprite(5085, (-10, -15), (20, 20), "blow/print/gene_il.png"),
        item_picture(5086, (35, 0), 50, [item_info_button(50)]),
        sprite(5088, (60, -15), (20, 20), "blow/print/gene_il.png"),
        text(860, (-35, -35), (60, 20)),
        text(861, (35, -35), (60, 20)),
    ])
    return {"root": node("node", "root", (0, 0), (0, 0), [
        sprite(5077, (0, 0), (100, 100), "blow/print/gene_il.png"),
        node("node", 5069, (0, 0), children=[button(95, (0, 0), (100, 100))]),
        node("node", 853, (0, 100), children=[build_button]),
        build_part, upgrade_part,
    ]), "timeline": {"frames": 141}}


def plane_layout():
    group = node("node", 3, (0, 0), children=[
        sprite(1403, (0, 0), (90, 90), "blow/print/gene_il.png"),
        sprite(5037, (0, 0), (80, 80), "blow/print/gene_il.png"),
        sprite(5112, (0, 0), (90, 90), "blow/print/gene_il.png"),
        sprite(692, (30, 30), (30, 30), "blow/print/gene_il.png"),
        text(4797, (0, -55), (100, 24)),
        text(10, (0, 55), (80, 24)),
    ])
    return {"root": node("node", "root", (0, 0), (0, 0), [group, button(95, (0, 0), (90, 90))]),
            "timeline": {"frames": 163}}


def list_layout():
    rows = []
    for i in range(22):
        rows.append(node("node", "%s%d" % (N[40], i), (66, 2770 - i * 125.74), children=[
            item_picture(650, (0, 0), 100),
            button(45, (35, 35), (36, 36)),
            node("node", 5102, (-35, -35), children=[sprite(650, (0, 0), (30, 30), "blow/print/gene_il.png")]),
        ]))
    scroll = node("scrollView", 21, (0, -260), (132, 500), [node("node", 4886, (0, 0), children=rows)],
                  anchor=[0, 0], direction="vertical", innerSize=[132, 2786])
    return {"root": node("node", "root", (0, 0), (0, 0), [node("node", 853, (0, 0), children=[
        scroll,
        sprite(729, (66, 270), (40, 30), "blow/print/gene_il.png"),
        button(5095, (66, 310), (120, 50)),
    ])]), "timeline": {"frames": 41}}


def plus_layout():
    return {"root": node("node", "root", (0, 0), (0, 0), [
        node("node", 3, (0, 0), children=[text(10, (0, 0), (100, 30))])]), "timeline": {"frames": 61}}


def effect_layout(frames, size=(200, 200)):
    return {"root": node("node", "root", (0, 0), size, anchor=[0.5, 0.5]), "timeline": {"frames": frames}}


def write(name, layout):
    base = name.rsplit("/", 1)[-1].rsplit(".", 1)[0]
    with open(os.path.join(OUT, base + ".json"), "w", encoding="utf-8") as f:
        json.dump(layout, f, indent=1)
        f.write("\n")


def main():
    write(N[5011], screen(read_rows()))
    write(N[5067], slot_layout())
    write(N[5104], plane_layout())
    write(N[5091], list_layout())
    write(N[5046], plus_layout())
    write(N[5052], plus_layout())
    write(N[5042], effect_layout(55, (1400, 900)))
    write(N[5058], effect_layout(66))
    write(N[5060], effect_layout(66))
    write("gene_station", effect_layout(122, (120, 90)))
    write("sche_million", effect_layout(46))
    write("sche_left", effect_layout(156))
    write("sche_adl", effect_layout(91))


if __name__ == "__main__":
    main()
