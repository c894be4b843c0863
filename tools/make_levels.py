#!/usr/bin/env python3
"""Writes the sample level sources assets/take/genericity<N>.json (plain JSON, masked by the packer).

Layouts are tri-peak style tables: a card lies on the cards of the row above it that it overlaps.
Every level lists which special cards it shows; between them the levels use every card kind and
every card-object key.
"""
import json, os, sys

S = 96          # horizontal spacing of cards in a row
ROW = 60        # vertical step between rows
BOTTOM_Y = -60  # centre of the lowest table row (the stock lies at y = -247)


class Card:
    def __init__(self, level, x, y):
        self.level, self.x, self.y = level, x, y  # level 0 is the lowest row (drawn on top)
        self.extra = {}


def peaks(k, h, spacing=S):
    """k peaks of height h over one shared bottom row: tri-peaks is peaks(3, 4)."""
    bottom = k * (h - 1) + 1
    half = (bottom - 1) / 2
    cards = []
    for level in range(h - 1, 0, -1):
        for p in range(k):
            for m in range(h - level):
                cards.append(Card(level, (p * (h - 1) + level / 2 + m - half) * spacing, BOTTOM_Y + level * ROW))
    cards += [Card(0, (j - half) * spacing, BOTTOM_Y) for j in range(bottom)]
    return cards


def pyramid(n, spacing=S):
    cards = []
    for level in range(n - 1, -1, -1):
        width = n - level
        cards += [Card(level, (j - (width - 1) / 2) * spacing, BOTTOM_Y + level * ROW) for j in range(width)]
    return cards


def wall(widths, spacing=S):
    """Rows from the top down, each offset by half a card from the next."""
    cards = []
    n = len(widths)
    for r, width in enumerate(widths):
        level = n - 1 - r
        cards += [Card(level, (j - (width - 1) / 2) * spacing, BOTTOM_Y + level * ROW) for j in range(width)]
    return cards


def fan(cards, degrees):
    """Tilts every card a little away from the centre line."""
    for c in cards:
        c.extra["r"] = int(round(c.x / (S * 4.5) * degrees))
    return cards


def desk(cards, specials=(), first_id=1):
    """Card objects for one desk; `specials` maps (row level, index in that row) to extra keys."""
    by_level = {}
    for c in cards:
        by_level.setdefault(c.level, []).append(c)
    for (level, index), keys in specials:
        row = by_level[level]
        row[index if index >= 0 else len(row) + index].extra.update(keys)
    ids = {id(c): first_id + n for n, c in enumerate(cards)}
    top = max(c.level for c in cards)
    in_row = {id(c): by_level[c.level].index(c) for c in cards}
    out = []
    for n, c in enumerate(cards):
        obj = {"id": ids[id(c)]}
        on = [ids[id(o)] for o in cards if o.level == c.level - 1 and abs(o.x - c.x) <= 0.6 * S]
        obj["x"], obj["y"] = int(round(c.x)), int(round(c.y))
        obj["z"] = (top - c.level) * 20 + in_row[id(c)]
        obj["i"] = n
        for key, value in c.extra.items():
            if key == "special":
                obj["special"] = value
            else:
                obj[key] = value
        if on:
            obj["o"] = on
        out.append(obj)
    return out


def tables(table_cards, stock, level, booster_cost=True):
    """Prices and rewards scaled by the size of the level."""
    steps = 12
    return {
        "bottomNum": stock,
        "cancelCost": [100, 200, 300, 500],
        "bottomCardCost": [1000, 1500, 2000, 3000],
        "boosterCost": [2500, 3000, 4000, 4000] if booster_cost else [],
        "wildCost": [1500 if level < 20 else 2000],
        "continuousRewardCoins": [0, 0, 5, 5, 10, 10, 15, 20, 25, 30, 40, 50][:steps],
        "continuousRewardScores": [100 + 50 * n for n in range(steps)],
        "bottomCardRewardCoins": [10 if level < 20 else 20],
        "bottomCardRewardScores": [500, 600, 700, 800, 1000],
        "starScores": [table_cards * 150, table_cards * 260, table_cards * 380],
        "passRate": round(95.0 - level * 0.75, 1),
        "sendCardPosY": -247,
        "cardSendInterval": 100,
        "cardFlyInterval": 120,
        "boosterType": [3, 4, 5, 6] if level >= 9 else [],
    }


