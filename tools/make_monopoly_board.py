#!/usr/bin/env python3
"""Writes the monopoly board's small layouts (the timelines of its parts and its effects) and the side
file of its dice skeleton. The board's own layout, assets/layouts/monopoly_board.json, is kept by hand."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets')
KNOB = 'loop/puntuation/nylon/win_knob.png'
MARK = 'loop/puntuation/nylon/ready_mark.png'

# Each throw lands on its face as the token sets off.
DICE_SKELETON = 'wor_corner/wor_factoring/dice_white'
DICE_THROW_SECONDS = 1.3


def node(name, size, children=None, anchor=None, kind='node'):
    n = {'type': kind, 'name': name, 'position': [0, 0], 'size': size}
    if anchor:
        n['anchor'] = anchor
    if children:
        n['children'] = children
    return n


def sprite(name, image, size, position):
    return {'type': 'sprite', 'name': name, 'position': position, 'size': size, 'anchor': [0.5, 0.5],
            'image': image}


def write(name, root, frames):
    path = os.path.join(ROOT, 'layouts', name + '.json')
    with open(path, 'w') as f:
        json.dump({'root': root, 'timeline': {'frames': frames}}, f, indent=1)
        f.write('\n')


def layouts():
    centre = [0.5, 0.5]
    # Timelines of the roll button, the out-of-dice panel, the build marker and the token, run on their nodes.
    write('monopoly_roll_button', node('monopoly_roll_button', [200, 70]), 430)
    write('monopoly_no_dice', node('monopoly_no_dice', [400, 120]), 70)
    write('monopoly_build_marker', node('monopoly_build_marker', [120, 80]), 30)
    write('monopoly_token', node('monopoly_token', [40, 40]), 80)
    # The cash bubble over a square the token lands on.
    text = {'type': 'text', 'name': 'Text', 'position': [0, 0], 'anchor': centre, 'text': '', 'fontSize': 26,
            'properties': {'ComExtensionData': '90*36'}}
    write('monopoly_step_bubble',
          node('monopoly_step_bubble', [0, 0], [node('content', [0, 0], [text], centre)], centre), 60)
    # The scaffold where a building goes up, the start square's burst, the flight across the board.
    write('monopoly_building',
          node('monopoly_building', [0, 0], [sprite('scaffold', MARK, [90, 90], [0, 0])], centre), 210)
    write('monopoly_start_effect',
          node('monopoly_start_effect', [0, 0], [sprite('burst', KNOB, [100, 100], [0, 0])], centre), 75)
    write('monopoly_flight',
          node('monopoly_flight', [0, 0], [sprite('plane', MARK, [160, 160], [0, 0])], centre), 131)


def skeletons():
    path = os.path.join(ROOT, DICE_SKELETON + '.json')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    animations = {'dice_throw%d' % face: {'duration': DICE_THROW_SECONDS} for face in range(1, 7)}
    with open(path, 'w') as f:
        json.dump({'animations': animations}, f)
        f.write('\n')


if __name__ == '__main__':
    layouts()
    skeletons()
