#!/usr/bin/env python3
"""Compares the folders' declared uses with what their objects use, in a build.

Each folder of the game's code is declared in CMakeLists.txt with bw4_folder(FOLDER USES
...), and a program links every object of the folders it starts from and of all they use. A
use that is not declared can go unseen while some other path reaches that folder, and a
declared use that no object makes links more than the program needs; this script reads the
built objects with nm and reports both. It also counts, for each of the world builder and the
headless driver, the objects of the screens' layers (screen_framework, widgets, game_panels,
game_screens) that its link line holds, those a linker that takes only what is called
would pull in from the program's entry file, and those the program's other objects need
when every object of its folders outside those layers is linked whole, as it is.

    folder_uses.py BUILD            the report for a configured and built build folder
    folder_uses.py BUILD --graph    also every folder's uses as the objects make them
    folder_uses.py BUILD --needed   also each screen object the other objects need, with
                                    the first call from outside the screens' layers that
                                    needs it

It ends with 0 when the declarations match the objects, 1 otherwise, 2 when the build or
nm cannot be read.
"""
import argparse
import collections
import glob
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCREEN_FOLDERS = re.compile(r'^(screen_framework|widgets|game_panels|game_screens)(/|$)')
DECLARATION = re.compile(r'^bw4_folder\(([\w/]+)(?:\s+USES\s+([^)]*))?\)', re.M)
OBJECT = re.compile(r'CMakeFiles/([^/]+)\.dir/(.+)\.(?:cpp|c)\.o$')
PROGRAMS = {'world_builder': 'tools/world_builder', 'headless': 'tools/headless'}


def declared_uses():
    with open(os.path.join(ROOT, 'CMakeLists.txt'), encoding='utf-8') as f:
        text = f.read()
    order, uses = [], {}
    for match in DECLARATION.finditer(text):
        order.append(match.group(1))
        uses[match.group(1)] = set((match.group(2) or '').split())
    return order, uses


def read_objects(build, folders):
    """Each object's folder (or program), its defined and its undefined symbols."""
    folder_of_target = {'bw4_' + folder.replace('/', '_'): folder for folder in folders}
    objects = {}
    for path in glob.glob(os.path.join(build, 'CMakeFiles', '*.dir', '**', '*.o'), recursive=True):
        match = OBJECT.search(path)
        if not match:
            continue
        target, source = match.groups()
        if target in folder_of_target:
            owner = folder_of_target[target]
        elif target in PROGRAMS:
            owner = 'program:' + target
        else:
            continue
        listing = subprocess.run(['nm', '-P', path], capture_output=True, text=True)
        if listing.returncode != 0:
            print(f'nm could not read {path}', file=sys.stderr)
            sys.exit(2)
        strong, weak, undefined = set(), set(), set()
        for line in listing.stdout.splitlines():
            parts = line.split(' ')
            if len(parts) < 2:
                continue
            name, kind = parts[0], parts[1]
            if kind == 'U':
                undefined.add(name)
            elif kind in 'TDBRGS':
                strong.add(name)
            elif kind in 'WVu':
                weak.add(name)
        objects[path] = (owner, strong, weak, undefined)
    return objects


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('build')
    parser.add_argument('--graph', action='store_true')
    parser.add_argument('--needed', action='store_true')
    args = parser.parse_args()
    if not os.path.isdir(os.path.join(args.build, 'CMakeFiles')):
        print(f'{args.build} is not a configured build folder', file=sys.stderr)
        return 2
    order, declared = declared_uses()
    objects = read_objects(args.build, order)
    if not objects:
        print(f'{args.build} holds no built objects of the game', file=sys.stderr)
        return 2

    defined_by = collections.defaultdict(set)
    for owner, strong, weak, _ in objects.values():
        for name in strong:
            defined_by[name].add(owner)
    used = collections.defaultdict(set)
    for owner, strong, weak, undefined in objects.values():
        for name in undefined - strong - weak:
            for other in defined_by.get(name, ()):
                if other != owner and not other.startswith('program:'):
                    used[owner].add(other)

    problems = 0
    for folder in order:
        missing = used[folder] - declared[folder]
        unused = declared[folder] - used[folder]
        for other in sorted(missing):
            print(f'{folder}: uses {other}, which its declaration does not name')
            problems += 1
        for other in sorted(unused):
            print(f'{folder}: declares {other}, which none of its objects uses')
            problems += 1
    if args.graph:
        for folder in order:
            print(f'{folder}: {" ".join(sorted(used[folder]))}')

    screen_objects = [p for p, o in objects.items() if SCREEN_FOLDERS.match(o[0])]
    for program, start in PROGRAMS.items():
        reached, pending = set(), [start]
        while pending:
            folder = pending.pop()
            if folder not in reached:
                reached.add(folder)
                pending.extend(declared.get(folder, ()))
        linked = [p for p in screen_objects if objects[p][0] in reached]
        # What a linker taking only what is called would pull in from the entry file.
        have = {p for p, o in objects.items() if o[0] == 'program:' + program}
        holders = collections.defaultdict(list)
        for path, (owner, strong, weak, _) in objects.items():
            if not owner.startswith('program:'):
                for name in strong | weak:
                    holders[name].append(path)
        pending = list(have)
        while pending:
            path = pending.pop()
            for name in objects[path][3]:
                candidates = holders.get(name)
                if candidates and not any(c in have for c in candidates):
                    have.add(candidates[0])
                    pending.append(candidates[0])
        pulled = [p for p in have if p in screen_objects]
        # What the objects outside the screens' layers need of them, linked whole.
        needed = {p for p, o in objects.items()
                  if o[0] == 'program:' + program or (o[0] in reached and not SCREEN_FOLDERS.match(o[0]))}
        defined = set()
        for path in needed:
            defined |= objects[path][1] | objects[path][2]
        first_use = {}
        pending = list(needed)
        while pending:
            path = pending.pop()
            for name in sorted(objects[path][3]):
                candidates = holders.get(name)
                if name in defined or not candidates:
                    continue
                taken = candidates[0]
                needed.add(taken)
                defined |= objects[taken][1] | objects[taken][2]
                pending.append(taken)
                if not SCREEN_FOLDERS.match(objects[path][0]):
                    first_use[taken] = (path, name)
        needed_screens = sorted(p for p in needed if p in screen_objects)
        print(f'{program}: links {len(linked)} of the {len(screen_objects)} objects of the screens\' '
              f'layers; called from its entry, {len(pulled)}; needed by its other objects, '
              f'{len(needed_screens)}')
        if args.needed:
            for path in needed_screens:
                use = first_use.get(path)
                reason = f' <- {os.path.relpath(use[0], args.build)}: {use[1]}' if use else ''
                print(f'  {os.path.relpath(path, args.build)}{reason}')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