def level(n, desks, stock, booster_cost=True):
    main, *extra = desks
    count = sum(len(d) for d in desks)
    doc = tables(count, stock, n, booster_cost)
    if extra:
        doc["spare"] = {"desks": [{"desk": d} for d in extra]}
    doc["desk"] = main
    return doc


TRI = lambda: peaks(3, 4)


def wild(): return {"t": 5}
def rank(r, suit=None):
    keys = {"special": {"num": r}}
    if suit is not None:
        keys["t"] = suit
    return keys


LEVELS = {
    1: lambda: level(1, [desk(pyramid(4))], 12, booster_cost=False),
    2: lambda: level(2, [desk(peaks(2, 3))], 12, booster_cost=False),
    3: lambda: level(3, [desk(fan(pyramid(4), 8), [((0, 1), {"g": 1})])], 10, booster_cost=False),
    4: lambda: level(4, [desk(peaks(3, 3))], 16),
    5: lambda: level(5, [desk(TRI())], 24),
    6: lambda: level(6, [desk(TRI(), [((3, 0), rank(0)), ((3, 1), rank(6)), ((3, 2), rank(12)),
                                      ((0, 4), rank(-1, 1)), ((0, 5), rank(-1, 2))])], 24),
    7: lambda: level(7, [desk(wall([7, 6, 7]), [((0, 3), wild())])], 20),
    8: lambda: level(8, [desk(TRI(), [((0, 2), {"s": 3}), ((0, 7), {"s": 3})])], 24),
    9: lambda: level(9, [desk(peaks(2, 4), [((1, 2), {"t": 6, "special": {"num": 3}})])], 20),
    10: lambda: level(10, [desk(TRI(), [((1, 1), {"b": 12}), ((1, 7), {"b": 12})])], 26),
    11: lambda: level(11, [desk(pyramid(5), [((0, 1), {"t": 24}), ((0, 3), {"t": 25})])], 18),
    # The flower card blows only open cards, so it lies on no flowered card.
    12: lambda: level(12, [desk(TRI(), [((1, 0), {"fl": 1}), ((1, 4), {"fl": 2}), ((1, 8), {"fl": 3}),
                                        ((0, 2), {"t": 23})])], 24),
    13: lambda: level(13, [desk(peaks(2, 3)), desk(pyramid(4), first_id=101), desk(peaks(3, 3), first_id=201)], 40),
    14: lambda: level(14, [desk(TRI(), [((0, 3), {"cl": 2}), ((1, 5), {"cl": 3}), ((2, 2), {"cl": 4})])], 24),
    15: lambda: level(15, [desk(TRI(), [((0, 1), {"l": 1}), ((0, 8), {"l": 1}), ((1, 4), {"l": 1})])], 24),
    16: lambda: level(16, [desk(peaks(4, 3), [((0, 2), {"t": 31}), ((0, 6), {"t": 31})])], 22),
    17: lambda: level(17, [desk(TRI(), [((0, 2), {"t": 30, "special": {"inversedUp": 14, "inversedDown": 40}}),
                                        ((0, 6), {"t": 30, "special": {"inversedUp": 3}}),
                                        ((1, 4), {"t": 30})])], 24),
    18: lambda: level(18, [desk(TRI(), [((0, 3), {"st": 6}), ((1, 6), {"st": 8})])], 24),
    19: lambda: level(19, [desk(TRI(), [((0, 4), {"sf": 4}), ((2, 3), {"sf": 6})])], 24),
    20: lambda: level(20, [desk(TRI(), [((0, 5), {"t": 26, "sn": 5}), ((1, 1), {"t": 26, "sn": 7})])], 24),
    21: lambda: level(21, [desk(pyramid(6), [((0, 1), {"tu": 3}), ((0, 4), {"tu": 4})])], 26),
    22: lambda: level(22, [desk(TRI(), [((0, 4), {"h": 6}), ((1, 2), {"h": 8})])], 28),
    23: lambda: level(23, [desk(TRI(), [((0, 0), wild()), ((1, 6), wild())])], 24),
    24: lambda: level(24, [desk(TRI(), [((0, 2), {"w": 1}), ((1, 6), {"w": 1})])], 24),
    25: lambda: level(25, [desk(TRI(), [((0, 6), {"ti": 20}), ((1, 3), {"ti": 15})])], 24),
    26: lambda: level(26, [desk(peaks(2, 3), [((0, 2), {"t": 10})]),
                           desk(fan(pyramid(4), 6), [((1, 0), {"t": 11}), ((0, 3), {"t": 32})], first_id=101),
                           desk(wall([5, 6, 5]), [((0, 1), {"t": 33}), ((1, 3), {"t": 34})], first_id=201)], 40),
    27: lambda: level(27, [desk(TRI(), [((0, 2), {"t": 9, "special": {"num": 1}}),
                                        ((0, 7), {"t": 9, "special": {"num": 2}})])], 24),
    28: lambda: level(28, [desk(TRI(), [((0, 5), {"t": 8}), ((2, 1), {"t": 8})])], 24),
    29: lambda: level(29, [desk(TRI(), [((0, 3), {"t": 29}), ((1, 7), {"t": 29})])], 24),
    30: lambda: level(30, [desk(TRI(), [((0, 2), {"var": 1}), ((0, 7), {"var": 2}), ((1, 4), {"var": 1})])], 24),
    31: lambda: level(31, [desk(TRI(), [((1, 4), {"t": 7, "special": {"num": 3}})])], 24),
    # A mole chaser with no mole left to scare never leaves: one mole for each.
    32: lambda: level(32, [desk(TRI(), [((0, 1), {"t": 21}), ((1, 5), {"t": 22}), ((0, 8), {"t": 21}),
                                        ((1, 2), {"t": 22})])], 24),
    33: lambda: level(33, [desk(wall([6, 7, 6, 7]), [((0, 1), {"b": 14}), ((0, 5), {"s": 2}), ((1, 3), {"s": 4})])], 26),
    34: lambda: level(34, [desk(TRI(), [((0, 4), {"t": 26, "sn": 6}), ((1, 1), {"fl": 2}), ((1, 7), {"fl": 1}),
                                        ((0, 9), {"t": 23})])], 24),
    35: lambda: level(35, [desk(TRI(), [((0, 3), {"st": 7}), ((1, 5), {"cl": 2})]),
                           desk(peaks(2, 4), [((0, 1), {"cl": 3}), ((1, 3), {"st": 9})], first_id=101)], 50),
    36: lambda: level(36, [desk(TRI(), [((0, 6), {"h": 7}), ((0, 2), {"w": 1}), ((1, 4), {"w": 1})])], 28),
    37: lambda: level(37, [desk(peaks(4, 4, spacing=88), [((0, 2), {"t": 30, "special": {"inversedUp": 25, "inversedDown": 51}}),
                                                          ((0, 9), {"t": 31}), ((1, 5), {"l": 1}), ((1, 10), {"l": 1})])], 32),
    38: lambda: level(38, [desk(TRI(), [((0, 4), {"sf": 5}), ((1, 1), {"ti": 18}), ((1, 7), {"var": 2})])], 24),
    39: lambda: level(39, [desk(TRI(), [((0, 2), {"tu": 5}), ((0, 7), {"tu": 2}), ((1, 4), {"t": 29})])], 24),
    40: lambda: level(40, [desk(TRI(), [((0, 4), {"g": 1}), ((1, 2), {"t": 6, "special": {"num": 2}})]),
                           desk(peaks(2, 3), [((0, 2), {"t": 10}), ((1, 1), {"t": 9, "special": {"num": 1}})], first_id=101),
                           desk(pyramid(5), [((0, 2), {"t": 8}), ((1, 0), {"g": 1}), ((0, 0), rank(-1, 3))], first_id=201)], 58),
    61: lambda: level(61, [desk(TRI(), [((0, 3), {"g": 1}), ((1, 6), {"g": 1}), ((2, 1), {"g": 1})])], 24),
    81: lambda: level(81, [desk(TRI(), [((0, 2), {"t": 21}), ((1, 6), {"t": 22})])], 24),
    501: lambda: level(501, [desk(TRI(), [((0, 2), {"st": 6}), ((0, 7), {"st": 6}), ((1, 4), {"b": 15})])], 24),
}


def write(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for n, make in sorted(LEVELS.items()):
        doc = make()
        text = json.dumps(doc, separators=(",", ":"))
        # One card per line keeps the sources readable and their diffs small.
        text = text.replace(',{"id"', ',\n{"id"').replace('[{"id"', '[\n{"id"')
        with open(os.path.join(out_dir, f"genericity{n}.json"), "w") as f:
            f.write(text + "\n")


if __name__ == "__main__":
    write(sys.argv[1] if len(sys.argv) > 1 else "assets/take")
