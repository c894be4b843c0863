#!/usr/bin/env python3
"""Writes the monkey run's layouts into assets/layouts/: the twenty run levels (run_level<N>.json),
the run screen with the monkey's holder, the scrolling background, the countdown, and the small
timelines the run's objects play.

A level is a row of floors whose tops lie at GROUND, broken by gaps. One water strip runs under the
whole level, below the floors, so every gap ends in water. Objects sit in groups named as the run
game layer expects; each object node carries a sizing child named "icon".
"""
import json, math, os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets', 'layouts')
GROUND = 90         # the floors' tops
WATER_Y = -30       # the water strip's node: its body lies between -97.5 and -52.5, under the floors
LEAD_IN = -600      # the first floor starts left of the screen, so a revive far back still stands on it
BLOCK = 1400        # a floor piece with one feature on it
GAP = 260           # a gap the monkey clears with one jump
FLAG_BEFORE_END = 400
RUN_Y = 140         # the monkey's centre while it runs


def node(name, x, y, kind='node', size=(0, 0), anchor=(0, 0), children=None, **extra):
    n = {'type': kind, 'name': name, 'position': [x, y], 'size': list(size), 'anchor': list(anchor)}
    n.update(extra)
    if children:
        n['children'] = children
    return n


def icon(w, h, image='unlucky/monkey_run/object.png'):
    return node('icon', 0, 0, 'sprite', (w, h), (0.5, 0.5), image=image)


def thing(name, x, y, w, h, user=None):
    extra = {'userData': user} if user else {}
    return node(name, x, y, children=[icon(w, h)], **extra)


def write(name, root, frames):
    with open(os.path.join(OUT, name + '.json'), 'w') as f:
        json.dump({'root': root, 'timeline': {'frames': frames}}, f, indent=1)
        f.write('\n')


class Level:
    def __init__(self):
        self.floors = []
        self.groups = {}
        self.x = LEAD_IN

    def add(self, group, child):
        self.groups.setdefault(group, []).append(child)

    def bananas(self, x0, x1, y=RUN_Y, step=100):
        for x in range(x0, x1 + 1, step):
            self.add('Bananas', thing('NodeBanana%d' % len(self.groups.get('Bananas', [])), x, y, 50, 50))

    def floor(self, length):
        self.floors.append((self.x, self.x + length))
        self.x += length

    def gap(self, width=GAP):
        start = self.x
        self.x += width
        return start

    def layout(self, number):
        end = self.x
        children = []
        grounds = [node('NodeGroundX%d' % i, a, GROUND, userData='len*0*end*%d' % b)
                   for i, (a, b) in enumerate(self.floors)]
        children.append(node('Grounds', 0, 0, children=grounds))
        for group, nodes in self.groups.items():
            children.append(node(group, 0, 0, children=nodes))
        tiles = math.ceil((end - LEAD_IN) / 161) + 1
        children.append(node('NodeRunWater', LEAD_IN, WATER_Y, userData='len*%d' % tiles))
        children.append(node('finish_flag', end - FLAG_BEFORE_END, GROUND + 70, 'sprite', (60, 120), (0.5, 0.5),
                             image='unlucky/monkey_run/flag.png'))
        root = node('run_level%d' % number, 0, 0, size=(end, 720), children=children)
        write('run_level%d' % number, root, 1)


# Each feature: what it puts on a floor block starting at bx, and around the gap that follows.
def f_box(l, bx):
    l.add('Boxes', thing('chest_group%d' % bx, bx + 700, GROUND + 48, 95, 96))


def f_cask(l, bx):
    l.add('Barrels', thing('NodeRunCask%d' % bx, bx + 700, GROUND + 50, 88, 100))


def f_mushroom(l, bx):
    l.add('Mushrooms', thing('NodeRunMushroom%d' % bx, bx + 600, GROUND - 16, 150, 50))
    l.bananas(bx + 700, bx + 1000, 520)


def f_platform(l, bx):
    l.add('SkyGrounds', thing('NodeSkyGroundX%d' % bx, bx + 400, 330, 675, 43, 'len*3'))
    l.add('SkyGrounds', thing('NodeSkyGround2%d' % bx, bx + 1000, 300, 483, 43))
    l.bananas(bx + 500, bx + 1000, 390)


