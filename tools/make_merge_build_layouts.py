#!/usr/bin/env python3
"""Writes the first merge build's layouts into assets/layouts/: the build screen with its five
building pages, the tip, the building chest, the chest gift, the building overview, the build help
and the build icon's timeline.

Each page holds one node per piece of its building, named "kind_level" as the build screen reads
them, laid out in rows over the building's picture. The pieces come from the same table as the
game's (PIECES below: kind and level per piece, in piece order).
"""
import json, os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets', 'layouts')

PIECES = [
    [(1, 5), (1, 7), (3, 6), (3, 7), (3, 8), (3, 9), (4, 6), (4, 7), (4, 8), (5, 5), (5, 6), (5, 8), (5, 9)],
    [(6, 5), (5, 11), (6, 8), (6, 10), (2, 5), (2, 7), (2, 8), (3, 7), (3, 9), (3, 10), (5, 9), (4, 6),
     (4, 10), (1, 6), (1, 7)],
    [(6, 9), (10, 8), (6, 5), (3, 7), (6, 7), (6, 11), (2, 6), (2, 8), (3, 5), (10, 6), (10, 9), (10, 13),
     (5, 5), (5, 7), (4, 5), (4, 8), (1, 6), (9, 7), (9, 10), (9, 9)],
    [(6, 7), (4, 5), (6, 9), (12, 10), (5, 6), (6, 12), (2, 8), (10, 10), (3, 5), (2, 6), (3, 8), (10, 5),
     (10, 6), (10, 7), (5, 9), (12, 8), (12, 14), (4, 9), (1, 7), (9, 8), (9, 11), (11, 7), (11, 9)],
    [(13, 9), (13, 12), (14, 8), (14, 12), (14, 13), (6, 7), (3, 5), (14, 14), (14, 16), (6, 6), (2, 7),
     (3, 8), (10, 8), (5, 10), (5, 11), (12, 7), (12, 9), (12, 11), (13, 8), (4, 5), (4, 9), (4, 10),
     (1, 6), (9, 11), (9, 9), (11, 6), (13, 10), (13, 13), (13, 15)],
]
FRAME = 'blow/print/gene_arrive.png'
BUTTON = 'blow/print/gene_il.png'


def node(name, x, y, kind='node', size=(0, 0), anchor=(0.5, 0.5), children=None, **extra):
    n = {'type': kind, 'name': name, 'position': [x, y], 'size': list(size), 'anchor': list(anchor)}
    n.update(extra)
    if children:
        n['children'] = children
    return n


def around_centre(size, children):
    """Children written around their parent's centre, placed as the engine places children: from
    the parent's bottom left."""
    for child in children:
        child['position'] = [child['position'][0] + size[0] / 2, child['position'][1] + size[1] / 2]
    return children


def text(name, x, y, w=220, h=40, size=28):
    return node(name, x, y, 'text', text='', fontSize=size, properties={'ComExtensionData': f'{w}*{h}'})


def sprite(name, x, y, image, w=100, h=100):
    return node(name, x, y, 'sprite', (w, h), image=image)


def button(name, x, y, w=90, h=90, children=None):
    return node(name, x, y, 'button', (w, h), children=children, normal=BUTTON)


def screen(panel, frames):
    """A full-screen popup: the backdrop, then the panel group named as the popups look it up."""
    return {'root': node('root', 0, 0, size=(1280, 720), anchor=(0, 0), children=[
        node('backdrop', -80, 0, 'panel', (1440, 720), anchor=(0, 0)),
        node('group', 0, 0, size=(1280, 720), anchor=(0, 0), children=panel)]),
        'timeline': {'frames': frames, 'animations': {}}}


def part(children, frames):
    """A layout the code places: a root without a size."""
    return {'root': node('root', 0, 0, anchor=(0, 0), children=children),
            'timeline': {'frames': frames, 'animations': {}}}