def f_shield(l, bx):
    l.add('Shields', thing('NodeRunShield%d' % bx, bx + 500, RUN_Y, 60, 60))


def f_magnet(l, bx):
    l.add('Magnets', thing('NodeRunMagnet%d' % bx, bx + 400, RUN_Y, 60, 60))
    l.bananas(bx + 700, bx + 1300, 420, 150)


def f_bird(l, bx):
    l.add('Rides', thing('NodeRunBird%d' % bx, bx + 500, RUN_Y, 80, 60))
    l.bananas(bx + 800, bx + 1300, 420)


def f_bunch(l, bx):
    l.add('5Bananas', thing('NodeBananaBunch%d' % bx, bx + 300, RUN_Y, 50, 50))


def f_stump(l, bx):
    l.add('TreeStumps', thing('NodeRunStump%d' % bx, bx + 800, GROUND + 40, 120, 80))


def f_stone(l, bx):
    l.add('StaticStones', thing('NodeRunStaticStone%d' % bx, bx + 800, GROUND + 36, 100, 70))


def f_snake(l, bx):
    l.add('Snakes', thing('NodeRunSnake%d' % bx, bx + 900, GROUND + 1, 120, 50, 'len*150*left*1'))


def f_woman(l, bx):
    l.add('Women', thing('NodeRunWoman%d' % bx, bx + 900, GROUND + 1, 80, 140, 'len*100'))


def f_dino(l, bx):
    l.add('Dinos', thing('NodeRunDino%d' % bx, bx + 900, GROUND + 1, 140, 110))


def f_rolling(l, bx):
    l.add('RollingStones', thing('NodeRollingStone%d' % bx, bx + 1000, 620, 90, 90))


def f_slippy(l, bx):
    l.add('Slippys', thing('NodeSlippy1_%d' % bx, bx + 300, GROUND + 1, 342, 43))


def f_pendulum(l, bx):
    arm = node('pendulum_arm', 0, 0, children=[
        node('icon', 0, -170, size=(80, 120)),
        node('hanging_monkey', 0, -170, 'sprite', (80, 100), (0.5, 0.5), image='unlucky/monkey_run/hang.png'),
        node('hanging_hands', 0, -120, 'sprite', (40, 40), (0.5, 0.5), image='unlucky/monkey_run/hands.png'),
    ])
    l.add('Pendulums', node('NodeRunPendulum%d' % bx, bx + 900, 400, children=[arm]))


FEATURES = [f_box, f_mushroom, f_platform, f_shield, f_cask, f_magnet, f_bunch, f_stump, f_snake, f_rolling,
            f_slippy, f_woman, f_bird, f_stone, f_dino, f_pendulum]


# What lies in a gap: plain water, a fish, a water column, a turtle or a bridge.
def g_plain(l):
    l.gap()


def g_fish(l):
    start = l.gap(GAP + 140)
    l.add('Fishes', thing('NodeRunFish%d' % start, start + 200, -150, 80, 80))


def g_column(l):
    start = l.gap(GAP + 140)
    l.add('WaterColumns', thing('NodeWaterColumn%d' % start, start + 200, -40, 80, 100))


def g_turtle(l):
    start = l.gap(700)
    l.add('Turtles', thing('NodeTurtle%d' % start, start + 200, GROUND - 20, 160, 80))


def g_bridge(l):
    start = l.gap(8 * 48)
    l.add('DropBridges', thing('NodeRunDropBridge%d' % start, start, GROUND, 384, 31, 'len*8'))


GAPS = [g_plain, g_plain, g_fish, g_bridge, g_column, g_turtle]


def first_level():
    """Floors and bananas only, with no gap: a run that reaches the finish untouched."""
    l = Level()
    l.floor(1800 - LEAD_IN)
    l.bananas(900, 1500)
    l.floor(1400)
    l.bananas(2200, 2800)
    l.floor(1400)
    l.layout(1)


def level(number):
    l = Level()
    l.floor(1600 - LEAD_IN)
    l.bananas(700, 1400)
    blocks = 3 + min(number, 13) // 2
    for b in range(blocks):
        GAPS[(number + b) % len(GAPS) if number > 2 else 0](l)
        bx = l.x
        l.floor(BLOCK)
        FEATURES[(number * 3 + b) % len(FEATURES)](l, bx)
        if b % 2 == 0:
            l.bananas(bx + 100, bx + 400)
    l.gap()
    l.floor(1400)
    l.layout(number)


def run_screen():
    holder = node('monkey_holder', 513, 96, children=[
        node('monkey_figure', 0, 56, 'sprite', (100, 110), (0.5, 0.5), image='unlucky/monkey_run/monkey.png'),
        node('monkey_shield', 0, 56, size=(120, 120), anchor=(0.5, 0.5)),
        node('monkey_magnet', 0, 56, size=(120, 120), anchor=(0.5, 0.5)),
    ])
    root = node('run_game', 0, 0, size=(1280, 720), children=[
        node('background_holder', 0, 0),
        node('track_holder', 0, 0),
        holder,
        # Wakes the hazards a little before they scroll into view.
        node('look_trigger', 1380, 360, size=(100, 720), anchor=(0.5, 0.5)),
    ])
    write('run_game', root, 1)

    def row(name, tile, image):
        return node(name, 0, 0, children=[node(tile + '1', 0, 0, 'sprite', (2610, 720), image=image),
                                          node(tile + '2', 2610, 0, 'sprite', (2610, 720), image=image)])
    write('run_background', node('run_background', 0, 0, size=(1280, 720), children=[
        row('far_group', 'icon', 'unlucky/monkey_run/far.png'),
        row('near_tile', 'near_tile', 'unlucky/monkey_run/near.png'),
    ]), 1)
    write('run_countdown', node('run_countdown', 0, 0, size=(1280, 720), children=[
        node('count', 640, 360, 'sprite', (200, 200), (0.5, 0.5), image='unlucky/monkey_run/countdown.png'),
    ]), 241)
    write('run_banana', node('run_banana', 0, 0, children=[icon(50, 50, 'unlucky/monkey_run/banana.png')]), 1)
    write('run_splash', node('run_splash', 0, 0, children=[
        node('drops', 0, 0, 'sprite', (160, 120), (0.5, 0.5), image='unlucky/monkey_run/splash.png')]), 46)
    # Timelines played on nodes that are built elsewhere: the monkey's holder, the magnet and the objects.
    for name, frames in [('run_monkey', 86), ('run_magnet', 25), ('run_mushroom', 2), ('run_rolling_stone', 121),
                         ('run_fish', 121), ('run_woman', 121), ('run_snake', 121), ('run_dino', 121)]:
        write(name, node(name, 0, 0), frames)


SKELETONS = {
    'wor_wizard/wor_syntax/monkey': {'stand': 1.0, 'gliding2': 0.8, 'lose_trip': 1.2, 'lose_rock': 0.9},
    'wor_wizard/wor_audio/bird': {'fly_catch': 0.6, 'birdfly': 0.8},
    'wor_wizard/wor_chemistry/shield': {'animation': 1.0},
    'wor_wizard/wor_complain/water_cloumn': {'animation': 1.2},
    'wor_wizard/wor_quickly/tortoise': {'animation': 1.0},
    'wor_wizard/wor_pot/fish': {'animation': 0.8},
    'wor_wizard/wor_candle/woman': {'walk': 1.0},
    'wor_wizard/wor_semaphore/snake': {'walk': 1.0, 'lose': 0.6},
    'wor_wizard/wor_nose/dinosaur': {'walk': 1.0, 'lose': 0.6},
    'wor_wizard/wor_cursor/box': {'blast': 0.93333},
    'wor_wizard/wor_never/cask': {'stop': 0.1, 'blast_1': 1.5, 'blast_2': 1.5, 'blast_3': 1.5},
    'wor_wizard/wor_result/flag': {'animation': 1.0},
}


def skeletons():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets')
    for stem, animations in SKELETONS.items():
        path = os.path.join(root, stem + '.json')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            json.dump({'animations': {a: {'duration': d} for a, d in animations.items()}}, f)
            f.write('\n')


if __name__ == '__main__':
    first_level()
    for n in range(2, 21):
        level(n)
    run_screen()
    skeletons()