def page(build):
    pieces = PIECES[build]
    columns = 8
    children = [sprite('picture', 0, 0, f'and/print/build{build}.png', 760, 300)]
    for i, (kind, level) in enumerate(pieces):
        x = (i % columns - (columns - 1) / 2) * 90
        y = 110 - (i // columns) * 72
        children.append(sprite(f'{kind}_{level}', x, y, f'and/print/build{build}/{kind}_{level}.png', 80, 64))
    return node(f'home_background{build}', 640, 400, size=(760, 300), children=around_centre((760, 300), children))


def build_screen():
    # The screen's own background, under the whole panel at either width: the texts around the
    # building stand on it, not on the merge board below.
    panel = [
        sprite('background', 640, 360, 'and/print/build_back.png', 1440, 720),
        node('bottom_group', 0, 0, anchor=(0, 0)),
        node('top_group', 0, 0, anchor=(0, 0), children=[button('close_button', 1200, 650)]),
        button('help_button', 1200, 540),
        button('overview_button', 1200, 430),
        button('previous_button', 80, 400),
        button('next_button', 1100, 400),
        text('step4', 640, 620),
        text('total_caption', 300, 660),
        text('reward_coins', 300, 620),
        text('market_clock', 980, 660),
        sprite('check_mark', 640, 400, 'blow/print/gene_earthquake.png', 120, 120),
        node('prize_area', 640, 190, size=(700, 50),
             children=around_centre((700, 50), [text('tips_caption', 0, 0, 400, 40)])),
        node('lower_group', 0, 0, anchor=(0, 0), children=[
            node('current_panel', 640, 110, size=(700, 140), children=around_centre((700, 140), [
                text('build_hint_text', 0, 40, 500, 40),
                node('tip_bar', 0, -10)]))]),
        button('build_go_button', 640, 50, 200, 70, children=[text('Text', 100, 35, 180, 40)]),
    ]
    panel += [page(b) for b in range(len(PIECES))]
    return screen(panel, 101)


def tip():
    return part([button('button', 0, 0, 110, 110), sprite('icon', 0, 0, 'and/healthy/null.png', 90, 90)], 1)


def chest(variant):
    title = 'and/print/gett_million.png' if variant == 0 else 'blow/print/gene_arrive.png'
    return screen([
        sprite('frame', 640, 360, FRAME, 760, 560),
        text('title_text', 640, 590, 400, 50),
        sprite('title', 640, 590, title, 300, 70),
        text('first_note', 640, 520, 600, 40),
        text('second_note', 640, 470, 600, 40),
        node('coin_group', 640, 360, size=(300, 80),
             children=around_centre((300, 80), [text('reward_coins', 0, 0, 300, 60, 40)])),
        button('close_button', 640, 170, 220, 80, children=[text('Text', 110, 40, 180, 40)])], 101)


def chest_reward():
    return screen([
        sprite('chest3_node', 640, 430, 'blow/print/reason/shou_telegraph.png', 200, 200),
        node('popup', 640, 300, size=(600, 300), children=around_centre((600, 300), [
            text('title_text', 0, 250, 400, 50),
            sprite('title', 0, 250, 'blow/print/gene_arrive.png', 300, 70),
            text('gain_text', 0, 0, 500, 40),
            button('confirm_button', 0, -90, 220, 80, children=[text('Text', 110, 40, 180, 40)])]))], 101)


def overview():
    width = 574.43
    return screen([
        node('bottom_group', 0, 0, anchor=(0, 0)),
        node('top_group', 0, 0, anchor=(0, 0)),
        node('overview_scroll', 352.785, 160, 'scrollView', (width, 400), anchor=(0, 0), direction='horizontal',
             innerSize=[width * len(PIECES), 400],
             children=[node('inner', 0, 0, size=(width * len(PIECES), 400), anchor=(0, 0))]),
        button('close_button', 1100, 620)], 237)


def overview_cell():
    """One building of the overview; the code puts one per building side by side."""
    return part([
        sprite('picture', 0, 0, 'and/print/build_overview.png', 480, 300),
        node('tab_frame', 0, 150, size=(200, 50), children=[text('Text', 100, 25, 180, 40)]),
        # The whole cell takes the tap; the building's picture is what it shows.
        node('button', 0, 0, 'button', (460, 280), normal=BUTTON, opacity=0)], 1)


def help_popup():
    return screen([
        sprite('frame', 640, 360, FRAME, 760, 560),
        text('title_text', 640, 590, 400, 50),
        sprite('title', 640, 590, 'blow/print/gene_arrive.png', 300, 70),
        text('first_note', 640, 480, 640, 120, 24),
        text('second_note', 640, 350, 640, 120, 24),
        text('third_note', 640, 220, 640, 120, 24),
        button('close_button', 985, 605, 80, 80)], 141)


def write(name, layout):
    with open(os.path.join(OUT, name), 'w') as f:
        json.dump(layout, f, indent=1)
        f.write('\n')


def main():
    write('merge_build.json', build_screen())
    write('merge_build_tip.json', tip())
    write('merge_build_overview_cell.json', overview_cell())
    for variant in (0, 1):
        write(f'merge_build_chest{variant}.json', chest(variant))
        write(f'merge_build_overview{variant}.json', overview())
        write(f'merge_build_help{variant}.json', help_popup())
    write('merge_chest_reward.json', chest_reward())
    write('merge_build_icon.json', part([], 231))


if __name__ == '__main__':
    main()
